#!/usr/bin/env bash
# After an open, every control shows what the opened design holds, not what the design before
# it left there. On a virtual X server: sets 统一画布 to red with the mouse and types AAA into
# 统一文字, saves with Ctrl+S, then opens with Ctrl+O a design written by hand, whose canvases
# are green, which has no shared captions and which sets the Normal caption's font. The picker
# must show green, 统一文字 what a fresh window shows, and the font field no longer what a fresh
# window shows. The saved design is checked against the installed schema's source.
# Usage: controls_after_open_e2e.sh path/to/brontel path/to/schema
set -euo pipefail

brontel=${1:?usage: controls_after_open_e2e.sh path/to/brontel path/to/schema}
schema=${2:?usage: controls_after_open_e2e.sh path/to/brontel path/to/schema}
source "$(dirname "$0")/virtual_display.sh"
require_tools Xvfb xdotool import convert
start_virtual_display

cat >"$work/b.brontel" <<'EOF'
{ "width": 200, "height": 60,
  "normal": { "caption": "确定", "font": { "name": "宋体", "size": 14, "bold": true } } }
EOF

mkdir "$work/program"
cp "$brontel" "$work/program/brontel"
"$work/program/brontel" 2>"$work/brontel.log" &
started $!

caption='Brontel by Ossimer 【Quorra：Taspin】'
main=$(timeout 20 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n1) ||
    fail "the main window did not appear: $(cat "$work/brontel.log")"
eval "$(xdotool getwindowgeometry --shell "$main")" # X, Y: the client area on the screen
sleep 0.5

# Places in the window: the shared group stands at 227, 515; in it 统一画布 at 183, 15 (46 x 20),
# 统一圆角 at 183, 39, 统一文字 at 409, 17 (145 x 20). The Normal page's font field stands at
# 96, 109 (88 x 20) in its group at 5, 4 of the tab control at 0, 8.
picker_x=$((227 + 183)) picker_y=$((515 + 15))
corner_x=$((227 + 183 + 14)) corner_y=$((515 + 39 + 10))
captions_x=$((227 + 409)) captions_y=$((515 + 17))
font_x=$((5 + 96)) font_y=$((8 + 4 + 109))

screen() { import -window root "$work/screen.png"; }
# The pixels of a rectangle of the client area as one checksum.
area() {  # x y width height
    convert "$work/screen.png" -crop "$3x$4+$((X + $1))+$((Y + $2))" -depth 8 rgb:- | md5sum
}
pixel() {  # x y
    convert "$work/screen.png" -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- |
        sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p'
}
# Moves the keyboard focus into the corner field, so no other field shows a caret.
# (No --sync: it would wait for a move that never comes when the pointer is there already.)
focus_corner() {
    xdotool mousemove $((X + corner_x)) $((Y + corner_y)) click 1
    sleep 0.5
}
expect_title() {
    for _ in $(seq 50); do
        [[ $(xdotool getwindowname "$main") == "$1" ]] && return 0
        sleep 0.1
    done
    fail "the title is \"$(xdotool getwindowname "$main")\", not \"$1\""
}
# Types a path into the file dialog of this title and takes it.
answer_file_dialog() {  # title path
    local dialog
    dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1) ||
        fail "no dialog \"$1\" appeared"
    xdotool windowfocus --sync "$dialog"
    sleep 0.5
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
}

focus_corner
screen
fresh_captions=$(area $((captions_x + 2)) $((captions_y + 2)) 141 16)
fresh_font=$(area $((font_x + 2)) $((font_y + 2)) 84 16)
[[ $(pixel $((picker_x + 10)) $((picker_y + 10))) == "#00FF00" ]] ||
    fail "统一画布 does not start green"

# 统一画布: its palette drops down below it; red is the first swatch of the second row.
xdotool mousemove --sync $((X + picker_x + 23)) $((Y + picker_y + 10)) click 1
sleep 1
xdotool mousemove --sync $((X + picker_x + 14)) $((Y + picker_y + 20 + 33)) click 1
sleep 0.5
# 统一文字 takes typing: Tab leads there from the corner field past 预览导出.
focus_corner
xdotool key Tab Tab
xdotool type --delay 50 AAA
focus_corner
screen
[[ $(pixel $((picker_x + 10)) $((picker_y + 10))) == "#FF0000" ]] ||
    fail "统一画布 could not be set to red"
[[ $(area $((captions_x + 2)) $((captions_y + 2)) 141 16) != "$fresh_captions" ]] ||
    fail "AAA could not be typed into 统一文字"

xdotool key --clearmodifiers ctrl+s
answer_file_dialog '设计另存为…' "$work/a.brontel"
expect_title "$caption — a.brontel"
focus_corner
xdotool key --clearmodifiers ctrl+o
answer_file_dialog '打开设计…' "$work/b.brontel"
expect_title "$caption — b.brontel"

focus_corner
screen
colour=$(pixel $((picker_x + 10)) $((picker_y + 10)))
[[ $colour == "#00FF00" ]] || fail "统一画布 shows $colour after the open, not the design's green"
[[ $(area $((captions_x + 2)) $((captions_y + 2)) 141 16) == "$fresh_captions" ]] ||
    fail "统一文字 still shows what was typed before the open"
[[ $(area $((font_x + 2)) $((font_y + 2)) 84 16) != "$fresh_font" ]] ||
    fail "the Normal font field shows 点击设置 although the design sets a font"

verdict=$(/usr/bin/python3 "$(dirname "$0")/../support/validate_designs.py" "$schema" \
    "$work/a.brontel")
[[ $verdict == ok ]] || fail "the saved design is not valid by the schema: $verdict"
echo "PASS: after an open, 统一画布, 统一文字 and the font field show the opened design"
