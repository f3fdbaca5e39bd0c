#!/usr/bin/env bash
# Builds the program and runs every test, in the release and the sanitizer
# build. Usage: ./test.sh [preset ...]   (presets: release asan debug)
set -euo pipefail
cd "$(dirname "$0")"

deps_only=false
if [ "${1:-}" = --deps ]; then deps_only=true; shift; fi
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(release asan)

# What the build needs, and the outside tools the tests compare against.
build_pkgs=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev)
tool_pkgs=(zip unzip lhasa p7zip-full jlha-utils default-jdk-headless tmux clang-format zlib1g-dev)

missing_of() { for p in "$@"; do dpkg -s "$p" >/dev/null 2>&1 || echo "$p"; done; }
mapfile -t missing_build < <(missing_of "${build_pkgs[@]}")
mapfile -t missing_tools < <(missing_of "${tool_pkgs[@]}")
missing=("${missing_build[@]}" "${missing_tools[@]}")

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  elif [ ${#missing_build[@]} -gt 0 ]; then
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  else
    echo "Note: tests that need ${missing_tools[*]} will be skipped."
    echo "  sudo apt-get install ${missing_tools[*]}"
  fi
fi

$deps_only && exit 0

werror=OFF
[ "${CI:-}" = true ] && werror=ON

# The whole tree stays as .clang-format has it. (That no modules include
# each other in a circle is a test of its own, structure.IncludeCircles.)
mapfile -t sources < <(git ls-files '*.h' '*.cpp')
if command -v clang-format >/dev/null; then
  if ! clang-format --dry-run --Werror "${sources[@]}" 2>/dev/null; then
    clang-format --dry-run "${sources[@]}" 2>&1 | sed -nE 's/^([^: ]+\.(h|cpp)):[0-9]+:[0-9]+: .*/not formatted: \1/p' | sort -u
    echo "Format the tree with:"
    echo "  clang-format -i \$(git ls-files '*.h' '*.cpp')"
    exit 1
  fi
elif [ "${CI:-}" = true ]; then
  echo "clang-format is missing: the format check cannot run"
  exit 1
else
  echo "Note: clang-format is missing; the format check is skipped."
fi
jobs=$(nproc)

for p in "${presets[@]}"; do
  echo "=== $p ==="
  cmake --preset "$p" -DFB_WERROR=$werror >/dev/null
  cmake --build --preset "$p" -j "$jobs"
  ctest --preset "$p" -j "$jobs"
done
