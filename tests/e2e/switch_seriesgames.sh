#!/usr/bin/env bash
# Plays Task 1 of seriesgames with one switch (--scan at a second a step) on the real program,
# from the menu to its praise: every press is Space, made while the highlight stands on what is
# wanted, and no other input.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/switch_lib.sh"

start_desktop
start_program "$1" --scan --scan-interval=1

menu=$(wait_window "Главное меню")
choose_at "$menu" 111 111

# РО+ЗА, РЫ+БА, ЗА+РЯ, КА+ТОК: a left syllable turns red, the pair makes the row's word.
task=$(wait_window "Задание 1")
row=0
for pair in "70 80 200 130" "70 130 200 80" "70 180 200 230" "70 230 200 180"; do
  set -- $pair
  choose_at "$task" $(($1 + 50)) $(($2 + 23))
  wait_colour "$task" "$1" "$2" 101 46 "#FF0000"
  choose_at "$task" $(($3 + 50)) $(($4 + 23))
  poll "$E2E_TIMEOUT" has_ink "$task" 380 $((80 + 50 * row)) 150 45 || fail "no word built in row $row"
  row=$((row + 1))
done
choose_at "$task" 430 315
answer_box_by_switch "Information" space
wait_gone "Задание 1"
wait_window "Задание 2" > /dev/null
echo "PASS: seriesgames Task 1 with one switch"
