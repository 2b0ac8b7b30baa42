#!/usr/bin/env bash
# Plays Task 1 of seriesgames and its score screen on the real program with the keyboard
# alone: no mouse event from the start to the end.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

export LC_ALL=C.UTF-8

start_desktop
start_program "$1"

menu=$(wait_window "Главное меню")
# The first picture button has the focus.
keys_to "$menu" Return

# РО+ЗА with the arrows, then РЫ+БА, ЗА+РЯ and КА+ТОК along the Tab chain; a syllable used hides
# and the focus goes on to the next one.
task=$(wait_window "Задание 1")
keys_to "$task" Tab Tab space Right Down space \
  Tab Tab Tab Tab space Tab Tab Tab space \
  shift+Tab shift+Tab space Tab Tab Tab space \
  shift+Tab shift+Tab space Tab space
for row in 0 1 2 3; do
  poll "$E2E_TIMEOUT" has_ink "$task" 380 $((80 + 50 * row)) 150 45 || fail "no word built in row $row"
done
keys_to "$task" Tab Return
answer_box "Information"
wait_gone "Задание 1"

for caption in "Задание 2" "Задание 3" "Задание 4"; do
  close_window "$(wait_window "$caption")"
done

score=$(wait_window "Ваши баллы")
keys_to "$score" Tab # from "ОК" to the sentence
poll "$E2E_TIMEOUT" text_is "Ты допустил 0 ошибок и получил" ||
  fail "the score screen reads '$(copied_text)'"
keys_to "$score" Tab Return
wait_gone "Ваши баллы"

# Back in the menu, its first button has the focus again; "ВЫХОД" ends the program.
menu=$(wait_window "Главное меню")
keys_to "$menu" Tab Tab Return
expect_ended
echo "PASS: seriesgames Task 1 and the score screen by keys alone"
