#!/usr/bin/env bash
# Plays Tasks 5, 6 and 7 of spellquiz right on the real program, the other tasks closed with
# their close box, and reads the mark: three tasks solved give "2".
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/spellquiz_lib.sh"

start_desktop
start_program "$1"
main=$(wait_window "Ладушень")
click_at "$main" 160 144

for caption in 1 2 3 Form4; do
  close_window "$(wait_window "$caption")"
done

# Task 5: the words from the shortest to the longest fill the pyramid top down; the last box
# is typed into.
task=$(wait_window 5)
expect_size "$task" 688x453
take_word "$task" 528 24 52 24 272 77 97 49
take_word "$task" 368 24 61 24 240 125 129 49
take_word "$task" 440 24 75 24 208 173 161 49
focus_box "$task" 176 221 193 49
type_word_into_box "$task" 176 221 193 49 "проруб"
click_centre "$task" 312 304 129 41
answer_box "Kavalinki"
wait_gone 5

# Task 6: typed into the three boxes, one in capitals.
task=$(wait_window 6)
expect_size "$task" 688x453
focus_box "$task" 48 253 145 49
type_word_into_box "$task" 48 253 145 49 "сова"
focus_box "$task" 272 253 145 49
type_word_into_box "$task" 272 253 145 49 "СЛИВА"
focus_box "$task" 472 253 145 49
type_word_into_box "$task" 472 253 145 49 "надо"
click_centre "$task" 328 336 129 41
answer_box "Kavalinki"
wait_gone 6

# Task 7: three words clicked in the order of the verse, the last one typed.
task=$(wait_window 7)
expect_size "$task" 688x453
take_word "$task" 184 88 70 27 280 141 201 49
take_word "$task" 312 88 42 27 336 197 201 49
take_word "$task" 24 88 98 27 224 253 201 49
focus_box "$task" 184 309 313 49
type_word_into_box "$task" 184 309 313 49 "стихотворенье"
click_centre "$task" 328 376 129 41
answer_box "Kavalinki"
wait_gone 7

grade=$(wait_window Form8)
expect_size "$grade" 530x332
expect_mark "$grade" 2
close_window "$grade"

main=$(wait_window "Ладушень")
close_window "$main"
expect_ended
echo "PASS: spellquiz Tasks 5, 6 and 7 are solved on the real program and the mark is 2"
