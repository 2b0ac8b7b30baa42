#!/usr/bin/env bash
# Plays spellquiz's first two tasks with two switches (--step) on the real program, each to its
# praise: Space moves the highlight on, Enter chooses, and there is no other input. Task 1's
# pictures are carried through the strip's cells by the highlight; Task 2's letters are typed
# through the letter board.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/switch_lib.sh"

start_desktop
start_program "$1" --step
main=$(wait_window "Ладушень")
poll "$E2E_TIMEOUT" highlight_shown "$main" || fail "the main window shows no highlight"
press Return

# Task 1: from the instruction to each picture in turn; a picture chosen is picked up, and the
# highlight carries it along the cells from the first, to the one it belongs in.
task=$(wait_window 1)
poll "$E2E_TIMEOUT" highlight_shown "$task" || fail "Task 1 shows no highlight"
steps "$task" 3
for cell in 7 1 2 3 5 4 6; do
  [ "$cell" -eq 7 ] || steps "$task" 1
  press Return
  steps "$task" "$cell"
  press Return
done
steps "$task" 2
press Return
answer_box_by_switch "Kavalinki" Return
wait_gone 1

# Task 2: the first box has the focus; chosen, it opens the board, which goes along to the next
# box with each letter.
task=$(wait_window 2)
poll "$E2E_TIMEOUT" highlight_shown "$task" || fail "Task 2 shows no highlight"
press Return
poll "$E2E_TIMEOUT" highlight_moved "$task" "" || fail "no board"
for letter in о е Е е о и и у А и ф в д б д; do
  board_letter "$task" "$letter"
done
board_key "$task" 4 2 # "готово"
step_to "$task" 452 520
answer_box_by_switch "Kavalinki" Return
wait_gone 2
echo "PASS: spellquiz Tasks 1 and 2 with two switches, Task 2 typed through the letter board"
