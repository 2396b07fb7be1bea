#!/usr/bin/env bash
# Takes the README's pictures of the GTK, Qt Quick and Android kits: each kit made by
# brontel-render from one design and shown by its own toolkit on a virtual X server (the
# programs the kits' tests use), at the design's size and stretched, in its states.
#   scripts/kit_screenshots.sh [output folder, default docs/images]
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-docs/images}")

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target brontel-render brontel-gtk-probe
render=build/release/src/cli/brontel-render
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$output" "$work/gtk-shots" "$work/quick-shots"

cat >"$work/design.json" <<'DESIGN'
{"width": 120, "height": 40, "cornerDiameter": 14,
 "normal": {"caption": "确定", "border": 6, "frameWidth": 5, "textColour": "#FFFFFF",
            "backColour": "#C06020", "frameColour1": "#804010", "frameColour2": "#F0C090",
            "frameColour3": "#804010"},
 "hot": {"caption": "确定", "border": 6, "frameWidth": 5, "textColour": "#FFFFFF",
         "backColour": "#E07830", "frameColour1": "#804010", "frameColour2": "#FFE0B0",
         "frameColour3": "#804010"},
 "pressed": {"caption": "确定", "border": 1, "gradientMode": 1, "textColour": "#FFFFFF",
             "gradientColour1": "#803000", "gradientColour2": "#C06020",
             "gradientColour3": "#803000"},
 "disabled": {"caption": "确定", "border": 5, "textColour": "#A0A0A0", "backColour": "#E0E0E0"}}
DESIGN

# Xvfb picks a free display and names it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb; rm -rf "$work"' EXIT
while [[ ! -s $work/display ]]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# A row of the toolkit's own shots, a little apart, on white.
row() {  # output shot...
  local out=$1
  shift
  convert "$@" -bordercolor white -border 6 +append "$out"
}

"$render" "$work/design.json" -o "$work/gtk" --format png --kit gtk
build/release/tests/gtk/brontel-gtk-probe "$work/gtk/brontel-gtk.css" "$work/gtk-shots" 确定 \
  120x40 200x48 2>/dev/null
for size in 120x40 200x48; do
  row "$work/gtk-$size.png" "$work"/gtk-shots/"${size}"_button_{rest,hover,active,disabled}_text.png
done
convert "$work/gtk-120x40.png" "$work/gtk-200x48.png" -background white -gravity west -append \
  "$output/kit-gtk.png"

"$render" "$work/design.json" -o "$work/quick" --kit qtquick
QT_QPA_PLATFORM=xcb QT_QUICK_CONTROLS_STYLE=Imagine QT_QUICK_CONTROLS_IMAGINE_PATH="$work/quick/" \
  /usr/lib/qt6/bin/qml tests/qtquick/button_probe.qml -- "$work/quick" "$work/quick-shots" 确定 \
  120x40 200x48 2>/dev/null
for size in 120x40 200x48; do
  row "$work/quick-$size.png" "$work"/quick-shots/"${size}"_{rest,pressed,disabled}_text.png
done
convert "$work/quick-120x40.png" "$work/quick-200x48.png" -background white -gravity west -append \
  "$output/kit-qtquick.png"

# No Android runs here: the nine-patch files themselves, guides and all, three times their
# size over a checkerboard, each accepted by aapt first.
"$render" "$work/design.json" -o "$work/android" --kit android --scale 1
shots=()
for state in normal hot pressed disabled; do
  file="$work/android/drawable-mdpi/brontel_button_$state.9.png"
  aapt s -i "$file" -o "$work/crunched.png" >/dev/null
  convert -size 122x42 pattern:checkerboard \( "$file" \) -composite -scale 300% \
    "$work/android-$state.png"
  shots+=("$work/android-$state.png")
done
row "$output/kit-android.png" "${shots[@]}"
for kit in gtk qtquick android; do
  echo "wrote $output/kit-$kit.png ($(identify -format '%wx%h' "$output/kit-$kit.png"))"
done
