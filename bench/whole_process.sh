#!/usr/bin/env bash
# The engine as a user meets it: each work run as a whole process by
# fb_engine_driver, alternating with the other tools on the same input,
# median wall time of 7 runs each (allocator, page cache and system calls
# included), and the peak resident memory of every run. The inputs are the
# benchmarks' cached ones: run fb_bench once (its ZIP, old-method and LZH
# extraction benchmarks) to make them.
#   bench/whole_process.sh BUILD_DIR [WORK...]
#   WORK: deflate drop reject implode shrink lh5 memory (all by default)
# With BEFORE=OTHER_BUILD_DIR the driver of another build runs as well, in
# the same alternation, as the column "before". `memory` runs fb_bench's
# in-memory Deflate and CRC benchmarks of both builds, and the peer
# decoder without output.
set -u
build=${1:?usage: whole_process.sh BUILD_DIR [WORK...]}
shift
works=${*:-deflate drop reject implode shrink lh5 memory}
driver=$build/bench/fb_engine_driver
before=${BEFORE:+$BEFORE/bench/fb_engine_driver}
cache=${TMPDIR:-/tmp}/filebrowser-bench
out=$cache/whole-out.$$
stats=$cache/whole-stats.$$
runs=${RUNS:-7}
trap 'rm -rf "$out" "$stats"' EXIT

have() { command -v "$1" >/dev/null 2>&1; }
timer=
[ -x /usr/bin/time ] && timer=/usr/bin/time

# "MICROSECONDS KIB" of one run of the shell command $1 in a fresh, empty
# output folder (KiB: its peak resident memory, 0 when unknown).
once() {
  rm -rf "$out" && mkdir -p "$out"
  local t0 t1 rss=0
  t0=$(date +%s%N)
  if [ -n "$timer" ]; then
    $timer -f %M -o "$stats" bash -c "$1" >/dev/null 2>&1
    rss=$(tail -1 "$stats")
  else
    bash -c "$1" >/dev/null 2>&1
  fi
  t1=$(date +%s%N)
  echo "$(((t1 - t0) / 1000)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {printf "%.3f", a[int((NR+1)/2)] / 1e6}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# compare LABEL INPUT -- NAME CMD [-- NAME CMD]...: "ours" first, then
# "before" when it is given. One line of a Markdown table: the medians,
# ours divided by the first and by the best peer, the peak memory of ours
# (and of before).
compare() {
  local label=$1 input=$2
  shift 2
  if [ ! -e "$input" ]; then
    echo "| $label | $input is missing (run fb_bench first) |"
    return
  fi
  local names=() cmds=() n=-1 a
  for a in "$@"; do
    if [ "$a" = -- ]; then
      n=$((n + 1)) names[n]= cmds[n]=
    elif [ -z "${names[n]}" ]; then
      names[n]=$a
    else
      cmds[n]+="$a "
    fi
  done
  local -A times=() rss=()
  local r i t m
  for ((r = 0; r < runs; r++)); do
    for ((i = 0; i <= n; i++)); do
      read -r t m < <(once "${cmds[i]}")
      m=${m:-0}
      times[$i]+="$t "
      [ "${rss[$i]:-0}" -lt "$m" ] && rss[$i]=$m
    done
  done
  local ours= best= first= peers= mine= line
  for ((i = 0; i <= n; i++)); do
    m=$(tr ' ' '\n' <<<"${times[$i]}" | grep . | median)
    case ${names[i]} in
    ours) ours=$m mine="${rss[$i]:-0}" ;;
    before) peers+="before $m, " mine+=" / $((${rss[$i]:-0}))" ;;
    *)
      peers+="${names[i]} $m, "
      [ -z "$first" ] && first=$m
      if [ -z "$best" ] || awk -v a="$m" -v b="$best" 'BEGIN {exit !(a < b)}'; then best=$m; fi
      ;;
    esac
  done
  line="| $label | $ours s | ${peers%, } |"
  if [ -n "$first" ]; then
    line+=" $(ratio "$ours" "$first") | $(ratio "$ours" "$best") |"
  else
    line+=" — | — |"
  fi
  echo "$line peak RSS KiB: $mine |"
}

ours_and_before() { # MODE ARGS...: the driver commands of ours and before
  printf '%s\0' -- ours "$driver" "$@"
  [ -n "$before" ] && printf '%s\0' -- before "$before" "$@"
}

