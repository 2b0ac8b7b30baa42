#!/usr/bin/env bash
# seriesgames with a real screen reader and the keyboard alone: the menu announced, Task 1 built
# with each syllable and each word heard, and the score screen's whole sentence with its mark,
# once as it opens and again when Tab reaches the sentence.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/orca_lib.sh"

program="$1"
start_heard_program "$program"
menu=$(wait_window "Главное меню")
wait_heard "Главное меню"
keys_to "$menu" Return

task=$(wait_window "Задание 1")
wait_heard "Задание 1"
# To the first syllable; chosen, it says so; the pair heard as the word it builds.
key Tab Tab
wait_heard "РО"
key space
wait_heard "РО выбрано"
key Right
wait_heard "БА"
key Down
wait_heard "ЗА"
key space
wait_heard "РОЗА"
key Tab Tab Tab Tab space Tab Tab Tab space
wait_heard "РЫБА"
key shift+Tab shift+Tab space Tab Tab Tab space
wait_heard "ЗАРЯ"
key shift+Tab shift+Tab space Tab space
wait_heard "КАТОК"
key Tab Return
wait_heard "Без ошибок"
answer_box "Information"
wait_gone "Задание 1"

for caption in "Задание 2" "Задание 3" "Задание 4"; do
  close_window "$(wait_window "$caption")"
done
wait_window "Ваши баллы" > /dev/null
wait_heard "Ваши баллы frame"
from=$ORCA_MARK
wait_heard "ОК push button"
# The sentence with its mark, once as the window opens, and again when Tab reaches it.
sentence="Ты допустил 0 ошибок и получил 5 баллов"
heard=$(spoken_after "$from" | grep -cF "$sentence") || true
[ "$heard" -eq 1 ] || fail "the score was said $heard times as its window opened:$(printf '\n  %s' "$(spoken_after "$from")")"
key Tab
wait_heard "$sentence"
echo "PASS: seriesgames heard through Orca: the menu, Task 1 by keys and the score, whole with its mark"
