#!/usr/bin/env bash
# Where the window manager's frames land: a centred window's outer frame is centred on every
# showing, also after the child moved it; a designed window's frame is at its Left, Top; a
# designed window that would run off a small screen is moved onto it.
# Usage: window_placement_test.sh <storygame> <spellquiz>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

storygame="$1" spellquiz="$2"

# The frame's centre within a pixel of the screen's.
centred() {
  local x y w h sw sh
  read -r x y w h <<< "$(frame_geometry "$1")"
  read -r sw sh <<< "$(xdotool getdisplaygeometry)"
  local dx=$((2 * x + w - sw)) dy=$((2 * y + h - sh))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# A window may be placed again once its frame is known: it must end up centred.
expect_centred() {
  poll "$E2E_TIMEOUT" centred "$1" ||
    fail "window $1's frame ($(frame_geometry "$1")) is not centred on $(xdotool getdisplaygeometry)"
}

frame_at() {
  local x y w h
  read -r x y w h <<< "$(frame_geometry "$1")"
  [ "$x $y" = "$2" ]
}

expect_frame_at() {
  poll "$E2E_TIMEOUT" frame_at "$1" "$2" || fail "window $1's frame ($(frame_geometry "$1")) is not at $2"
}

start_desktop
start_program "$storygame"
main=$(wait_window "Кавалинки 3")
expect_centred "$main"
click_at "$main" $((24 + 112)) $((44 + 114))
game=$(wait_window "Бурундей")
expect_centred "$game"
# Dragged aside, closed, shown again: centred again.
xdotool windowmove "$game" 600 500
poll "$E2E_TIMEOUT" frame_at "$game" "600 500" || fail "the game window did not move"
close_window "$game"
main=$(wait_window "Кавалинки 3")
click_at "$main" $((24 + 112)) $((44 + 114))
game=$(wait_window "Бурундей")
expect_centred "$game"
close_window "$game"
close_window "$(wait_window "Кавалинки 3")"
expect_ended

start_program "$spellquiz"
expect_frame_at "$(wait_window "Ладушень")" "354 208"
stop_desktop

# The game window (843 x 686 with its frame) on an 800 x 600 screen: shown smaller, so that it
# fits, and centred.
E2E_SCREEN=800x600x24 start_desktop
start_program "$storygame"
main=$(wait_window "Кавалинки 3")
click_at "$main" $(((24 + 112) * 85 / 100)) $(((44 + 114) * 85 / 100))
expect_centred "$(wait_window "Бурундей")"
stop_desktop

# The capture window (918 x 614 with its frame, designed at 197, 166) fits 1024 x 768 when moved.
E2E_SCREEN=1024x768x24 start_desktop
start_program "$storygame"
main=$(wait_window "Кавалинки 3")
click_at "$main" $((256 + 112)) $((44 + 114))
capture=$(wait_window "Игра 2")
poll "$E2E_TIMEOUT" on_screen "$capture" ||
  fail "the capture window's frame ($(frame_geometry "$capture")) runs off $(xdotool getdisplaygeometry)"
echo "PASS: centred windows are centred with their frames, designed ones keep their corner or fit the screen"
