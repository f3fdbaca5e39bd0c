#!/usr/bin/env bash
# The engine as a user meets it: each work run as a whole process by
# fb_engine_driver, alternating with the other tools on the same input,
# median wall time of 7 runs each (allocator, page cache and system calls
# included). The inputs are the benchmarks' cached ones: run fb_bench once
# (its ZIP, old-method and LZH extraction benchmarks) to make them.
#   bench/whole_process.sh BUILD_DIR [WORK...]   WORK: deflate reject implode shrink lh5
set -u
build=${1:?usage: whole_process.sh BUILD_DIR [WORK...]}
shift
works=${*:-deflate reject implode shrink lh5}
driver=$build/bench/fb_engine_driver
cache=${TMPDIR:-/tmp}/filebrowser-bench
out=$cache/whole-out.$$
runs=7
trap 'rm -rf "$out"' EXIT

have() { command -v "$1" >/dev/null 2>&1; }

# seconds of one run of "$@" in a fresh, empty output folder
once() {
  rm -rf "$out" && mkdir -p "$out"
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000)) # microseconds
}

median() { sort -n | awk '{a[NR]=$1} END {printf "%.3f", a[int((NR+1)/2)] / 1e6}'; }

# compare LABEL INPUT -- NAME CMD... [-- NAME CMD...]...: "ours" first.
compare() {
  local label=$1 input=$2
  shift 2
  if [ ! -e "$input" ]; then
    echo "$label: $input is missing (run fb_bench first)"
    return
  fi
  local names=() cmds=() n=-1
  for a in "$@"; do
    if [ "$a" = -- ]; then
      n=$((n + 1)); names[n]=; cmds[n]=
    elif [ -z "${names[n]}" ]; then
      names[n]=$a
    else
      cmds[n]+="$a "
    fi
  done
  local -A times=()
  for ((r = 0; r < runs; r++)); do
    for ((i = 0; i <= n; i++)); do
      times[$i]+="$(once bash -c "${cmds[i]}") "
    done
  done
  local line="$label:" ours=
  for ((i = 0; i <= n; i++)); do
    local m
    m=$(tr ' ' '\n' <<<"${times[$i]}" | grep . | median)
    [ $i -eq 0 ] && ours=$m
    if [ $i -eq 0 ]; then
      line+=" ours $m s"
    else
      line+=", ${names[i]} $m s ($(awk -v a="$ours" -v b="$m" 'BEGIN {printf "%.2f", a / b}')×)"
    fi
  done
  echo "$line"
}

for w in $works; do
  case $w in
  deflate)
    zip=$cache/big-209715200-v1.zip gz=$cache/big-209715200-v1.gz
    if [ -e "$zip" ] && [ ! -e "$gz" ] && have gzip; then unzip -p "$zip" | gzip -6 >"$gz"; fi
    args=(-- ours "$driver" zip "$zip" "$out")
    have unzip && args+=(-- unzip unzip -qo "$zip" -d "$out")
    have 7z && args+=(-- 7-Zip 7z x -y "-o$out" "$zip")
    have bsdtar && args+=(-- bsdtar bsdtar -xf "$zip" -C "$out")
    have libdeflate-gunzip && [ -e "$gz" ] && args+=(-- libdeflate-gunzip "libdeflate-gunzip -c $gz >$out/BIG.DAT")
    compare "Deflate 200 MB → file" "$zip" "${args[@]}"
    ;;
  reject)
    file=$cache/notzip-1073741824-v1.bin
    compare "Reject 1 GiB non-ZIP" "$file" -- ours "$driver" open "$file" -- cat "cat $file >/dev/null"
    ;;
  implode)
    zip=$cache/implode-52428800-v1.zip
    compare "Implode 50 MB → file" "$zip" -- ours "$driver" zip "$zip" "$out" -- unzip unzip -qo "$zip" -d "$out"
    ;;
  shrink)
    zip=$cache/shrink-2000-v1.zip
    compare "Shrink 2000 members → files" "$zip" -- ours "$driver" zip "$zip" "$out" -- unzip unzip -qo "$zip" -d "$out"
    ;;
  lh5)
    lzh=$cache/lh5-209715200-v1.lzh
    args=(-- ours "$driver" lzh "$lzh" "$out")
    have lhasa && args+=(-- lhasa lhasa "-xfqw=$out" "$lzh")
    have 7z && args+=(-- 7-Zip 7z x -y "-o$out" "$lzh")
    have bsdtar && args+=(-- bsdtar bsdtar -xf "$lzh" -C "$out")
    compare "-lh5- 200 MB → file" "$lzh" "${args[@]}"
    ;;
  *) echo "unknown work $w" ;;
  esac
done
