#!/usr/bin/env bash
# Times brontel-render's batch and single runs beside ImageMagick drawing one 270x220
# gradient BMP per process, the runs of each comparison taken in turn so that they share
# the machine's moment:
#  - a batch of ROWS rows (the initial design, a different caption each, four BMP images per
#    row): images per second against ImageMagick run once per image (target at least 50x),
#    and two jobs against one (target at least 1.7x), with the most two jobs can gain on this
#    machine: the processor time the whole machine spent during the 1-job batch (our threads
#    and the kernel writing the files) shared out over its processors, and the time the disk
#    alone takes to write and flush as many bytes;
#  - a single run of the initial design against one ImageMagick run (target at most 1.5x),
#    beside the floor Qt sets: minimal-caption, which only starts Qt, draws the four captions
#    and writes their raw pixels; and the peak memory of each;
#  - the batch's peak memory after 100 rows and after ROWS rows (target within 10%);
#  - where the time goes: the same batch and single run into a tmpfs folder (drawing and
#    writing without the disk), and the process with its libraries alone (--defaults).
# Usage: bench/batch_process.sh [path/to/brontel-render]
#        (ROWS=1000, RUNS=5, SINGLES=21, IMAGEMAGICK=/usr/bin/convert, TMPFS=/dev/shm,
#         MINIMAL_CAPTION=<the build's bench/minimal-caption>)
set -euo pipefail

render=${1:-build/release/src/cli/brontel-render}
floor=${MINIMAL_CAPTION:-$(dirname "$render")/../../bench/minimal-caption}
rows=${ROWS:-1000}
runs=${RUNS:-5}
singles=${SINGLES:-21}
# ImageMagick itself, not a wrapper some machines put before it on the PATH.
imagemagick=${IMAGEMAGICK:-convert}
[[ -z ${IMAGEMAGICK:-} && -x /usr/bin/convert ]] && imagemagick=/usr/bin/convert
for program in "$render" "$floor"; do
  [[ -x $program ]] || { echo "missing $program: build the Release targets first" >&2; exit 1; }
done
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
mapfile -t captions < <(sed -n 's/^ *"caption": "\(.*\)",$/\1/p' "$work/design.json")

# Records the wall time in microseconds of one run of the command $2.. under the label $1,
# read from the shell's own clock, so that no process is started around it.
time_once() {
  local label=$1 start end
  shift
  start=${EPOCHREALTIME/[.,]/}
  "$@" >/dev/null 2>&1
  end=${EPOCHREALTIME/[.,]/}
  echo $((end - start)) >>"$work/$label.times"
}

# The median in milliseconds of what was recorded under the label.
median_ms() {
  sort -n "$work/$1.times" | awk '{ t[NR] = $1 } END {
    m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.1f\n", m / 1000 }'
}

# Milliseconds of processor time the whole machine has spent busy since it started.
busy_ms() {
  awk '/^cpu / { print ($2 + $3 + $4 + $7 + $8 + $9) * 1000 / '"$(getconf CLK_TCK)"' }' /proc/stat
}

# Peak resident memory in KiB of one run of the command.
peak_kib() {
  /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
}

# Every batch starts from an empty output folder, as a first export does, and records beside
# its time how much processor time the whole machine spent busy meanwhile.
batch() {  # label folder jobs
  rm -rf "$2"
  local before
  before=$(busy_ms)
  time_once "$1" "$render" --batch "$work/rows.csv" -o "$2" --jobs "$3"
  echo "$(busy_ms) - $before" | bc >>"$work/$1.busy"
}
batch warm-up "$work/batch" 1
for ((run = 0; run < runs; run++)); do
  batch jobs1 "$work/batch" 1
  batch jobs2 "$work/batch" 2
  batch memory_jobs1 "$memory/batch" 1
  batch memory_jobs2 "$memory/batch" 2
done
# The disk alone, writing and flushing as many bytes as a batch writes.
mib=$(du -sm "$memory/batch" | cut -f1)
for ((run = 0; run < runs; run++)); do
  rm -f "$work/disk"
  time_once disk dd if=/dev/zero of="$work/disk" bs=1M count="$mib" conv=fdatasync
