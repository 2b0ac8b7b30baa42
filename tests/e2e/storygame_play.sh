#!/usr/bin/env bash
# Plays the story of storygame to the end on the real program under a window manager.
# Each click lands on what the stage's text names (the firs, a hare, the rowan, the squirrel,
# the tracks in the open snow), so the zones must cover them with a real frame around.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_sound
start_desktop
start_program "$1"
main=$(wait_window "Кавалинки 3")
click_at "$main" $((24 + 112)) $((44 + 114))

game=$(wait_window "Бурундей")
expect_size "$game" 841x661
# A miss first: the sound plays and nothing else happens (no box; checked once the next hit has
# shown its effect, which comes after the miss).
played=$(streams_played)
click_at "$game" 60 600
poll "$E2E_TIMEOUT" sound_played_since "$played" || fail "the miss played no sound"
# Each hit fades the next memo in to its final dark grey and flashes the heading red; a click
# during that would run inside the reveal, so the next one waits until the heading is not red.
memo_tops=(124 204 284 400)
memo_heights=(85 77 117 213)
stage=0
for point in "95 182" "118 542" "241 382" "412 190"; do
  set -- $point
  click_at "$game" "$1" "$2"
  wait_colour "$game" 576 "${memo_tops[$stage]}" 265 "${memo_heights[$stage]}" "#111111"
  wait_no_colour "$game" 20 20 376 22 "#FF0000"
  [ -z "$(find_window Error)" ] || fail "a miss showed an error box"
  stage=$((stage + 1))
done
click_at "$game" 403 577
answer_box "storygame"
close_window "$game"
wait_gone "Бурундей"

main=$(wait_window "Кавалинки 3")
close_window "$main"
expect_ended
echo "PASS: storygame plays its story to the end"
