#!/usr/bin/env bash
# Plays the whole first series of seriesgames on the real program, right answers only,
# and checks each window and message box as it comes.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Centre of a control given as left top width height.
centre() { echo $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

start_desktop
start_program "$1"
menu=$(wait_window "Главное меню")
expect_size "$menu" 442x293
click_at "$menu" $(centre 10 10 202 202)

# Task 1: РО+ЗА, РЫ+БА, ЗА+РЯ, КА+ТОК.
task=$(wait_window "Задание 1")
expect_size "$task" 540x348
for pair in "70 80 200 130" "70 130 200 80" "70 180 200 230" "70 230 200 180"; do
  set -- $pair
  click_at "$task" $(centre "$1" "$2" 101 46)
  click_at "$task" $(centre "$3" "$4" 101 46)
done
click_at "$task" $(centre 370 300 121 31)
answer_box "Information"
wait_gone "Задание 1"

# Task 2: ПОМИДОР, КУКЛА, ШКОЛА, letter by letter (left, width of each label; tops 90/150/210).
task=$(wait_window "Задание 2")
expect_size "$task" 536x348
for letter in "100 27 90" "40 29 90" "190 31 90" "130 27 90" "70 26 90" "225 29 90" "160 25 90" \
  "70 23 150" "130 23 150" "160 23 150" "100 26 150" "190 27 150" \
  "100 37 210" "170 23 210" "70 29 210" "140 26 210" "200 27 210"; do
  set -- $letter
  click_at "$task" $(centre "$1" "$3" "$2" 44)
done
click_at "$task" $(centre 350 300 121 31)
answer_box "Information"
wait_gone "Задание 2"

# Task 3: РА+МА, МЯ+СО, ШИ+НА, ЗА+ВОД, КНИ+ГА off the tree.
task=$(wait_window "Задание 3")
expect_size "$task" 536x348
for syllable in "151 73 28" "63 240 32" "140 110 34" "227 230 31" "180 140 30" "110 257 29" \
  "100 160 29" "180 190 45" "93 204 42" "210 257 27"; do
  set -- $syllable
  click_at "$task" $(centre "$1" "$2" "$3" 24)
done
click_at "$task" $(centre 370 300 121 31)
answer_box "Information"
wait_gone "Задание 3"

# Task 4 is closed with its close box; the score screen follows.
task=$(wait_window "Задание 4")
close_window "$task"
score=$(wait_window "Ваши баллы")
expect_size "$score" 307x235
click_at "$score" $(centre 48 198 75 25)
wait_gone "Ваши баллы"

menu=$(wait_window "Главное меню")
click_at "$menu" $(centre 50 230 121 41)
expect_ended
echo "PASS: seriesgames plays its first series"