done
rm -rf "$work/batch" "$memory/batch" "$work/disk"
for ((run = 0; run < singles; run++)); do
  time_once imagemagick "$imagemagick" -size 270x220 gradient: "$work/gradient.bmp"
  time_once floor "$floor" "$memory/floor" "${captions[@]}"
  time_once single "$render" "$work/design.json" -o "$work/single"
  time_once memory_single "$render" "$work/design.json" -o "$memory/single"
  time_once libraries "$render" --defaults
done

one_image=$(median_ms imagemagick)
jobs1=$(median_ms jobs1)
jobs2=$(median_ms jobs2)
busy1=$(sort -n "$work/jobs1.busy" | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
images=$((rows * 4))
processors=$(nproc)

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ImageMagick ($imagemagick), one 270x220 BMP per process: ${one_image} ms"
awk -v n="$images" -v a="$jobs1" -v b="$jobs2" -v m="$one_image" -v busy="$busy1" \
  -v p="$processors" -v mib="$mib" -v disk="$(median_ms disk)" 'BEGIN {
  printf "batch of %d images, 1 job:  %.0f ms, %.0f images/s, %.1fx ImageMagick (target >= 50)\n", n, a, n * 1000 / a, n * m / a
  printf "batch of %d images, 2 jobs: %.0f ms, %.0f images/s, %.1fx ImageMagick (target >= 50)\n", n, b, n * 1000 / b, n * m / b
  printf "2 jobs against 1: %.2fx (target >= 1.7)\n", a / b
  printf "  bounds: the 1-job batch kept the machine busy for %.0f ms of processor time, so on %d processors no number of jobs finishes under %.0f ms (at most %.2fx);", busy, p, busy / p, a * p / busy
  printf " the disk alone writes and flushes the batch'"'"'s %d MiB in %.0f ms (dd conv=fdatasync; at most %.2fx)\n", mib, disk, a / disk }'
single=$(median_ms single)
floor_ms=$(median_ms floor)
awk -v a="$single" -v f="$floor_ms" -v m="$one_image" 'BEGIN {
  printf "single run, four BMP files: %.1f ms, %.2fx ImageMagick (target <= 1.5)\n", a, a / m
  printf "Qt floor (minimal-caption: Qt started, four captions drawn, their pixels written): %.1f ms, %.2fx ImageMagick; the single run is %+.1f ms over it\n", f, f / m, a - f }'
echo "peak memory: single run $(peak_kib "$render" "$work/design.json" -o "$work/single") KiB," \
  "ImageMagick $(peak_kib "$imagemagick" -size 270x220 gradient: "$work/gradient.bmp") KiB"
hundred=$(peak_kib "$render" --batch "$work/hundred.csv" -o "$work/hundred" --jobs 2)
all=$(peak_kib "$render" --batch "$work/rows.csv" -o "$work/all" --jobs 2)
awk -v a="$hundred" -v b="$all" -v n="$rows" 'BEGIN {
  printf "batch peak memory: 100 rows %d KiB, %d rows %d KiB, growth %+.1f%% (target within 10%%)\n", a, n, b, (b - a) * 100 / a }'
awk -v a="$(median_ms memory_jobs1)" -v b="$(median_ms memory_jobs2)" \
  -v s="$(median_ms memory_single)" -v m="$one_image" 'BEGIN {
  printf "into tmpfs (no disk): batch 1 job %.0f ms, 2 jobs %.0f ms (%.2fx); single run %.1f ms (%.2fx ImageMagick)\n", a, b, a / b, s, s / m }'
awk -v l="$(median_ms libraries)" -v s="$(median_ms memory_single)" -v d="$single" 'BEGIN {
  printf "single run: libraries and process (--defaults) %.1f ms, Qt, fonts and drawing %.1f ms, the durable flush %.1f ms\n", l, s - l, d - s }'
