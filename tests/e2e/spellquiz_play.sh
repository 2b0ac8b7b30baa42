#!/usr/bin/env bash
# Runs the row of spellquiz on the real program: Task 2 solved by typing, every other task
# closed with its close box, then the grade screen.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_desktop
start_program "$1"
main=$(wait_window "Ладушень")
click_at "$main" 160 144

close_window "$(wait_window 1)"

task=$(wait_window 2)
expect_size "$task" 792x573
# The first box has the focus; each letter moves it on to the next box. The boxes' corners:
boxes=("120 61" "136 141" "136 237" "136 325" "120 421" "432 69" "392 157" "392 245" "392 333"
  "426 429" "688 69" "648 157" "664 245" "704 333" "704 429")
letters=(о е Е е о и и у А и ф в д б д)
for i in "${!boxes[@]}"; do
  set -- ${boxes[$i]}
  type_into_box "$task" "$1" "$2" 33 44 "${letters[$i]}"
done
click_at "$task" $((408 + 44)) $((504 + 16))
expect_dialog "$(wait_window "Kavalinki")"
answer_box "Kavalinki"
wait_gone 2

for caption in 3 Form4 5 6 7; do
  close_window "$(wait_window "$caption")"
done
grade=$(wait_window Form8)
expect_size "$grade" 530x332
close_window "$grade"

main=$(wait_window "Ладушень")
close_window "$main"
expect_ended
echo "PASS: spellquiz runs its row and Task 2 is solved by typing"
