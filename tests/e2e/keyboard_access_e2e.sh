#!/usr/bin/env bash
# Drives the real brontel on a virtual X server with the keyboard alone once a field has the
# focus: Tab through the shared group to "统一底图" and Space opens the picture dialog; Escape
# closes it; Tab on round to the Normal page's font field and Enter opens the font dialog.
# Usage: keyboard_access_e2e.sh path/to/brontel
set -euo pipefail

brontel=${1:?usage: keyboard_access_e2e.sh path/to/brontel}
source "$(dirname "$0")/virtual_display.sh"
require_tools Xvfb xdotool
start_virtual_display

cp "$brontel" "$work/brontel"
"$work/brontel" 2>"$work/brontel.log" &
started $!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brontel' | head -n1) ||
    fail "the main window did not appear: $(cat "$work/brontel.log")"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area on the screen

visible_windows() { xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|'; }

# Waits up to twenty seconds for a window of this exact title and prints its id.
dialog_titled() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1 ||
        fail "no window titled $1 opened; visible: $(visible_windows)"
}

# The height field "按钮高度" (the shared group at 227, 515; the field at 65, 15) takes the
# focus from a click; the rest is keys.
xdotool mousemove --sync $((X + 312)) $((Y + 540)) click 1
sleep 0.5
# Width, canvas, corners, "预览导出", captions, then the picture field.
xdotool key --delay 100 Tab Tab Tab Tab Tab Tab space
picture_dialog=$(dialog_titled 选择背景图片)

xdotool windowfocus --sync "$picture_dialog" key Escape
for _ in $(seq 40); do
    xdotool search --onlyvisible --name '^选择背景图片$' >/dev/null || break
    sleep 0.25
done
xdotool search --onlyvisible --name '^选择背景图片$' >/dev/null && fail "Escape left the picture dialog open"

# From the last field of the shared group, Tab comes round to the Normal page's first row,
# the gradient mode; its three colour pickers are off, so the next Tab is the font field.
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key --delay 100 Tab Tab Return
dialog_titled 选择字体 >/dev/null

echo "PASS: Space and Enter open the picture and font dialogs from fields reached with Tab"
