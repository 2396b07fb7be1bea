#!/usr/bin/env bash
# Times a batch of ROWS rows (the initial design, a different caption each) written as the
# Android kit at scales 1, 2 and 3 beside the same batch written as plain PNG images at those
# scales, the runs of the two taken in turn so that they share the machine's moment. Both
# write twelve images a row; the kit's images per second against the plain batch's is the
# figure (target at least 0.5).
# Usage: bench/kit_batch.sh [path/to/brontel-render]   (ROWS=1000, RUNS=5, JOBS=2)
set -euo pipefail

render=${1:-build/release/src/cli/brontel-render}
rows=${ROWS:-1000}
runs=${RUNS:-5}
jobs=${JOBS:-2}
[[ -x $render ]] || { echo "missing $render: build the Release targets first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  echo "name,caption"
  for ((i = 0; i < rows; i++)); do echo "button$i,按钮 $i"; done
} >"$work/rows.csv"

# Records the wall time in microseconds of one batch under the label $1, from an empty
# output folder, as a first export starts.
batch() {
  local label=$1 start end
  shift
  rm -rf "$work/out"
  start=${EPOCHREALTIME/[.,]/}
  "$render" --batch "$work/rows.csv" -o "$work/out" --jobs "$jobs" "$@" >/dev/null 2>&1
  end=${EPOCHREALTIME/[.,]/}
  echo $((end - start)) >>"$work/$label.times"
}

median_ms() {
  sort -n "$work/$1.times" | awk '{ t[NR] = $1 } END {
    m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.1f\n", m / 1000 }'
}

batch warm-up --format png --scale 1,2,3
for ((run = 0; run < runs; run++)); do
  batch png --format png --scale 1,2,3
  batch android --kit android --scale 1,2,3
done
images=$((rows * 12))
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v n="$images" -v p="$(median_ms png)" -v a="$(median_ms android)" -v j="$jobs" 'BEGIN {
  printf "batch of %d images, %d jobs, PNG at scales 1,2,3: %.0f ms, %.0f images/s\n", n, j, p, n * 1000 / p
  printf "the same as --kit android: %.0f ms, %.0f images/s, %.2fx the PNG batch (target >= 0.5)\n", a, n * 1000 / a, p / a }'
