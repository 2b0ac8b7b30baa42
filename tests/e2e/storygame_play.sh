#!/usr/bin/env bash
# Plays the story of storygame to the end on the real program under a window manager.
# The click points lie well inside each stage's zone whatever the frame's size.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_desktop
start_program "$1"
main=$(wait_window "Кавалинки 3")
click_at "$main" $((24 + 112)) $((44 + 114))

game=$(wait_window "Бурундей")
expect_size "$game" 841x661
# A miss first: the sound plays and nothing else happens (no box).
click_at "$game" 60 600
sleep 0.5
if xdotool search --onlyvisible --name "^Error\$" > /dev/null 2>&1; then fail "a miss showed an error box"; fi

for point in "120 120" "120 560" "300 350" "440 170"; do
  set -- $point
  click_at "$game" "$1" "$2"
  sleep 2.5 # the fade and the heading flash take 1.2 s; a click meanwhile is ignored
done
click_at "$game" 420 560
answer_box "storygame"
close_window "$game"
wait_gone "Бурундей"

main=$(wait_window "Кавалинки 3")
close_window "$main"
expect_ended
echo "PASS: storygame plays its story to the end"
