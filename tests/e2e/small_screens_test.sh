#!/usr/bin/env bash
# On a small screen, on one scaled so far that the largest window would not fit, or with a user's
# factor below 1, every window lies wholly on the screen, title bar and close box included: the
# program then draws them all at a smaller scale, each showing what it shows on a large screen,
# scaled, and a story stage is still won where its zone is drawn.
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

# Each window as a large screen shows it, to hold the smaller ones against.
pictures=$(mktemp -d)
trap 'status=$?; rm -rf "$pictures"; (exit "$status"); on_exit' EXIT

# The share of a picture's pixels, as a fraction, that differ by more than a quarter from the
# reference scaled to its size, both a little blurred: a fine texture (the menu's confetti)
# sampled at two sizes differs pixel by pixel, though it looks the same.
differing() {
  local shown="$1" reference="$2" n
  n=$(convert "$shown" "$reference" -blur 0x1.5 miff:- |
    compare -metric AE -fuzz 25% - null: 2>&1 || true)
  awk -v n="$n" -v all="$(identify -format '%[fx:w*h]' "$shown")" 'BEGIN { printf "%.3f", n / all }'
}

# A window's client area shows what the large screen showed, scaled: nothing cut off and no
# unpainted patch. Scaled text differs a little everywhere; a cut or a patch takes a whole
# part of the window, so each of 6 x 6 tiles is held to it as well as the whole.
expect_same_picture() {
  local id="$1" name="$2" shown="$pictures/$2-$where.png" reference="$pictures/$2-scaled.png" tile worst=0 share
  # At ratio 2 the pictures come from their doubles: finer than the large screen's, scaled up.
  [ "$ratio" != 2 ] || return 0
  save_window_picture "$id" "$shown"
  convert "$pictures/$name.png" -resize "$(identify -format '%wx%h!' "$shown")" "$reference"
  share=$(differing "$shown" "$reference")
  # Beside a failure's screenshot: what was shown and what was expected.
  awk -v s="$share" 'BEGIN { exit !(s < 0.02) }' ||
    { cp "$shown" "$reference" "${E2E_ARTIFACTS:-$E2E_WORK}/"; false; } ||
    fail "'$name' at $where differs in $share of its pixels from the large screen's, scaled"
  rm -f "$pictures"/tile-*.png
  convert "$shown" -crop 6x6@ +repage "$pictures/tile-shown-%02d.png"
  convert "$reference" -crop 6x6@ +repage "$pictures/tile-reference-%02d.png"
  for tile in "$pictures"/tile-shown-*.png; do
    share=$(differing "$tile" "${tile/shown/reference}")
    worst=$(awk -v a="$worst" -v b="$share" 'BEGIN { print (b > a) ? b : a }')
  done
  awk -v s="$worst" 'BEGIN { exit !(s < 0.15) }' ||
    { cp "$shown" "$reference" "${E2E_ARTIFACTS:-$E2E_WORK}/"; false; } ||
    fail "a part of '$name' at $where differs in $worst of its pixels from the large screen's, scaled"
}

# The large screen: each window compared later, at its own size. A factor that is no
# positive number is left out, with one line that says so.
E2E_SCREEN=1280x1024x24 start_desktop
QT_SCALE_FACTOR=-1 start_program "$seriesgames"
menu=$(wait_window "Главное меню")
expect_size "$menu" 442x293
grep -qx "seriesgames: QT_SCALE_FACTOR=-1 is no positive number and is ignored" "$E2E_PROGRAM_LOG" ||
  fail "no warning of QT_SCALE_FACTOR=-1: $(cat "$E2E_PROGRAM_LOG")"
: > "$E2E_PROGRAM_LOG"
save_window_picture "$menu" "$pictures/menu.png"
stop_desktop
E2E_SCREEN=1280x1024x24 start_desktop
start_program "$spellquiz"
save_window_picture "$(wait_window "Ладушень")" "$pictures/spellquiz.png"
stop_desktop
E2E_SCREEN=1280x1024x24 start_desktop
start_program "$storygame"
main=$(wait_window "Кавалинки 3")
save_window_picture "$main" "$pictures/start.png"
click_at "$main" $((24 + 112)) $((44 + 114))
game=$(wait_window "Бурундей")
save_window_picture "$game" "$pictures/story.png"
close_window "$game"
click_at "$(wait_window "Кавалинки 3")" $((256 + 112)) $((44 + 114))
save_window_picture "$(wait_window "Игра 2")" "$pictures/capture.png"
stop_desktop

# 800x480 and 640x360 are small enough for spellquiz's and seriesgames's windows to shrink too.
# A user's own factor below 1 (1280x1024@0.85) is drawn by the program too.
for where in 800x600 1024x600 800x480 640x360 1280x1024@0.85 1920x1080@2; do
  screen=${where%@*} ratio=1
  [ "$screen" = "$where" ] || ratio=${where#*@}

  E2E_SCREEN=${screen}x24 start_desktop
  QT_SCALE_FACTOR=$ratio start_program "$seriesgames"
  menu=$(expect_on_screen "Главное меню")
  measure_scale "$menu" 442
  echo "seriesgames at $where: scale $SCALE"
  expect_same_picture "$menu" menu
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
  echo "spellquiz at $where: scale $SCALE"
  expect_same_picture "$main" spellquiz
  click_scaled "$main" 160 144
  close_window "$(expect_on_screen 1)"
  # Task 2, the largest window: "ОК" with the boxes empty asks for every letter.
  task=$(expect_on_screen 2)
  click_scaled "$task" 452 520
  expect_box_on_screen "Kavalinki"
  stop_desktop

  E2E_SCREEN=${screen}x24 start_desktop
  # Started through the dynamic loader, as a launcher may do, on the smallest screen too.
  loader=()
  [ "$where" != 800x600 ] || loader=("$(readelf -p .interp "$storygame" | sed -n 's/.*\]  *//p')")
  QT_SCALE_FACTOR=$ratio start_program "${loader[@]}" "$storygame"
  main=$(expect_on_screen "Кавалинки 3")
  measure_scale "$main" 527
  echo "storygame at $where: scale $SCALE"
  expect_same_picture "$main" start
  click_scaled "$main" $((24 + 112)) $((44 + 114))
  game=$(expect_on_screen "Бурундей")
  expect_same_picture "$game" story
  if [ "$where" = 800x600 ]; then
    # The first stage, won where its zone is: the next memo fades in to dark grey.
    click_scaled "$game" 120 120
    wait_colour "$game" $(scaled 576 124) $(scaled 265 85) "#111111"
  elif [ "$where" = 1024x600 ]; then
    # And by keys: from the story box to the glade's first place, the house.
    keys_to "$game" Tab 1 space
    wait_colour "$game" $(scaled 576 124) $(scaled 265 85) "#111111"
  fi
  close_window "$game"
  main=$(wait_window "Кавалинки 3")
  click_scaled "$main" $((256 + 112)) $((44 + 114))
  expect_same_picture "$(expect_on_screen "Игра 2")" capture
  stop_desktop
done
echo "PASS: every window lies on the small and the scaled screens, and the story is played there"
