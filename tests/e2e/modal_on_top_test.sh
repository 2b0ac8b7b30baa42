#!/usr/bin/env bash
# A modal window stays above the windows it blocks: with a task and its box open, the start
# window is clicked where it shows, activated and raised through the window manager, and the
# task and its box stay on top, the box answering Enter.
# Usage: modal_on_top_test.sh <spellquiz> <storygame>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

spellquiz="$1" storygame="$2"

# Waits until the window manager has handled every request sent before: it handles them in
# order, and the number of desktops it is asked for shows once it got that far.
wm_caught_up() {
  local want=$(($(xdotool get_num_desktops) % 4 + 1))
  xdotool set_num_desktops "$want"
  poll "$E2E_TIMEOUT" desktops_are "$want" || fail "the window manager does not answer"
}

desktops_are() {
  [ "$(xdotool get_num_desktops)" = "$1" ]
}

# The stacking position of a window, counted from the bottom.
stack_index() {
  local id i=0
  id=$(printf '0x%x' "$1")
  while read -r line; do
    [ "$line" != "$id" ] || { echo "$i"; return 0; }
    i=$((i + 1))
  done < <("$XQ" stacking)
  echo -1
}

# Each window lies above the one before it.
expect_stacked() {
  local below="$1" id
  shift
  for id in "$@"; do
    [ "$(stack_index "$id")" -gt "$(stack_index "$below")" ] ||
      fail "window $id is not above window $below: $("$XQ" stacking | tr '\n' ' ')"
    below="$id"
  done
}

# Raises the start window every way a child or the desktop does, then checks the order.
raise_blocked() {
  local main="$1" visible_y="$2"
  shift 2
  if [ -n "$visible_y" ]; then
    xdotool mousemove --window "$main" 60 "$visible_y" click 1
    wm_caught_up
    expect_stacked "$main" "$@"
  fi
  xdotool windowactivate "$main"
  wm_caught_up
  expect_stacked "$main" "$@"
  xdotool windowraise "$main"
  wm_caught_up
  expect_stacked "$main" "$@"
}

start_desktop
start_program "$spellquiz"
main=$(wait_window "Ладушень")
click_at "$main" 160 144
task=$(wait_window 1)
[ "$("$XQ" transient "$task")" = "$(printf '0x%x' "$main")" ] || fail "Task 1 is not transient for the start window"
# The start window's client area shows above the task's frame.
read -r _ main_y _ _ < <("$XQ" geometry "$main")
read -r _ task_top _ _ <<< "$(frame_geometry "$task")"
[ "$task_top" -gt $((main_y + 4)) ] || fail "the start window does not show above Task 1"
visible_y=$(((task_top - main_y) / 2))
raise_blocked "$main" "$visible_y" "$task"
# "OK" on the untouched pictures: the wrong-answer box.
click_centre "$task" 312 456 89 33
box=$(wait_window "Kavalinki")
raise_blocked "$main" "$visible_y" "$task" "$box"
answer_box "Kavalinki"
wait_gone 1
stop_desktop

start_desktop
start_program "$storygame"
main=$(wait_window "Кавалинки 3")
click_at "$main" $((24 + 112)) $((44 + 114))
game=$(wait_window "Бурундей")
# The game window covers the start window whole: only the window manager can raise it.
raise_blocked "$main" "" "$game"
poll "$E2E_TIMEOUT" window_active "$game" || fail "the game window has lost the focus"
echo "PASS: modal windows and their boxes stay above the windows they block"
