#!/usr/bin/env bash
# Times the whole brontel-render process on the initial design (four images written) beside
# ImageMagick writing one BMP of the same size, median of RUNS runs each, in the same run;
# then the PNG, larger and skinned outputs against the plain BMP run; the largest pictures
# shared by four states (a translucent one, and PNG at four scales, among them); and four
# captions of 8 MiB.
# Usage: bench/render_process.sh [path/to/brontel-render]   (RUNS=20, IMAGEMAGICK=/usr/bin/convert)
set -euo pipefail

render=${1:-build/release/src/cli/brontel-render}
runs=${RUNS:-20}
# ImageMagick itself, not a wrapper some machines put before it on the PATH.
imagemagick=${IMAGEMAGICK:-convert}
[[ -z ${IMAGEMAGICK:-} && -x /usr/bin/convert ]] && imagemagick=/usr/bin/convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$render" --defaults >"$work/design.json"

# Median wall time in milliseconds of running the given command $runs times.
median_ms() {
  local times=()
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.1f\n", m / 1000 }'
}

ours=$(median_ms "$render" "$work/design.json" -o "$work/out")
theirs=$(median_ms "$imagemagick" -size 270x220 gradient: "$work/gradient.bmp")
echo "brontel-render, four 270x220 BMP files: ${ours} ms (median of $runs)"
echo "ImageMagick convert, one 270x220 BMP:   ${theirs} ms (median of $runs)"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ratio: %.2f (target at most 2)\n", a / b }'

for options in "--format png" "--scale 2" "--format png --scale 2" "--scale 1,2,3" \
  "--format png --scale 1,2,3 --kit qss" "--format png --scale 1,2,3 --kit css"; do
  # shellcheck disable=SC2086 # the options are words on purpose
  other=$(median_ms "$render" "$work/design.json" -o "$work/out" $options)
  awk -v a="$other" -v b="$ours" -v o="$options" \
    'BEGIN { printf "brontel-render %s: %.1f ms, %.2fx the BMP run\n", o, a, a / b }'
done

# The skinned PNG export at three scales beside the BMP export at the same scales.
bmp3=$(median_ms "$render" "$work/design.json" -o "$work/out" --scale 1,2,3)
for kit in qss css; do
  skinned=$(median_ms "$render" "$work/design.json" -o "$work/out" --format png --scale 1,2,3 \
    --kit "$kit")
  awk -v a="$skinned" -v b="$bmp3" -v k="$kit" \
    'BEGIN { printf "--format png --scale 1,2,3 --kit %s: %.1f ms, %.2fx --scale 1,2,3 (BMP, %.1f ms)\n", k, a, a / b, b }'
done

# The largest pictures the limits allow, each shared by the four states, centred: wall time
# (median) and peak memory of the whole process, against the initial design's run above.
maker=${MAKE_LARGE_PICTURES:-$(dirname "$render")/../../bench/make-large-pictures}
if [[ -x $maker ]]; then
  "$maker" "$work"
  for picture in large.png translucent.png progressive.jpg many_scans.jpg huge_screen.gif \
    interlaced.png large.bmp large.ico large.pcx; do
    printf '{ "normal": {"picture": "%s"}, "hot": {"picture": "%s"},\n' "$picture" "$picture" \
      >"$work/shared.json"
    printf '  "pressed": {"picture": "%s"}, "disabled": {"picture": "%s"} }\n' \
      "$picture" "$picture" >>"$work/shared.json"
    shared=$(median_ms "$render" "$work/shared.json" -o "$work/out")
    peak=$(/usr/bin/time -f '%M' "$render" "$work/shared.json" -o "$work/out" 2>&1 >/dev/null |
      tail -1)
    awk -v a="$shared" -v b="$ours" -v p="$picture" -v m="$peak" 'BEGIN {
      printf "%s shared by four states: %.1f ms (%.1fx the initial design), peak %.1f MiB\n",
        p, a, a / b, m / 1024 }'
    if [[ $picture == large.png || $picture == translucent.png ]]; then
      scaled=$(median_ms "$render" "$work/shared.json" -o "$work/out" --format png --scale 1,2,3,4)
      peak=$(/usr/bin/time -f '%M' "$render" "$work/shared.json" -o "$work/out" --format png \
        --scale 1,2,3,4 2>&1 >/dev/null | tail -1)
      awk -v a="$scaled" -v p="$picture" -v m="$peak" 'BEGIN {
        printf "%s shared by four states, --format png --scale 1,2,3,4: %.1f ms, peak %.1f MiB\n",
          p, a, m / 1024 }'
    fi
  done
fi

# Four captions of 8 MiB each (on one line, wrapped, right-aligned, turned): the work is
# bounded by what can show on the faces.
python3 - "$work/captions.json" <<'PY'
import json, sys
caption = ("xy " * 3000000)[:8 << 20]
design = {state: {"caption": caption} for state in ("normal", "hot", "pressed", "disabled")}
design["hot"]["wordWrap"] = 1
design["pressed"]["hAlign"] = 2
design["disabled"]["font"] = {"name": "宋体", "size": 12, "angle": 300}
json.dump(design, open(sys.argv[1], "w"))
PY
long=$(median_ms "$render" "$work/captions.json" -o "$work/out")
peak=$(/usr/bin/time -f '%M' "$render" "$work/captions.json" -o "$work/out" 2>&1 >/dev/null | tail -1)
awk -v a="$long" -v b="$ours" -v m="$peak" 'BEGIN {
  printf "four 8 MiB captions: %.1f ms (%.1fx the initial design), peak %.1f MiB\n", a, a / b, m / 1024 }'
