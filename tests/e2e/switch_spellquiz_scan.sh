#!/usr/bin/env bash
# Plays spellquiz's Task 1 with one switch (--scan at a second a step) on the real program, to its
# praise: a picture is chosen as the highlight reaches it, the highlight then carries it along the
# strip's cells, and it is let go as it comes to its own. Every press is Space, and there is no
# other input.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/switch_lib.sh"

start_desktop
start_program "$1" --scan --scan-interval=1
main=$(wait_window "Ладушень")
poll "$E2E_TIMEOUT" highlight_shown "$main" || fail "the main window shows no highlight"
press space

task=$(wait_window 1)
# Each picture's centre, then the centre of the cell it belongs in, in the order Tab meets them.
for move in "578 178 650" "50 162 50" "146 250 150" "410 170 250" "266 154 450" "466 282 350" \
  "290 266 550"; do
  set -- $move
  choose_at "$task" "$1" "$2"
  choose_at "$task" "$3" 402
  poll "$E2E_TIMEOUT" highlight_on "$task" "$3" 402 || fail "the picture from $1,$2 is not let go at $3"
done
choose_at "$task" 356 472
answer_box_by_switch "Kavalinki" space
wait_gone 1
echo "PASS: spellquiz Task 1 with one switch"
