#!/usr/bin/env bash
# spellquiz with a real screen reader: the start window announced, Task 2 played by keys with
# each box heard by its word, the praise box read, and the grade screen's mark spoken.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/orca_lib.sh"

program="$1"
start_heard_program "$program"
wait_window "Ладушень" > /dev/null
wait_heard "Ладушень"

# The picture button has the focus: Enter starts the row.
key Return
close_window "$(wait_window 1)"

task=$(wait_window 2)
wait_heard "2"
# Each box is heard by its word when it takes the focus; each letter moves the focus on.
words=("К ЗА" "ЗВ ЗДА" "ЗМ Я" "ЦВ ТЫ" "С ВА" "МЫШ" "Ж РАФ" "Щ КА" "Ч ЙНИК" "МАШ НА" "ШКА" "О ЦА"
  "ЛО КА" "ГОЛУ Ь" "ЗАВО")
boxes=("120 61" "136 141" "136 237" "136 325" "120 421" "432 69" "392 157" "392 245" "392 333"
  "426 429" "688 69" "648 157" "664 245" "704 333" "704 429")
letters=(о е Е е о и и у А и ф в д б д)
wait_heard "${words[0]}"
for i in "${!boxes[@]}"; do
  set -- ${boxes[$i]}
  type_into_box "$task" "$1" "$2" 33 44 "${letters[$i]}"
  [ "$i" -eq 14 ] || wait_heard "${words[$((i + 1))]}"
done
# Back through the boxes to "ОК", which stands between the fifth and the sixth in the tab order.
for i in 13 12 11 10 9 8 7 6 5; do
  key shift+Tab
  wait_heard "${words[$i]}"
done
key shift+Tab
wait_heard "ОК"
key space
wait_heard "Все правильно, молодец"
answer_box "Kavalinki"

for caption in 3 Form4 5 6 7; do
  close_window "$(wait_window "$caption")"
done
wait_window Form8 > /dev/null
# One task of seven solved: the mark 1.
wait_heard "Твоя оценка 1"
echo "PASS: spellquiz heard through Orca: the start window, Task 2 by keys and the mark"
