#!/usr/bin/env bash
# A window with a fixed border is maximised by the title bar's button as any window is: it fills
# the screen, its controls staying where they are, and is restored to its size and place. A size
# given to it otherwise (a border dragged) is taken back.
# Usage: window_maximise_test.sh <seriesgames>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

seriesgames="$1"

maximised() {
  local x y w h sw sh
  read -r x y w h <<< "$("$XQ" geometry "$1")"
  read -r sw sh <<< "$(xdotool getdisplaygeometry)"
  [ "$w" -gt $((sw * 9 / 10)) ] && [ "$h" -gt $((sh * 9 / 10)) ]
}

at_geometry() {
  [ "$("$XQ" geometry "$1")" = "$2" ]
}

# The pixels of a client rectangle, to compare.
picture_of() {
  grab -window "$1" -crop "$4x$5+$2+$3" +repage -depth 8 rgb:- | md5sum
}

start_desktop
start_program "$seriesgames"
menu=$(wait_window "Главное меню")
click_at "$menu" $((10 + 101)) $((10 + 101))
task=$(wait_window "Задание 1")
actions=$("$XQ" actions "$task")
[[ "$actions" == *_NET_WM_ACTION_MAXIMIZE_VERT* && "$actions" == *_NET_WM_ACTION_MAXIMIZE_HORZ* ]] ||
  fail "the task window offers no maximise: $actions"
normal=$("$XQ" geometry "$task")
# The buttons "Начать сначала" and "Готово !".
buttons=$(picture_of "$task" 70 300 421 31)

"$XQ" maximise "$task" on
poll "$E2E_TIMEOUT" maximised "$task" || fail "the task window is not maximised: $("$XQ" geometry "$task")"
poll "$E2E_TIMEOUT" window_settled "$task" || fail "the maximised window keeps changing"
[ "$(picture_of "$task" 70 300 421 31)" = "$buttons" ] || fail "the buttons moved when the window was maximised"
"$XQ" maximise "$task" off
poll "$E2E_TIMEOUT" at_geometry "$task" "$normal" ||
  fail "the restored window is at $("$XQ" geometry "$task"), not $normal"

# A border dragged: the size comes back.
xdotool windowsize "$task" 700 500
poll "$E2E_TIMEOUT" at_geometry "$task" "$normal" ||
  fail "the fixed window keeps the size $("$XQ" geometry "$task"), not $normal"
[ "$(picture_of "$task" 70 300 421 31)" = "$buttons" ] || fail "the buttons look otherwise after the restore"
echo "PASS: a fixed window is maximised with its controls in place, restored, and keeps its size"
