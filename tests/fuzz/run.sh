#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them, several at once.
# Usage: tests/fuzz/run.sh [seconds per target, default 60]
# FUZZ_JOBS sets how many run at once (default: half the processors).
# Each target writes its own log; when one fails, its log is printed and
# the script fails after all have ended.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing; the fuzz targets are not run"
  exit 0
fi
cmake --preset fuzz >/dev/null
targets=()
for src in tests/fuzz/fuzz_*.cpp; do
  [ "$src" = tests/fuzz/fuzz_drive.cpp ] && continue
  targets+=("$(basename "${src%.cpp}")")
done
cmake --build --preset fuzz --target "${targets[@]}"

jobs=${FUZZ_JOBS:-$(($(nproc) / 2))}
[ "$jobs" -ge 1 ] || jobs=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The inputs that fail are kept here.
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"

# The archive window's seeds: its 3 bytes of settings in front of a small
# ZIP archive made here (a member for the old file of the target, one below
# its link, a folder) and of the LZH archives beside the project.
window_seeds() {
  local dir=$1
  mkdir -p "$dir"
  if command -v python3 >/dev/null; then
    python3 - "$dir" <<'PY'
import io, sys, zipfile
buf = io.BytesIO()
with zipfile.ZipFile(buf, "w") as z:
    z.writestr("OLD.TXT", "new\r\n", zipfile.ZIP_STORED)
    z.writestr("SUB/A.TXT", "a" * 300, zipfile.ZIP_DEFLATED)
    z.writestr("LNK/X.TXT", "x\r\n", zipfile.ZIP_STORED)
    z.writestr(zipfile.ZipInfo("DIR/"), "")
for name, settings in (("all", b"\0\0\0"), ("marked", b"\2\x55\x1b"), ("one", b"\4\1\0")):
    open(f"{sys.argv[1]}/{name}.zip", "wb").write(settings + buf.getvalue())
PY
  fi
  for f in ../shared/fixtures/legacy/*.LZH; do
    [ -e "$f" ] && { printf '\001\000\000'; cat "$f"; } >"$dir/$(basename "$f")"
  done
  return 0
}

# One target: its own corpus, seeded from tests/fuzz/seeds/<target> when
# that exists, else from the real archives beside the project (read only).
run_one() {
  local t=$1 seeds=()
  mkdir -p "$work/$t.corpus"
  if [ -d "tests/fuzz/seeds/$t" ]; then
    seeds+=("tests/fuzz/seeds/$t")
  elif [ "$t" = fuzz_archive_window ]; then
    window_seeds "$work/$t.seeds"
    seeds+=("$work/$t.seeds")
  elif [ -d ../shared/fixtures/legacy ]; then
    seeds+=(../shared/fixtures/legacy)
  fi
  local rc=0
  build/fuzz/tests/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -print_final_stats=1 -artifact_prefix="$artifacts/$t-" \
    "$work/$t.corpus" "${seeds[@]}" >"$work/$t.log" 2>&1 </dev/null || rc=$?
  echo "$rc" >"$work/$t.rc"
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log" | tail -n 1)
  echo "fuzz: $t exit $rc, ${runs:-?} runs"
}

echo "=== fuzz: ${#targets[@]} targets, ${seconds}s each, $jobs at once ==="
start=$SECONDS
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_one "$t" &
  running=$((running + 1))
done
wait || true

failed=()
for t in "${targets[@]}"; do
  [ "$(cat "$work/$t.rc" 2>/dev/null || echo 1)" = 0 ] || failed+=("$t")
done
for t in "${failed[@]}"; do
  echo "=== fuzz: $t failed; its output: ==="
  cat "$work/$t.log"
  for a in "$artifacts/$t"-*; do
    [ -e "$a" ] && echo "fuzz: $t input: $a (hex, from the start)" && od -An -tx1 -N 1024 "$a"
  done
done
echo "=== fuzz: done in $((SECONDS - start))s, ${#failed[@]} failed ==="
[ "${#failed[@]}" -eq 0 ]
