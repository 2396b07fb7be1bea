#!/usr/bin/env bash
# Starts the real brontel on a virtual X server in an English locale, clicks the Normal
# page's font field and checks that the toolkit's font dialog opens titled in Chinese.
# Usage: standard_dialogs_e2e.sh path/to/brontel
set -euo pipefail

brontel=${1:?usage: standard_dialogs_e2e.sh path/to/brontel}
source "$(dirname "$0")/virtual_display.sh"
require_tools Xvfb xdotool
start_virtual_display

cp "$brontel" "$work/brontel"
LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=en "$work/brontel" 2>"$work/brontel.log" &
started $!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brontel' | head -n1) ||
    fail "the main window did not appear: $(cat "$work/brontel.log")"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area on the screen

# The Normal page's font field "按钮文字字体": 96, 109 in its group, which stands at 5, 4 in
# the tab control at 0, 8.
xdotool mousemove --sync $((X + 145)) $((Y + 131)) click 1
timeout 20 xdotool search --sync --onlyvisible --name '^选择字体$' >/dev/null ||
    fail "no font dialog titled 选择字体 opened; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"

echo "PASS: the toolkit's font dialog speaks Chinese in an English locale"
