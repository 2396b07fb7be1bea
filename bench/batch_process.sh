#!/usr/bin/env bash
# Times brontel-render's batch and single runs beside ImageMagick drawing one 270x220
# gradient BMP per process, all in the same run:
#  - a batch of ROWS rows (the initial design, a different caption each, four BMP images per
#    row): images per second against ImageMagick run once per image (target at least 50x),
#    and two jobs against one (target at least 1.7x);
#  - a single run of the initial design against one ImageMagick run (target at most 1.5x),
#    with the peak memory of each;
#  - the batch's peak memory after 100 rows and after ROWS rows (target within 10%);
#  - where the time goes: the same batch and single run into a tmpfs folder (drawing and
#    writing without the disk), and the disk alone writing and flushing as many bytes.
# Usage: bench/batch_process.sh [path/to/brontel-render]
#        (ROWS=1000, RUNS=3, IMAGEMAGICK=convert, TMPFS=/dev/shm)
set -euo pipefail

render=${1:-build/release/src/cli/brontel-render}
rows=${ROWS:-1000}
runs=${RUNS:-3}
imagemagick=${IMAGEMAGICK:-convert}
work=$(mktemp -d)
memory=$(mktemp -d -p "${TMPFS:-/dev/shm}")
trap 'rm -rf "$work" "$memory"' EXIT

list() {  # a CSV batch list of $1 rows
  echo "name,caption"
  for ((i = 0; i < $1; i++)); do echo "button$i,按钮 $i"; done
}
list "$rows" >"$work/rows.csv"
list 100 >"$work/hundred.csv"
"$render" --defaults >"$work/design.json"

# Median wall time in milliseconds of running the command $2.. $1 times, each into a fresh folder.
median_ms() {
  local count=$1 times=()
  shift
  for ((i = 0; i < count; i++)); do
    rm -rf "$work/out" "$memory/out"
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.1f\n", m / 1000 }'
}

# Peak resident memory in KiB of one run of the command.
peak_kib() {
  rm -rf "$work/out"
  /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
}

one_image=$(median_ms 21 "$imagemagick" -size 270x220 gradient: "$work/gradient.bmp")
jobs1=$(median_ms "$runs" "$render" --batch "$work/rows.csv" -o "$work/out" --jobs 1)
jobs2=$(median_ms "$runs" "$render" --batch "$work/rows.csv" -o "$work/out" --jobs 2)
single=$(median_ms 21 "$render" "$work/design.json" -o "$work/out")
images=$((rows * 4))

memory_jobs1=$(median_ms "$runs" "$render" --batch "$work/rows.csv" -o "$memory/out" --jobs 1)
memory_jobs2=$(median_ms "$runs" "$render" --batch "$work/rows.csv" -o "$memory/out" --jobs 2)
memory_single=$(median_ms 21 "$render" "$work/design.json" -o "$memory/out")
libraries=$(median_ms 21 "$render" --defaults)
"$render" --batch "$work/rows.csv" -o "$memory/out" >/dev/null 2>&1
mib=$(du -sm "$memory/out" | cut -f1)
disk=$(median_ms "$runs" dd if=/dev/zero of="$work/out" bs=1M count="$mib" conv=fdatasync)
rm -rf "$memory/out" "$work/out"

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ImageMagick, one 270x220 BMP per process: ${one_image} ms"
awk -v n="$images" -v a="$jobs1" -v b="$jobs2" -v m="$one_image" 'BEGIN {
  printf "batch of %d images, 1 job:  %.0f ms, %.0f images/s, %.1fx ImageMagick (target >= 50)\n", n, a, n * 1000 / a, n * m / a
  printf "batch of %d images, 2 jobs: %.0f ms, %.0f images/s, %.1fx ImageMagick (target >= 50)\n", n, b, n * 1000 / b, n * m / b
  printf "2 jobs against 1: %.2fx (target >= 1.7)\n", a / b }'
awk -v a="$single" -v m="$one_image" 'BEGIN {
  printf "single run, four BMP files: %.1f ms, %.2fx ImageMagick (target <= 1.5)\n", a, a / m }'
echo "peak memory: single run $(peak_kib "$render" "$work/design.json" -o "$work/out") KiB," \
  "ImageMagick $(peak_kib "$imagemagick" -size 270x220 gradient: "$work/gradient.bmp") KiB"
hundred=$(peak_kib "$render" --batch "$work/hundred.csv" -o "$work/out" --jobs 2)
all=$(peak_kib "$render" --batch "$work/rows.csv" -o "$work/out" --jobs 2)
awk -v a="$hundred" -v b="$all" -v n="$rows" 'BEGIN {
  printf "batch peak memory: 100 rows %d KiB, %d rows %d KiB, growth %+.1f%% (target within 10%%)\n", a, n, b, (b - a) * 100 / a }'
awk -v a="$memory_jobs1" -v b="$memory_jobs2" -v s="$memory_single" -v m="$one_image" 'BEGIN {
  printf "into tmpfs (no disk): batch 1 job %.0f ms, 2 jobs %.0f ms (%.2fx); single run %.1f ms (%.2fx ImageMagick)\n", a, b, a / b, s, s / m }'
awk -v l="$libraries" -v s="$memory_single" -v d="$single" 'BEGIN {
  printf "single run: libraries and process (--defaults) %.1f ms, Qt, fonts and drawing %.1f ms, the durable flush %.1f ms\n", l, s - l, d - s }'
awk -v n="$mib" -v d="$disk" 'BEGIN {
  printf "the disk alone: %d MiB written and flushed (dd conv=fdatasync) in %.0f ms, %.0f MiB/s\n", n, d, n * 1000 / d }'
