#!/usr/bin/env bash
# Opens a design as a file manager would, "brontel FILE", on a virtual X server: the title
# names the file; typing 20 into the corner field marks it changed; Ctrl+S saves it and
# clears the mark. Then exports the four images through "预览导出" and checks that
# brontel-render draws the saved file byte for byte as the window exported it.
# Usage: document_e2e.sh path/to/brontel path/to/brontel-render path/to/example.brontel
set -euo pipefail

brontel=${1:?usage: document_e2e.sh path/to/brontel path/to/brontel-render example.brontel}
renderer=${2:?usage: document_e2e.sh path/to/brontel path/to/brontel-render example.brontel}
example=${3:?usage: document_e2e.sh path/to/brontel path/to/brontel-render example.brontel}
source "$(dirname "$0")/virtual_display.sh"
require_tools Xvfb xdotool
start_virtual_display

# Answering No to "是否打开目录？" opens nothing; should it, this notes it instead.
note_folder_openings

mkdir "$work/program"
cp "$brontel" "$work/program/brontel"
cp "$example" "$work/按钮.brontel"
"$work/program/brontel" "$work/按钮.brontel" 2>"$work/brontel.log" &
brontel_pid=$!
started "$brontel_pid"

caption='Brontel by Ossimer 【Quorra：Taspin】'
find_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1 ||
        fail "no window captioned \"$1\" appeared: $(cat "$work/brontel.log")"
}
# Waits until the window's title is exactly the text.
expect_title() {  # window title
    for _ in $(seq 50); do
        [[ $(xdotool getwindowname "$1") == "$2" ]] && return 0
        sleep 0.1
    done
    fail "the title is \"$(xdotool getwindowname "$1")\", not \"$2\""
}
click_at() {  # window x y
    local X Y WINDOW WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
}

main=$(find_window "$caption — 按钮.brontel")
sleep 0.5

# The corner field "统一按钮_角度_编辑框" (28 x 20 at 183, 39 in the group at 227, 515).
click_at "$main" $((227 + 183 + 14)) $((515 + 39 + 10))
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 20
expect_title "$main" "$caption — 按钮.brontel*"
before=$(md5sum <"$work/按钮.brontel")
xdotool key --clearmodifiers ctrl+s
expect_title "$main" "$caption — 按钮.brontel"
[[ $(md5sum <"$work/按钮.brontel") != "$before" ]] || fail "Ctrl+S did not save the design"
grep -q '"cornerDiameter": 20,' "$work/按钮.brontel" || fail "the saved design lacks the corners of 20"

# "预览导出" (90 x 36 at 241, 23 in the group), then "导出图片" (71 x 24 at 217, 7), then No.
click_at "$main" $((227 + 241 + 45)) $((515 + 23 + 18))
dialog=$(find_window '按钮预览 导出')
sleep 0.5
click_at "$dialog" $((217 + 35)) $((7 + 12))
question=$(find_window '提示')
sleep 0.3
xdotool windowfocus --sync "$question"
xdotool key Escape
sleep 0.5

"$renderer" "$work/按钮.brontel" -o "$work/rendered" || fail "brontel-render failed"
for name in 按钮_正常图片.bmp 按钮_点燃图片.bmp 按钮_按下图片.bmp 按钮_禁止图片.bmp; do
    exported=$work/program/制作的图片/$name
    [[ -f $exported ]] || fail "$name was not exported"
    cmp -s "$exported" "$work/rendered/$name" ||
        fail "$name differs from brontel-render's: $(cmp "$exported" "$work/rendered/$name" || true)"
done

kill -TERM "$brontel_pid"
wait "$brontel_pid" 2>/dev/null || true
echo "PASS: brontel FILE, an edit marked in the title, Ctrl+S, and the saved file renders as exported"
