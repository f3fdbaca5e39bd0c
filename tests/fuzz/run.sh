#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for a while.
# Usage: tests/fuzz/run.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing; the fuzz targets are not run"
  exit 0
fi
cmake --preset fuzz >/dev/null
targets=()
for src in tests/fuzz/fuzz_*.cpp tests/fuzz/*_fuzz.cpp; do
  [ "$src" = tests/fuzz/fuzz_drive.cpp ] && continue
  targets+=("$(basename "${src%.cpp}")")
done
cmake --build --preset fuzz --target "${targets[@]}"
# The real archives beside the project seed every target (read only).
seeds=()
[ -d ../shared/fixtures/legacy ] && seeds+=(../shared/fixtures/legacy)
for t in "${targets[@]}"; do
  echo "=== fuzz: $t (${seconds}s) ==="
  corpus=$(mktemp -d)
  build/fuzz/tests/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -print_final_stats=1 "$corpus" "${seeds[@]}"
  rm -rf "$corpus"
done
