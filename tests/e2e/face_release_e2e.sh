#!/usr/bin/env bash
# Drives the real brontel on a virtual X server: presses the left button on one face (or
# between the cells) and releases it over another, and checks in screenshots that the
# selection frame's rim moved to the face the button was released over, both ways round;
# then rounds the corners and checks that a release over a cut-away corner moves nothing.
# Usage: face_release_e2e.sh path/to/brontel
set -euo pipefail

brontel=${1:?usage: face_release_e2e.sh path/to/brontel}
source "$(dirname "$0")/virtual_display.sh"
require_tools Xvfb xdotool import convert
start_virtual_display

cp "$brontel" "$work/brontel"
"$work/brontel" 2>"$work/brontel.log" &
started $!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brontel' | head -n1) ||
    fail "the main window did not appear: $(cat "$work/brontel.log")"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area on the screen

# The colour of a pixel of the last screenshot, in client coordinates, as "R,G,B".
pixel() {
    local x=$(($1 + X)) y=$(($2 + Y))
    convert "$work/screen.png" \
        -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}

# The frame's rim halfway down the left side of each cell (board at 228, 10; cells 270 x 220
# at 12, 31 / 287, 31 / 12, 255 / 287, 255 on the board; the rim 2 pixels outside).
declare -A rim=([Normal]="238 151" [Hot]="513 151" [Pressed]="238 375" [Disabled]="513 375")
# Points inside each face, away from its caption.
declare -A face=([Normal]="260 60" [Hot]="535 60" [Pressed]="260 290" [Disabled]="535 290")

framed_cells() {
    local cell framed=()
    for cell in Normal Hot Pressed Disabled; do
        [[ $(pixel ${rim[$cell]}) != 255,255,255 ]] && framed+=("$cell")
    done
    echo "${framed[*]}"
}

# Waits up to ten seconds for the frame to stand around the cell alone.
expect_framed() { # cell what
    local now
    for _ in $(seq 40); do
        import -window root "$work/screen.png"
        now=$(framed_cells)
        [[ $now == "$1" ]] && return 0
        sleep 0.25
    done
    fail "$2: expected the frame around the $1 cell alone, it is around: ${now:-none}"
}

# Without --sync: xdotool waits for a move to a point the pointer is already on.
drag() { # from-x from-y to-x to-y
    xdotool mousemove $((X + $1)) $((Y + $2)) sleep 0.2 mousedown 1 sleep 0.2 \
        mousemove $((X + $3)) $((Y + $4)) sleep 0.2 mouseup 1
}

expect_framed Normal "at start"
drag ${face[Hot]} ${face[Pressed]}
expect_framed Pressed "pressed on the Hot face, released over the Pressed face"
drag ${face[Pressed]} ${face[Hot]}
expect_framed Hot "pressed on the Pressed face, released over the Hot face"
drag 511 150 ${face[Disabled]} # the gap between the Normal and Hot cells
expect_framed Disabled "pressed between the cells, released over the Disabled face"

# Corners of 60 through the corner field (shared group at 227, 515; field at 183, 39).
xdotool mousemove --sync $((X + 424)) $((Y + 564)) click 1 key ctrl+a type 60
sleep 1
drag ${face[Normal]} 241 266 # the Pressed face's top-left corner, cut away: its canvas
sleep 1
expect_framed Disabled "released over a cut-away corner"
drag ${face[Normal]} ${face[Normal]}
expect_framed Normal "a plain click on the Normal face"

echo "PASS: a release over a face selects it wherever the press began; cut-away corners do not"
