#!/usr/bin/env bash
# Drives the real program on a virtual X server through the ways a document's work could be
# lost, one case per run:
#   undo-across-open   Ctrl+Z after an open takes back the document too, so Ctrl+S never
#                      writes one design into another design's file
#   open-over-changes  打开设计… and 示例设计 over unsaved changes ask to save them first
#   changed-on-disk    Ctrl+S over a file another program changed asks before overwriting it
#   undo-after-export  after 预览导出 → 导出图片 → closing the preview, the keys reach the
#                      window again and Ctrl+Z takes back the change saved before
#   keys-in-fields     the window's commands answer their keys while a text field has focus
# Usage: document_keeping_e2e.sh CASE path/to/brontel path/to/brontel-render
set -euo pipefail

case_name=${1:?usage: document_keeping_e2e.sh CASE path/to/brontel path/to/brontel-render}
brontel=${2:?usage: document_keeping_e2e.sh CASE path/to/brontel path/to/brontel-render}
renderer=${3:?usage: document_keeping_e2e.sh CASE path/to/brontel path/to/brontel-render}
source "$(dirname "$0")/virtual_display.sh"
require_tools Xvfb xdotool
start_virtual_display
note_folder_openings

caption='Brontel by Ossimer 【Quorra：Taspin】'
mkdir -p "$work/program/examples"
cp "$brontel" "$work/program/brontel"
# Designs written by hand, as for brontel-render: no window state in them.
first_design='{ "width": 140, "height": 40, "cornerDiameter": 10,
  "normal": { "caption": "确定", "backColour": "#3478F6" } }'
echo "$first_design" >"$work/a.brontel"
echo "$first_design" >"$work/first.brontel"
printf '{ "width": 200, "height": 60, "hot": { "border": 2 } }\n' >"$work/b.brontel"
printf '{ "width": 100, "height": 30 }\n' >"$work/program/examples/例.brontel"

# Starts brontel with the arguments and sets $main to its window, captioned as given.
start_brontel() {  # title argument...
    "$work/program/brontel" "${@:2}" 2>"$work/brontel.log" &
    started $!
    main=$(find_window "$1")
    sleep 0.5
    click_at "$main" $((228 + 150)) $((10 + 18))  # the board's top edge, as a person starts
}
find_window() {  # title
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1 ||
        fail "no window captioned \"$1\" appeared: $(cat "$work/brontel.log")"
}
# A window captioned as the main window (a question box takes its caption), other than it.
question_window() {  # title
    local id
    for _ in $(seq 30); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [[ $id != "$main" ]] && echo "$id" && return 0
        done
        sleep 0.1
    done
    return 1
}
no_window() {  # title
    sleep 1
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}
expect_title() {  # title
    for _ in $(seq 50); do
        [[ $(xdotool getwindowname "$main") == "$1" ]] && return 0
        sleep 0.1
    done
    fail "the title is \"$(xdotool getwindowname "$main")\", not \"$1\""
}
click_at() {  # window x y [button]
    local X Y WINDOW WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + $2)) $((Y + $3)) click "${4:-1}"
}
# Types into the corner field "统一按钮_角度_编辑框" (28 x 20 at 183, 39 in the group at 227, 515).
type_corners() {  # value
    click_at "$main" $((227 + 183 + 14)) $((515 + 39 + 10))
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 50 "$1"
}
# 打开设计… by its key, the file's path typed into the file dialog.
open_by_keys() {  # path
    xdotool key --clearmodifiers ctrl+o
    find_window '打开设计…' >/dev/null
    sleep 0.5
    xdotool type --delay 20 "$1"
    xdotool key Return
}
sum() { md5sum <"$1"; }

undo_across_open() {
    start_brontel "$caption — a.brontel" "$work/a.brontel"
    local a_before b_before
    a_before=$(sum "$work/a.brontel")
    xdotool key --clearmodifiers ctrl+z
    expect_title "$caption"  # the window's first design, untitled
    xdotool key --clearmodifiers ctrl+s
    find_window '设计另存为…' >/dev/null
    xdotool key Escape
    no_window '设计另存为…' || fail "the save dialog did not close"
    [[ $(sum "$work/a.brontel") == "$a_before" ]] ||
        fail "Ctrl+S after undoing the open wrote the first design over a.brontel"

    xdotool key --clearmodifiers ctrl+y
    expect_title "$caption — a.brontel"
    b_before=$(sum "$work/b.brontel")
    open_by_keys "$work/b.brontel"
    expect_title "$caption — b.brontel"
    xdotool key --clearmodifiers ctrl+z
    expect_title "$caption — a.brontel"
    xdotool key --clearmodifiers ctrl+s
    sleep 1
    [[ $(sum "$work/b.brontel") == "$b_before" ]] || fail "b.brontel received a.brontel's design"
    "$renderer" "$work/a.brontel" -o "$work/a-saved" || fail "a.brontel was not saved readable"
    echo "PASS: undoing an open takes back its document; no save lands in another's file"
}

