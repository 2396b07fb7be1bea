#!/usr/bin/env bash
# Peak memory of brontel-render's batches as the list grows, against the same runs of a
# baseline build when BASE names its brontel-render:
#  - lists of 100,000, 1 million and 6 million rows, refused for a name given twice in their
#    last row (the list is read whole before anything is drawn): target 64 MiB + 16 bytes a row;
#  - 2,000 and 20,000 rows of 8 x 8 buttons drawn into a tmpfs folder: flat in the rows;
#  - DESIGNS design files (200) each carrying a 2 MiB picture, a row each: flat in the files.
# Usage: bench/batch_memory.sh [path/to/brontel-render]   (BASE=, DESIGNS=200, TMPFS=/dev/shm)
set -euo pipefail

render=${1:-build/release/src/cli/brontel-render}
designs=${DESIGNS:-200}
work=$(mktemp -d)
memory=$(mktemp -d -p "${TMPFS:-/dev/shm}")
trap 'rm -rf "$work" "$memory"' EXIT

# Peak resident memory in MiB and wall time in seconds of one run of the command.
measure() {
  /usr/bin/time -f '%M %e' "$@" 2>&1 >/dev/null | tail -1 |
    awk '{ printf "%.1f MiB, %.2f s", $1 / 1024, $2 }'
}

report() {  # label, then the arguments after brontel-render
  local label=$1
  shift
  printf '%-48s ours %s' "$label" "$(measure "$render" "$@")"
  [[ -n ${BASE:-} ]] && printf '; base %s' "$(measure "$BASE" "$@")"
  echo
}

for rows in 100000 1000000 6000000; do
  awk -v n="$rows" 'BEGIN { print "name"; for (i = 0; i < n - 1; i++) print "r" i; print "r0" }' \
    >"$work/twice.csv"
  report "$rows rows, a name given twice at the end" --batch "$work/twice.csv" -o "$work/none"
  awk -v n="$rows" 'BEGIN { printf "%.1f", (64 * 1048576 + 16 * n) / 1048576 }' |
    xargs printf '%-48s target %s MiB\n' ''
done

for rows in 2000 20000; do
  awk -v n="$rows" 'BEGIN { print "name,width,height"; for (i = 0; i < n; i++) print "r" i ",8,8" }' \
    >"$work/small.csv"
  rm -rf "$memory/out"
  report "$rows rows of 8 x 8 buttons, into tmpfs" --batch "$work/small.csv" -o "$memory/out"
done

# A 2 MiB picture (1024 x 512, 32-bit BMP), carried by every design.
python3 - "$work/picture.bmp" <<'PY'
import struct, sys
w, h = 1024, 512
pixels = bytes((x * 7 + y * 13) & 255 for y in range(h) for x in range(w * 4))
header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 32, 0, len(pixels), 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(header + info + pixels)
PY
base64 -w0 "$work/picture.bmp" >"$work/picture.b64"
echo "name,design" >"$work/designs.csv"
for ((i = 0; i < designs; i++)); do
  # Each design its own copy of the picture, as designs saved apart carry them.
  { printf '{"pictures": {"p": "'; cat "$work/picture.b64"; printf '"}, "normal": {"pictureData": "p", "caption": "%d"}}' "$i"; } \
    >"$work/d$i.json"
  echo "d$i,d$i.json" >>"$work/designs.csv"
done
rm -rf "$memory/out"
report "$designs designs carrying a 2 MiB picture each" --batch "$work/designs.csv" -o "$memory/out"
