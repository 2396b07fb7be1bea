#!/usr/bin/env bash
# Makes the example designs in examples/ through the real window (scripts/make_examples.cpp),
# then draws the README's gallery from them with brontel-render: one row per example, its
# normal, hot, pressed and disabled images side by side.
#   scripts/make_examples.sh [gallery file, default docs/images/examples-gallery.png]
set -euo pipefail
cd "$(dirname "$0")/.."
gallery=$(realpath -m "${1:-docs/images/examples-gallery.png}")

cmake --build --preset release --target brontel-make-examples brontel-render >/dev/null
rm -f examples/*.brontel
QT_QPA_PLATFORM=offscreen build/release/brontel-make-examples examples

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rows=()
for design in examples/*.brontel; do
    name=$(basename "$design" .brontel)
    build/release/src/cli/brontel-render "$design" -o "$work/$name" --format png
    montage "$work/$name"/按钮_{正常,点燃,按下,禁止}图片.png -tile 4x1 -geometry +6+6 \
        -background white "$work/$name.png"
    rows+=("$work/$name.png")
done
mkdir -p "$(dirname "$gallery")"
montage "${rows[@]}" -tile 2x -geometry +4+4 -background white "$gallery"
echo "wrote ${#rows[@]} examples and $gallery ($(identify -format '%wx%h' "$gallery"))"
