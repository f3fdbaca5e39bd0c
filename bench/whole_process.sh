#!/usr/bin/env bash
# The engine as a user meets it: each work run as a whole process by
# fb_engine_driver, alternating with the other tools on the same input,
# median wall time of 7 runs each (allocator, page cache and system calls
# included), and the peak resident memory of every run. The inputs are the
# benchmarks' cached ones: run fb_bench once (its ZIP, old-method and LZH
# extraction benchmarks) to make them.
#   bench/whole_process.sh BUILD_DIR [WORK...]
#   WORK: deflate drop reject implode shrink lh5 small list syscalls dialog
#         memory (all by default)
# With CORES=LIST (taskset's form, e.g. 4-5) every timed command runs pinned
# to those cores, which steadies the figures on a busy machine.
# With BEFORE=OTHER_BUILD_DIR the driver of another build runs as well, in
# the same alternation, as the column "before". `memory` runs fb_bench's
# in-memory Deflate and CRC benchmarks of both builds, and the peer
# decoder without output.
set -u
build=${1:?usage: whole_process.sh BUILD_DIR [WORK...]}
shift
works=${*:-deflate drop reject implode shrink lh5 small list syscalls dialog memory}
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
pin=()
if [ -n "${CORES:-}" ]; then
  have taskset || { echo "CORES needs taskset" >&2; exit 2; }
  pin=(taskset -c "$CORES")
fi

# "MICROSECONDS KIB STATUS" of one run of the shell command $1 in a
# fresh, empty output folder (KiB: its peak resident memory, 0 when
# unknown; STATUS: its exit status).
once() {
  rm -rf "$out" && mkdir -p "$out"
  local t0 t1 rss=0 rc
  t0=$(date +%s%N)
  if [ -n "$timer" ]; then
    "${pin[@]}" $timer -f %M -o "$stats" bash -c "$1" >/dev/null 2>&1
    rc=$?
    rss=$(tail -1 "$stats")
  else
    "${pin[@]}" bash -c "$1" >/dev/null 2>&1
    rc=$?
  fi
  t1=$(date +%s%N)
  echo "$(((t1 - t0) / 1000)) $rss $rc"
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
  local -A times=() rss=() failed=()
  local r i t m rc
  for ((r = 0; r < runs; r++)); do
    for ((i = 0; i <= n; i++)); do
      [ -n "${failed[$i]:-}" ] && continue
      read -r t m rc < <(once "${cmds[i]}")
      m=${m:-0}
      # A command that fails is not timed as if it had worked.
      if [ "${rc:-1}" != 0 ]; then
        failed[$i]=$rc
        continue
      fi
      times[$i]+="$t "
      [ "${rss[$i]:-0}" -lt "$m" ] && rss[$i]=$m
    done
  done
  local ours= shown= best= first= peers= mine= line
  for ((i = 0; i <= n; i++)); do
    if [ -n "${failed[$i]:-}" ]; then
      if [ "${names[i]}" = ours ]; then
        shown="FAILED (exit ${failed[$i]})"
      else
        peers+="${names[i]} FAILED (exit ${failed[$i]}), "
      fi
      continue
    fi
    m=$(tr ' ' '\n' <<<"${times[$i]}" | grep . | median)
    case ${names[i]} in
    ours) ours=$m shown="$m s" mine="${rss[$i]:-0}" ;;
    before) peers+="before $m, " mine+=" / $((${rss[$i]:-0}))" ;;
    *)
      peers+="${names[i]} $m, "
      [ -z "$first" ] && first=$m
      if [ -z "$best" ] || awk -v a="$m" -v b="$best" 'BEGIN {exit !(a < b)}'; then best=$m; fi
      ;;
    esac
  done
  line="| $label | $shown | ${peers%, } |"
  if [ -n "$first" ] && [ -z "${failed[0]:-}" ]; then
    line+=" $(ratio "$ours" "$first") | $(ratio "$ours" "$best") |"
  else
    line+=" — | — |"
  fi
  echo "$line peak RSS KiB: $mine |"
}

# The path of an archive of N stored members of 260 bytes in 1000 folders
# of two levels (as fb_bench's extraction benchmarks use), made here by
# Python when it is missing; it appears only whole. Beyond 65,535 members
# the end record's count keeps its low 16 bits, as writers without ZIP64
# records leave it.
members_zip() {
  local n=$1 path=$cache/members-$1-v2.zip
  if [ ! -e "$path" ] && have python3; then
    mkdir -p "$cache"
    python3 - "$n" "$path.part.$$" <<'PY' && mv "$path.part.$$" "$path"
import struct, sys, zlib
n, part = int(sys.argv[1]), sys.argv[2]
central = []
with open(part, "wb") as f:
    for i in range(n):
        name = b"dir%03d/sub/file%05d.txt" % (i % 1000, i)
        data = bytes([97 + i % 26]) * 260
        crc, at = zlib.crc32(data), f.tell()
        f.write(struct.pack("<IHHHHHIIIHH", 0x04034B50, 10, 0, 0, 0, 0x21, crc,
                            len(data), len(data), len(name), 0) + name + data)
        central.append(struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 10, 10, 0, 0, 0, 0x21,
                                   crc, len(data), len(data), len(name), 0, 0, 0, 0, 0x20, at)
                       + name)
    start = f.tell()
    for c in central:
        f.write(c)
    size = f.tell() - start
    f.write(struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, n & 0xFFFF, n & 0xFFFF, size, start, 0))
