#!/usr/bin/env bash
# Drives the real brontel on a virtual X server: Ctrl+Shift+A opens "无障碍检查" beside the
# window, which stays usable; Space on the dialog's first control shows the focus ring, and
# the board's normal face shows it in a screenshot; closing the dialog takes it off the face
# while the design keeps it, and Ctrl+Z in the window takes the ring back out of the design.
# Usage: accessibility_e2e.sh path/to/brontel
set -euo pipefail

brontel=${1:?usage: accessibility_e2e.sh path/to/brontel}
source "$(dirname "$0")/virtual_display.sh"
require_tools Xvfb xdotool import convert
start_virtual_display

cp "$brontel" "$work/brontel"
"$work/brontel" 2>"$work/brontel.log" &
started $!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brontel' | head -n1) ||
    fail "the main window did not appear: $(cat "$work/brontel.log")"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area on the screen

# The colour of a pixel of the screen, in the window's client coordinates, as "R,G,B".
pixel() {
    import -window root "$work/screen.png"
    local x=$(($1 + X)) y=$(($2 + Y))
    convert "$work/screen.png" \
        -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}

# Waits up to ten seconds for the pixel to take the colour.
expect_pixel() { # x y colour what
    local now
    for _ in $(seq 40); do
        now=$(pixel "$1" "$2")
        [[ $now == "$3" ]] && return 0
        sleep 0.25
    done
    fail "$4: expected $3 at $1,$2, found $now"
}

# Along the top of the normal face, left of where the dialog may lie (board at 228, 10; the
# face at 12, 31 on it), the default ring's band: 2 pixels in, 2 wide, #005FCC. The face
# itself is #FFA8FF.
ring_x=$((228 + 12 + 40))
ring_y=$((10 + 31 + 2))
expect_pixel $ring_x $ring_y 255,168,255 "before the ring"

xdotool windowfocus --sync "$window" key ctrl+shift+a
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^无障碍检查$' | head -n1) ||
    fail "Ctrl+Shift+A opened no dialog: $(cat "$work/brontel.log")"
xdotool windowfocus --sync "$dialog" key space
expect_pixel $ring_x $ring_y 0,95,204 "the ring ticked in the dialog"

xdotool windowfocus --sync "$dialog" key Escape
expect_pixel $ring_x $ring_y 255,168,255 "the dialog closed"

# The design kept the ring: the dialog opens with it ticked and the face shows it again.
xdotool windowfocus --sync "$window" key ctrl+shift+a
timeout 20 xdotool search --sync --onlyvisible --name '^无障碍检查$' >/dev/null
expect_pixel $ring_x $ring_y 0,95,204 "the dialog opened again"
xdotool windowfocus --sync "$window" key ctrl+z
expect_pixel $ring_x $ring_y 255,168,255 "Ctrl+Z in the window"

echo "PASS: the dialog sets the ring, the board shows it while it is open, undo takes it back"
