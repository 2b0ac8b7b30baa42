#!/usr/bin/env bash
# The story's sound on a miss: with no sound device to reach, the miss shows the error box and
# the story goes on; once a sound server is there, the next miss plays with no box; and a program
# started with a sound server plays its sound with no box at all.
# Usage: sound_test.sh <storygame>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

storygame="$1"


open_game() {
  local main
  main=$(wait_window "Кавалинки 3")
  click_at "$main" $((24 + 112)) $((44 + 114))
  wait_window "Бурундей"
}

no_sound
start_desktop
start_program "$storygame"
game=$(open_game)
click_at "$game" 60 600
answer_box "Error"
# The story goes on: stage 1 is won, its memo fading in to dark grey.
click_at "$game" 120 120
wait_colour "$game" 576 124 265 85 "#111111"
wait_no_colour "$game" 20 20 376 22 "#FF0000"

# A sound server comes where the program looks for one: the next miss, beside stage 2's zone
# (the bottom-left corner) and any picture over the glade, plays with no box.
start_sound "${PULSE_SERVER#unix:}"
before=$(streams_played)
click_at "$game" 520 300
poll "$E2E_TIMEOUT" sound_played_since "$before" || fail "the miss after the server came played nothing"
[ -z "$(find_window Error)" ] || fail "the miss after the server came showed the error box"
close_window "$game"
close_window "$(wait_window "Кавалинки 3")"
expect_ended
stop_desktop
stop_sound
unset PULSE_SERVER PULSE_CLIENTCONFIG

# With a sound server from the start: a miss plays, and no box comes.
start_sound
start_desktop
start_program "$storygame"
game=$(open_game)
before=$(streams_played)
click_at "$game" 60 600
poll "$E2E_TIMEOUT" sound_played_since "$before" || fail "the miss played no sound: $(cat "$SOUND_EVENTS")"
# Stage 1 won after the miss: had the miss brought a box, it would be up by now.
click_at "$game" 120 120
wait_colour "$game" 576 124 265 85 "#111111"
[ -z "$(find_window Error)" ] || fail "a miss with a sound server showed the error box"
close_window "$game"
close_window "$(wait_window "Кавалинки 3")"
expect_ended
echo "PASS: a miss with no sound device tells so in the error box, and plays with a sound server"