echo "| work | ours | before and peers (median s) | ours ÷ first peer | ours ÷ best peer | memory |"
echo "|---|---|---|---|---|---|"
for w in $works; do
  case $w in
  deflate | drop)
    zip=$cache/big-209715200-v1.zip gz=$cache/big-209715200-v1.gz
    if [ -e "$zip" ] && [ ! -e "$gz" ] && have gzip; then
      unzip -p "$zip" | gzip -6 >"$gz.part.$$" && mv "$gz.part.$$" "$gz"
      rm -f "$gz.part.$$"
    fi
    if [ "$w" = deflate ]; then
      mapfile -d '' args < <(ours_and_before zip "$zip" "$out")
      have unzip && args+=(-- unzip unzip -qo "$zip" -d "$out")
      have 7z && args+=(-- 7-Zip 7z x -y "-o$out" "$zip")
      have bsdtar && args+=(-- bsdtar bsdtar -xf "$zip" -C "$out")
      have libdeflate-gunzip && [ -e "$gz" ] &&
        args+=(-- libdeflate-gunzip "libdeflate-gunzip -c $gz >$out/BIG.DAT")
      compare "Deflate 200 MB → file" "$zip" "${args[@]}"
    else
      mapfile -d '' args < <(ours_and_before zipdrop "$zip" "$out")
      have unzip && args+=(-- unzip "unzip -p $zip >/dev/null")
      have bsdtar && args+=(-- bsdtar "bsdtar -xOf $zip >/dev/null")
      have libdeflate-gunzip && [ -e "$gz" ] &&
        args+=(-- libdeflate-gunzip "libdeflate-gunzip -c $gz >/dev/null")
      compare "Deflate 200 MB, output dropped" "$zip" "${args[@]}"
    fi
    ;;
  reject)
    file=$cache/notzip-1073741824-v1.bin
    mapfile -d '' args < <(ours_and_before open "$file")
    compare "Reject 1 GiB non-ZIP" "$file" "${args[@]}" -- cat "cat $file >/dev/null"
    ;;
  implode)
    zip=$cache/implode-52428800-v1.zip
    mapfile -d '' args < <(ours_and_before zip "$zip" "$out")
    compare "Implode 50 MB → file" "$zip" "${args[@]}" -- unzip unzip -qo "$zip" -d "$out"
    ;;
  shrink)
    zip=$cache/shrink-2000-v1.zip
    mapfile -d '' args < <(ours_and_before zip "$zip" "$out")
    compare "Shrink 2000 members → files" "$zip" "${args[@]}" -- unzip unzip -qo "$zip" -d "$out"
    ;;
  lh5)
    lzh=$cache/lh5-209715200-v1.lzh
    mapfile -d '' args < <(ours_and_before lzh "$lzh" "$out")
    have lhasa && args+=(-- lhasa lhasa "-xfqw=$out" "$lzh")
    have 7z && args+=(-- 7-Zip 7z x -y "-o$out" "$lzh")
    have bsdtar && args+=(-- bsdtar bsdtar -xf "$lzh" -C "$out")
    compare "-lh5- 200 MB → file" "$lzh" "${args[@]}"
    ;;
  memory)
    # In-memory rates of fb_bench (input from the page cache, output
    # dropped), for ours and before; the peer decodes without output.
    # MEMORY_BEFORE: a build whose fb_bench has these benchmarks, where
    # BEFORE's has not. The rates are Google Benchmark's: M and G are 2^20
    # and 2^30 bytes.
    filter='ZipInflateDropped200MB|Crc16_1MiB|Crc32_1MiB'
    for b in "$build" ${BEFORE:+"$BEFORE"} ${MEMORY_BEFORE:+"$MEMORY_BEFORE"}; do
      rates=$("$b/bench/fb_bench" --benchmark_filter="$filter" --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true 2>/dev/null |
        awk '/_median/ {for (i = 1; i <= NF; i++) if ($i ~ /bytes_per_second=/) {sub("bytes_per_second=", "", $i); sub("_median", "", $1); printf "%s %s; ", $1, $i}}')
      [ -n "$rates" ] && echo "| fb_bench of $b | ${rates%; } |"
    done
    gz=$cache/big-209715200-v1.gz
    if have libdeflate-gunzip && [ -e "$gz" ]; then
      cat "$gz" >/dev/null
      t=$( (TIMEFORMAT=%U; time libdeflate-gunzip -t "$gz") 2>&1 | tail -1)
      echo "| libdeflate-gunzip -t: user time $t s for 209715200 bytes ($(awk -v t="$t" 'BEGIN {printf "%.0f", 209.7152 / t}') MB/s) |"
    fi
    ;;
  *) echo "unknown work $w" ;;
  esac
done
