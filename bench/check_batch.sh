#!/usr/bin/env bash
# Times brontel-render's batch of ROWS rows (the initial design, a different caption each,
# four BMP images per row) with --check beside the same batch without it, the runs of the two
# taken in turn so that they share the machine's moment (target: --check adds at most 15%).
# Usage: bench/check_batch.sh [path/to/brontel-render]   (ROWS=1000, RUNS=5, JOBS: default)
set -euo pipefail

render=${1:-build/release/src/cli/brontel-render}
rows=${ROWS:-1000}
runs=${RUNS:-5}
jobs=()
[[ -n ${JOBS:-} ]] && jobs=(--jobs "$JOBS")
[[ -x $render ]] || { echo "missing $render: build the Release targets first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  echo "name,caption"
  for ((i = 0; i < rows; i++)); do echo "button$i,按钮 $i"; done
} >"$work/rows.csv"

# Records the wall time in microseconds of one batch under the label $1, from an empty folder.
batch() {
  local label=$1 start end
  shift
  rm -rf "$work/out"
  start=${EPOCHREALTIME/[.,]/}
  "$render" --batch "$work/rows.csv" -o "$work/out" "${jobs[@]}" "$@" >/dev/null 2>&1 || true
  end=${EPOCHREALTIME/[.,]/}
  echo $((end - start)) >>"$work/$label.times"
}

median_ms() {
  sort -n "$work/$1.times" | awk '{ t[NR] = $1 } END {
    m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.1f\n", m / 1000 }'
}

batch warm-up
for ((run = 0; run < runs; run++)); do
  batch plain
  batch checked --check
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v a="$(median_ms plain)" -v b="$(median_ms checked)" -v n="$rows" 'BEGIN {
  printf "batch of %d rows: %.0f ms; with --check: %.0f ms, %+.1f%% (target <= +15%%)\n", n, a, b, (b - a) * 100 / a }'
