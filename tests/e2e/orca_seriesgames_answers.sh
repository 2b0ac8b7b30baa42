#!/usr/bin/env bash
# seriesgames' answers with a real screen reader: Task 5's items heard as radio buttons with
# their state, after their group's name said once, the marked one when its group takes the
# focus again; Task 6's typed answers read back whole when their box is come back to, with
# "selected" once, and a box left saying nothing of its selection.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/orca_lib.sh"

program="$1"

# The group's name is said with the group, not again with its item: in what Orca said after
# the group's utterance, the first n, up to the mark.
group_named_once_after() {
  local said
  said=$(spoken_after "$1")
  if grep -qF "$2" <<< "$said"; then
    fail "the group's name '$2' was said again with its item:$(printf '\n  %s' "$said")"
  fi
}

start_heard_program "$program"
menu=$(wait_window "Главное меню")
wait_heard "фонематического слуха push button"
keys_to "$menu" Tab Return

task=$(wait_window "Задание 5")
wait_heard "Готово ! push button"
# Past the two memos to the first group: its first item, not marked.
key Tab Tab
wait_heard "а) НЕПОСЛУШНЫЙ"
orca_mark
key Tab
wait_heard "1. ЛЫЖНИК panel"
from=$ORCA_MARK
wait_heard "а) НЕПОСЛУШНЫЙ"
wait_heard "not selected radio button"
group_named_once_after "$from" "1. ЛЫЖНИК"
# Down marks the first item, where the focus is; Down again the second, heard with its state.
key Down
wait_heard "а) НЕПОСЛУШНЫЙ выбрано"
key Down
wait_heard "б) ОЗОРНАЯ"
wait_heard "selected radio button"
# Space on it says it again; away and back, the group says its marked item.
key space
wait_heard "б) ОЗОРНАЯ выбрано"
key Tab
wait_heard "2. УЧЕНИК panel"
orca_mark
key shift+Tab
wait_heard "1. ЛЫЖНИК panel"
from=$ORCA_MARK
wait_heard "б) ОЗОРНАЯ"
wait_heard "selected radio button"
group_named_once_after "$from" "1. ЛЫЖНИК"
close_window "$task"

task=$(wait_window "Задание 6")
wait_heard "ДЕСЯТЬ, РЕЗЕДА, ВОДА text"
type_text "дерево"
key Tab
wait_heard "БАНАН, РАБОТА, БАНКА text"
type_text "барабан"
orca_mark
from=$ORCA_MARK
key shift+Tab
wait_heard "дерево selected"
selected_once_after "$from"
orca_mark
from=$ORCA_MARK
key Tab
wait_heard "барабан selected"
selected_once_after "$from"
# What the child selects is still heard: a letter taken off the selection.
key shift+Left
wait_heard "unselected"
echo "PASS: seriesgames' radio items heard with their state, their group named once; typed answers read back whole, selected once"