open_over_changes() {
    start_brontel "$caption — a.brontel" "$work/a.brontel"
    type_corners 20
    expect_title "$caption — a.brontel*"
    local a_before
    a_before=$(sum "$work/a.brontel")
    open_by_keys "$work/b.brontel"
    question_window "$caption — a.brontel\\*" >/dev/null ||
        fail "打开设计… replaced unsaved changes without asking"
    xdotool key Escape  # 取消
    expect_title "$caption — a.brontel*"
    [[ $(sum "$work/a.brontel") == "$a_before" ]] || fail "取消 saved a.brontel"

    open_by_keys "$work/b.brontel"
    question_window "$caption — a.brontel\\*" >/dev/null || fail "the second 打开设计… did not ask"
    xdotool key Return  # 保存, the default
    expect_title "$caption — b.brontel"
    [[ $(sum "$work/a.brontel") != "$a_before" ]] || fail "保存 did not save a.brontel"

    # 示例设计 from the right-click menu on the board: the entry above 导出为…, 无障碍检查…,
    # 复制到其他状态 and 由正常状态生成, then its first.
    type_corners 30
    expect_title "$caption — b.brontel*"
    click_at "$main" $((228 + 150)) $((10 + 18)) 3
    sleep 0.5
    xdotool key Up Up Up Up Up Right Return
    question_window "$caption — b.brontel\\*" >/dev/null ||
        fail "示例设计 replaced unsaved changes without asking"
    xdotool key Escape
    expect_title "$caption — b.brontel*"
    echo "PASS: 打开设计… and 示例设计 ask before replacing unsaved changes"
}

changed_on_disk() {
    start_brontel "$caption — a.brontel" "$work/a.brontel"
    type_corners 20
    expect_title "$caption — a.brontel*"
    printf '{ "width": 99 }\n' >"$work/a.brontel"  # another program's edit
    local elsewhere
    elsewhere=$(sum "$work/a.brontel")
    xdotool key --clearmodifiers ctrl+s
    question_window "$caption — a.brontel\\*" >/dev/null ||
        fail "Ctrl+S wrote over another program's change without asking"
    xdotool key Escape  # 取消
    expect_title "$caption — a.brontel*"
    [[ $(sum "$work/a.brontel") == "$elsewhere" ]] || fail "取消 wrote over the file"

    xdotool key --clearmodifiers ctrl+s
    question_window "$caption — a.brontel\\*" >/dev/null || fail "the second Ctrl+S did not ask"
    xdotool key Return  # 另存为…, the default
    find_window '设计另存为…' >/dev/null
    xdotool key Escape
    [[ $(sum "$work/a.brontel") == "$elsewhere" ]] || fail "另存为… wrote over the file"
    echo "PASS: saving over a file changed elsewhere asks first"
}

undo_after_export() {
    start_brontel "$caption — a.brontel" "$work/a.brontel"
    # The Normal page's "背景渐变方式" combo (88 x 20 at 96, 17 in the page group at 5, 12).
    click_at "$main" $((5 + 96 + 44)) $((12 + 17 + 10))
    sleep 0.5
    xdotool key Down Return
    expect_title "$caption — a.brontel*"
    xdotool key --clearmodifiers ctrl+s
    expect_title "$caption — a.brontel"

    # "预览导出" (90 x 36 at 241, 23 in the group), "导出图片" (71 x 24 at 217, 7), then No.
    click_at "$main" $((227 + 241 + 45)) $((515 + 23 + 18))
    local dialog
    dialog=$(find_window '按钮预览 导出')
    sleep 0.5
    click_at "$dialog" $((217 + 35)) $((7 + 12))
    find_window '提示' >/dev/null
    sleep 0.3
    xdotool key Escape  # No to "是否打开目录？"
    sleep 0.5
    xdotool key Escape  # closes the preview
    no_window '按钮预览 导出' || fail "the preview did not get the keyboard back after the question"
    xdotool key --clearmodifiers ctrl+z
    expect_title "$caption — a.brontel*"
    xdotool key --clearmodifiers ctrl+s
    expect_title "$caption — a.brontel"
    "$renderer" "$work/a.brontel" -o "$work/undone" || fail "brontel-render failed"
    "$renderer" "$work/first.brontel" -o "$work/first" || fail "brontel-render failed"
    for name in 按钮_正常图片.bmp 按钮_点燃图片.bmp 按钮_按下图片.bmp 按钮_禁止图片.bmp; do
        cmp -s "$work/undone/$name" "$work/first/$name" ||
            fail "Ctrl+Z after the export did not take the gradient back ($name)"
    done
    echo "PASS: after exporting, Ctrl+Z still takes back the change"
}

keys_in_fields() {
    start_brontel "$caption"
    # The corner field takes digits; two Tabs on, "统一文字" takes any text (a click on it would
    # open its dialog).
    click_at "$main" $((227 + 183 + 14)) $((515 + 39 + 10))
    local keys
    for keys in "" "Tab Tab"; do
        # shellcheck disable=SC2086
        [[ -z $keys ]] || xdotool key $keys
        xdotool key --clearmodifiers ctrl+e
        find_window '导出为' >/dev/null
        sleep 0.3
        xdotool key Escape
        no_window '导出为' || fail "导出为… did not close"
    done
    echo "PASS: Ctrl+E opens 导出为… from a number field and from a text field"
}

case "$case_name" in
    undo-across-open) undo_across_open ;;
    open-over-changes) open_over_changes ;;
    changed-on-disk) changed_on_disk ;;
    undo-after-export) undo_after_export ;;
    keys-in-fields) keys_in_fields ;;
    *) fail "unknown case $case_name" ;;
esac
