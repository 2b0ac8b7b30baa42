#!/usr/bin/env bash
# Plays the story of storygame to its last box on the real program with the keyboard alone: the
# glade's places are chosen with the digits and the arrows and clicked with Space.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_sound
start_desktop
start_program "$1"
main=$(wait_window "Кавалинки 3")
keys_to "$main" Return

game=$(wait_window "Бурундей")
# From the story box to the glade; a miss first ("вверху"), then each stage's place: the house
# top left, the hares bottom left by the arrows, the wolf in the middle, the squirrels top right.
played=$(streams_played)
keys_to "$game" Tab 2 space
poll "$E2E_TIMEOUT" sound_played_since "$played" || fail "the miss played no sound"
memo_tops=(124 204 284 400)
memo_heights=(85 77 117 213)
stage=0
for place in "1" "Down Down" "5" "3"; do
  # shellcheck disable=SC2086
  keys_to "$game" $place space
  wait_colour "$game" 576 "${memo_tops[$stage]}" 265 "${memo_heights[$stage]}" "#111111"
  wait_no_colour "$game" 20 20 376 22 "#FF0000"
  [ -z "$(find_window Error)" ] || fail "a place showed an error box"
  stage=$((stage + 1))
done
# The station, bottom right.
keys_to "$game" 9 space
answer_box "storygame"
close_window "$game"
wait_gone "Бурундей"

main=$(wait_window "Кавалинки 3")
close_window "$main"
expect_ended
echo "PASS: storygame plays its story by keys alone"
