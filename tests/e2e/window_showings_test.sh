#!/usr/bin/env bash
# A window shown again comes back where it was on its first showing, to the pixel: the fixed
# windows (seriesgames' tasks, spellquiz's Task 1) and the sizeable ones alike.
# Usage: window_showings_test.sh <seriesgames> <spellquiz> <storygame>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

seriesgames="$1" spellquiz="$2" storygame="$3"

# The client area's place and size on the screen, "X Y W H".
client_geometry() {
  "$XQ" geometry "$1"
}

declare -A first_place
# Shows nothing new: notes the window's place on its first showing, or waits until a later
# showing has settled at that same place.
note_place() {
  local caption="$1" id="$2"
  if [ -z "${first_place[$caption]:-}" ]; then
    first_place[$caption]=$(client_geometry "$id")
    return 0
  fi
  poll 5 same_place "$id" "${first_place[$caption]}" ||
    fail "'$caption' is shown at $(client_geometry "$id"), first at ${first_place[$caption]}"
}

same_place() {
  [ "$(client_geometry "$1")" = "$2" ]
}

# Each caption's window, in the order they come, noted and closed with the close box.
note_and_close() {
  local caption id
  for caption in "$@"; do
    id=$(wait_window "$caption")
    note_place "$caption" "$id"
    close_window "$id"
  done
}

for screen in 1280x1024x24 1024x600x24; do
  first_place=()
  E2E_SCREEN=$screen start_desktop
  start_program "$seriesgames"
  for showing in 1 2; do
    menu=$(wait_window "Главное меню")
    note_place "Главное меню" "$menu"
    click_at "$menu" $((10 + 101)) $((10 + 101))
    note_and_close "Задание 1" "Задание 2" "Задание 3" "Задание 4" "Ваши баллы"
  done
  stop_desktop

  E2E_SCREEN=$screen start_desktop
  start_program "$spellquiz"
  for showing in 1 2; do
    click_at "$(wait_window "Ладушень")" 160 144
    note_and_close 1 2 3 Form4 5 6 7 Form8
  done
  stop_desktop

  E2E_SCREEN=$screen start_desktop
  start_program "$storygame"
  for showing in 1 2; do
    click_at "$(wait_window "Кавалинки 3")" $((24 + 112)) $((44 + 114))
    note_and_close "Бурундей"
    click_at "$(wait_window "Кавалинки 3")" $((256 + 112)) $((44 + 114))
    note_and_close "Игра 2"
  done
  stop_desktop
done
echo "PASS: every window comes back at the place of its first showing"
