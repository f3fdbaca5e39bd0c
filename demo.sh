#!/usr/bin/env bash
# Builds the program and the demo tree, then runs the program on the tree.
# Everything stays under build/demo: the tree is drive D:, C: is a folder of
# its own (so extractions to C:\ZIPS land there), and the printer LPT1 is a
# file. Only the program and the tree's archive maker are built.
set -euo pipefail
cd "$(dirname "$0")"

pkgs=(cmake make g++ libncurses-dev zip)
missing=()
for p in "${pkgs[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
fi

demo=$PWD/build/demo
cmake -S . -B "$demo/cmake" -DCMAKE_BUILD_TYPE=Release -DFB_TESTS=OFF -DFB_BENCH=OFF >/dev/null
cmake --build "$demo/cmake" --target filebrowser make_demo_archives -j "$(nproc)" >/dev/null
demo/make-tree.sh "$demo/tree" "$demo/cmake/demo/tools/make_demo_archives"
mkdir -p "$demo/c"
touch "$demo/lpt1.txt"

status=0
FILEBROWSER_DOS="C=$demo/c;D=$demo/tree;LPT1=$demo/lpt1.txt" \
  "$demo/cmake/filebrowser" "$demo/tree" x || status=$?
echo "Printed text went to:  $demo/lpt1.txt"
echo "Extracted files (C:\\ZIPS) went to:  $demo/c/ZIPS"
exit "$status"
