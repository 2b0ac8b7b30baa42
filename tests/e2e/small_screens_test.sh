#!/usr/bin/env bash
# On a small screen, or on one scaled so far that the largest window would not fit, every window
# lies wholly on the screen, title bar and close box included: the program then shows them all at
# a smaller scale, each control in its place, and a story stage is still won where its zone is.
# Usage: small_screens_test.sh <seriesgames> <spellquiz> <storygame>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

seriesgames="$1" spellquiz="$2" storygame="$3"

# Waits for the window with this caption and checks it lies on the screen; prints its id.
expect_on_screen() {
  local id
  id=$(wait_window "$1")
  poll "$E2E_TIMEOUT" on_screen "$id" ||
    fail "'$1' ($(frame_geometry "$id")) runs off the screen $(xdotool getdisplaygeometry) ($where)"
  echo "$id"
}

# The scale the windows are shown at: the main window's client width against its own.
SCALE=1
measure_scale() {
  local w
  read -r _ _ w _ <<< "$("$XQ" geometry "$1")"
  SCALE=$(awk -v w="$w" -v own="$2" 'BEGIN { printf "%.4f", w / own }')
}

# A point of the client area given in the window's own pixels, in the screen's.
scaled() {
  awk -v s="$SCALE" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", x * s, y * s }'
}

click_scaled() {
  click_at "$1" $(scaled "$2" "$3")
}

# The message box a click brings: on the screen, then answered.
expect_box_on_screen() {
  local id
  id=$(expect_on_screen "$1")
  answer_box "$1"
}

for where in 800x600 1024x600 1920x1080@2; do
  screen=${where%@*} ratio=1
  [ "$screen" = "$where" ] || ratio=${where#*@}

  E2E_SCREEN=${screen}x24 start_desktop
  QT_SCALE_FACTOR=$ratio start_program "$seriesgames"
  menu=$(expect_on_screen "Главное меню")
  measure_scale "$menu" 442
  click_scaled "$menu" 111 111
  task=$(expect_on_screen "Задание 1")
  # "Готово !" with nothing built: the box says the task is not done.
  click_scaled "$task" 430 315
  expect_box_on_screen "Information"
  stop_desktop

  E2E_SCREEN=${screen}x24 start_desktop
  QT_SCALE_FACTOR=$ratio start_program "$spellquiz"
  main=$(expect_on_screen "Ладушень")
  measure_scale "$main" 326
  click_scaled "$main" 160 144
  close_window "$(expect_on_screen 1)"
  # Task 2, the largest window: "ОК" with the boxes empty asks for every letter.
  task=$(expect_on_screen 2)
  click_scaled "$task" 452 520
  expect_box_on_screen "Kavalinki"
  stop_desktop

  E2E_SCREEN=${screen}x24 start_desktop
  QT_SCALE_FACTOR=$ratio start_program "$storygame"
  main=$(expect_on_screen "Кавалинки 3")
  measure_scale "$main" 527
  click_scaled "$main" $((24 + 112)) $((44 + 114))
  game=$(expect_on_screen "Бурундей")
  if [ "$where" = 800x600 ]; then
    # The first stage, won where its zone is: the next memo fades in to dark grey.
    click_scaled "$game" 120 120
    wait_colour "$game" $(scaled 576 124) $(scaled 265 85) "#111111"
  fi
  close_window "$game"
  main=$(wait_window "Кавалинки 3")
  click_scaled "$main" $((256 + 112)) $((44 + 114))
  expect_on_screen "Игра 2" > /dev/null
  stop_desktop
done
echo "PASS: every window lies on the small and the scaled screens, and the story is played there"
