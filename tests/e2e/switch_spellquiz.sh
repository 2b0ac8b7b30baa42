#!/usr/bin/env bash
# Plays spellquiz's Tasks 1, 2 and 4 with two switches (--step) on the real program, each to its
# praise: Space moves the highlight on, Enter chooses, and there is no other input but the close
# box of Task 3. Task 1's pictures are carried through the strip's cells by the highlight; Task
# 2's letters are typed through the letter board; Task 4's sentences open their words, a word
# its letters, and a wrong letter chosen opens its box, typed into through the board.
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
close_window "$(wait_window 3)"

# Task 4: each sentence, its wrong word and its wrong letter by a point of theirs, then the
# right letter through the board and "готово".
task=$(wait_window Form4)
poll "$E2E_TIMEOUT" highlight_shown "$task" || fail "Task 4 shows no highlight"
for fix in "30 106 150 106 177 106 ш" "30 154 330 154 329 154 з" "30 202 50 202 101 202 л" \
  "30 250 160 250 195 250 щ" "30 298 100 298 25 298 ч"; do
  read -r sx sy wx wy lx ly letter <<< "$fix"
  step_to "$task" "$sx" "$sy"
  step_to "$task" "$wx" "$wy"
  step_to "$task" "$lx" "$ly"
  poll "$E2E_TIMEOUT" shows_colour "$task" "$((lx - 4))" "$((ly - 4))" 1 1 "#00FFFF" ||
    fail "no box opened at $lx,$ly"
  press Return
  BOARD_ROW=0
  board_letter "$task" "$letter"
  board_key "$task" 4 2 # "готово"
done
step_to "$task" 400 348
answer_box_by_switch "Kavalinki" Return
wait_gone Form4
echo "PASS: spellquiz Tasks 1, 2 and 4 with two switches, typed through the letter board"