PY
  fi
  echo "$path"
}

# "CALLS_PER_MEMBER" of the shell command $1 over an archive of $2
# members, counted by strace over the whole process.
calls_per_member() {
  rm -rf "$out" && mkdir -p "$out"
  strace -f -c -o "$stats" bash -c "exec $1" >/dev/null 2>&1
  awk -v n="$2" '$NF == "total" {printf "%.1f", $4 / n}' "$stats"
}

# Seconds from the Enter that starts the extraction of all members of the
# 50,000-member archive through the program's dialog (tmux, 80 x 25) until
# the last member's file is there and the progress window has closed.
dialog_once() {
  local prog=$1 zip=$2 tree=$cache/whole-dialog.$$ sock=fb-bench-$$ t0 t1
  rm -rf "$tree" && mkdir -p "$tree/d" "$tree/c"
  ln "$zip" "$tree/d/SMALL.ZIP" 2>/dev/null || cp "$zip" "$tree/d/SMALL.ZIP"
  local tm=(tmux -u -f /dev/null -L "$sock")
  "${tm[@]}" new-session -d -x 80 -y 25 -s fb \
    "env LANG=C.UTF-8 TERM=xterm FILEBROWSER_DOS='C=$tree/c' ${pin[*]} $prog $tree/d x"
  wait_screen() { # TEXT: up to 60 s
    local i
    for ((i = 0; i < 6000; i++)); do
      "${tm[@]}" capture-pane -p -t fb 2>/dev/null | grep -qF "$1" && return 0
      sleep 0.01
    done
    return 1
  }
  local ok=1
  wait_screen Verzeichnis && "${tm[@]}" send-keys -t fb Enter && wait_screen "Entpack-Ziel" || ok=0
  t0=$(date +%s%N)
  if [ $ok = 1 ]; then
    "${tm[@]}" send-keys -t fb Enter
    # The run is over once the last file exists and the window shows no
    # progress bar.
    local i
    for ((i = 0; i < 600000; i++)); do
      [ -e "$tree/c/ZIPS/dir999/sub/file49999.txt" ] &&
        ! "${tm[@]}" capture-pane -p -t fb | grep -qF "Gesamt" && break
      sleep 0.005
    done
  fi
  t1=$(date +%s%N)
  "${tm[@]}" kill-server 2>/dev/null
  local files
  files=$(find "$tree/c" -type f | wc -l)
  rm -rf "$tree"
  if [ $ok = 1 ] && [ "$files" = 50000 ]; then
    awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.3f", (b - a) / 1e9}'
  else
    echo FAILED
  fi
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
    # The driver's status is the archive error: a refusal is the success.
    args=(-- ours "! $driver open $file")
    [ -n "$before" ] && args+=(-- before "! $before open $file")
    compare "Reject 1 GiB non-ZIP" "$file" "${args[@]}" -- cat "cat $file >/dev/null"
    ;;
  implode)
    zip=$cache/implode-52428800-v2.zip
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
  small)
    zip=$(members_zip 50000)
    mapfile -d '' args < <(ours_and_before zip "$zip" "$out")
    have unzip && args+=(-- unzip unzip -o -qq "$zip" -d "$out")
    have 7z && args+=(-- 7-Zip 7z x -y "-o$out" "$zip")
    compare "50,000 small members → files" "$zip" "${args[@]}"
    ;;
  list)
    for n in 10000 50000 250000; do
      zip=$(members_zip $n)
      mapfile -d '' args < <(ours_and_before list "$zip")
      have unzip && args+=(-- unzip "unzip -l $zip >/dev/null")
      have 7z && args+=(-- 7-Zip "7z l $zip >/dev/null")
      compare "List $n members" "$zip" "${args[@]}"
    done
    ;;
  syscalls)
    zip=$(members_zip 50000)
    if have strace && [ -e "$zip" ]; then
      line="| System calls per member, 50,000 small members | ours $(calls_per_member "$driver zip $zip $out" 50000)"
      [ -n "$before" ] && line+=", before $(calls_per_member "$before zip $zip $out" 50000)"
      have unzip && line+=", unzip $(calls_per_member "unzip -o -qq $zip -d $out" 50000)"
      echo "$line |"
    fi
    ;;
  dialog)
    zip=$(members_zip 50000)
    if have tmux && [ -e "$zip" ]; then
      ours_t= before_t= unzip_t=
      for ((r = 0; r < runs; r++)); do
        ours_t+="$(dialog_once "$build/filebrowser" "$zip") "
        [ -n "$before" ] && before_t+="$(dialog_once "$BEFORE/filebrowser" "$zip") "
        if have unzip; then
          read -r t _ rc < <(once "unzip -o -qq $zip -d $out")
          [ "$rc" = 0 ] && unzip_t+="$t "
        fi
      done
      med() { tr ' ' '\n' <<<"$1" | grep -v FAILED | grep . | sort -n | awk '{a[NR]=$1} END {if (NR) printf "%.3f", a[int((NR+1)/2)]; else printf "FAILED"}'; }
      line="| 50,000 small members through the dialog (tmux) | $(med "$ours_t") s |"
      [ -n "$before" ] && line+=" before $(med "$before_t"),"
      u=$(tr ' ' '\n' <<<"$unzip_t" | grep . | median)
      r=$(ratio "$(med "$ours_t")" "$u")
      echo "$line unzip -o -qq $u | $r | $r | — |"
    fi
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
