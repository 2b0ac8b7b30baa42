#!/usr/bin/env bash
# Plays both series of seriesgames on the real program from the menu to the score screen:
# the first with right answers only, the second with a known number of mistakes. Each step
# waits for its effect on the screen; the score screen's sentence is read back through the
# clipboard.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Letters are counted as characters, not bytes.
export LC_ALL=C.UTF-8

# Centre of a control given as left top width height.
centre() { echo $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

region_sum() {
  region_pixels "$@" | md5sum
}

region_differs() {
  local before="$1"
  shift
  [ "$(region_sum "$@")" != "$before" ]
}

# Runs a step (a click, a key) and waits until a client-area rectangle of the window changes.
watch() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" before
  shift 5
  before=$(region_sum "$id" "$x" "$y" "$w" "$h")
  "$@"
  poll "$E2E_TIMEOUT" region_differs "$before" "$id" "$x" "$y" "$w" "$h" ||
    fail "'$*' changes nothing in ${w}x$h+$x+$y of window $id"
}

# Types a word into the focused box letter by letter, reading the box back after each one;
# a letter lost on the way (see type_into_box) is typed again, but only while the box still
# reads as before it.
type_word() {
  local word="$1" typed="" letter i try
  for ((i = 0; i < ${#word}; i++)); do
    letter=${word:i:1}
    for try in 1 2 3 4 5; do
      xdotool type --delay 200 "$letter"
      if poll "$E2E_LETTER_TIMEOUT" text_is "$typed$letter"; then
        [ "$try" -eq 1 ] || echo "note: '$letter' took $try tries" >&2
        break
      fi
      text_is "$typed" || fail "the box reads '$(copied_text)' while '$typed$letter' was typed"
      [ "$try" -lt 5 ] || fail "'$letter' of '$word' does not show"
    done
    typed+=$letter
  done
}

# Clicks into a box and checks what it holds, so that no late letter goes unseen.
expect_box() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" text="$6"
  focus_box "$id" "$x" "$y" "$w" "$h"
  poll "$E2E_TIMEOUT" text_is "$text" || fail "the box at $x,$y reads '$(copied_text)', not '$text'"
}

# The score screen: its sentence, then "ОК" back to the menu.
score_screen() {
  local sentence="$1" score
  score=$(wait_window "Ваши баллы")
  expect_size "$score" 307x235
  key Tab # from "ОК" to the sentence
  poll "$E2E_TIMEOUT" text_is "$sentence" || fail "the score screen reads '$(copied_text)', not '$sentence'"
  click_at "$score" $(centre 48 198 75 25)
  wait_gone "Ваши баллы"
}

start_desktop
start_program "$1"

# ---- The first series, every answer right.
menu=$(wait_window "Главное меню")
expect_size "$menu" 442x293
click_at "$menu" $(centre 10 10 202 202)

# Task 1: РО+ЗА, РЫ+БА, ЗА+РЯ, КА+ТОК; a left syllable turns red, the pair makes a word.
task=$(wait_window "Задание 1")
expect_size "$task" 540x348
row=0
for pair in "70 80 200 130" "70 130 200 80" "70 180 200 230" "70 230 200 180"; do
  set -- $pair
  click_at "$task" $(centre "$1" "$2" 101 46)
  wait_colour "$task" "$1" "$2" 101 46 "#FF0000"
  watch "$task" 380 $((80 + 50 * row)) 150 45 click_at "$task" $(centre "$3" "$4" 101 46)
  row=$((row + 1))
done
click_at "$task" $(centre 370 300 121 31)
answer_box "Information"
wait_gone "Задание 1"

# Task 2: ПОМИДОР, КУКЛА, ШКОЛА, letter by letter (left, width, top of each letter); each
# letter goes to the word on its line.
task=$(wait_window "Задание 2")
expect_size "$task" 536x348
for letter in "100 27 90" "40 29 90" "190 31 90" "130 27 90" "70 26 90" "225 29 90" "160 25 90" \
  "70 23 150" "130 23 150" "160 23 150" "100 26 150" "190 27 150" \
  "100 37 210" "170 23 210" "70 29 210" "140 26 210" "200 27 210"; do
  set -- $letter
  watch "$task" 300 "$3" 210 42 click_at "$task" $(centre "$1" "$3" "$2" 44)
done
click_at "$task" $(centre 350 300 121 31)
answer_box "Information"
wait_gone "Задание 2"

# Task 3: РА+МА, МЯ+СО, ШИ+НА, ЗА+ВОД, КНИ+ГА off the tree, two syllables to a row.
task=$(wait_window "Задание 3")
expect_size "$task" 536x348
i=0
for syllable in "151 73 28" "63 240 32" "140 110 34" "227 230 31" "180 140 30" "110 257 29" \
  "100 160 29" "180 190 45" "93 204 42" "210 257 27"; do
  set -- $syllable
  watch "$task" 360 $((80 + 40 * (i / 2))) 160 36 click_at "$task" $(centre "$1" "$2" "$3" 24)
  i=$((i + 1))
done
click_at "$task" $(centre 370 300 121 31)
answer_box "Information"
wait_gone "Задание 3"

# Task 4 by keyboard: "Готово !" has the focus; Tab past the two memos to the groups, the
# arrows to the letter: 1 б), 2 в), 3 a).
task=$(wait_window "Задание 4")
expect_size "$task" 536x348
watch "$task" 10 230 61 105 key Tab Tab Tab
watch "$task" 10 230 61 105 key Down
watch "$task" 10 230 61 105 key Down
watch "$task" 90 230 61 105 key Tab
watch "$task" 90 230 61 105 key Up
watch "$task" 170 230 61 105 key Tab
watch "$task" 170 230 61 105 key Down
click_at "$task" $(centre 350 300 121 31)
answer_box "Information"
wait_gone "Задание 4"

score_screen "Ты допустил 0 ошибок и получил"

# ---- The second series: 2 + 0 + 1 + 1 mistakes.
menu=$(wait_window "Главное меню")
click_at "$menu" $(centre 230 10 202 202)

# Task 5 by mouse: б) in every group, two of them wrong.
task=$(wait_window "Задание 5")
expect_size "$task" 536x348
for left in 30 110 190; do
  watch "$task" "$left" 210 61 105 click_at "$task" $((left + 16)) $((210 + 65))
done
click_at "$task" $(centre 350 300 121 31)
answer_box "Error"
wait_gone "Задание 5"

# Task 6: both charades right, one in small letters, one in capitals.
task=$(wait_window "Задание 6")
expect_size "$task" 536x348
type_word "дерево" # the focus starts in the first box
key Tab
type_word "БАРАБАН"
expect_box "$task" 360 110 161 40 "дерево"
expect_box "$task" 360 200 161 40 "БАРАБАН"
click_at "$task" $(centre 350 300 121 31)
answer_box "Information"
wait_gone "Задание 6"

# Task 7: the second rebus wrong.
task=$(wait_window "Задание 7")
expect_size "$task" 493x290
type_word "семья"
focus_box "$task" 250 150 161 40
type_word "стол"
expect_box "$task" 220 80 161 40 "семья"
expect_box "$task" 250 150 161 40 "стол"
click_at "$task" $(centre 320 240 121 31)
answer_box "Error"
wait_gone "Задание 7"

# Task 8: ДЕТИ ВИДЕЛИ БЕЛКУ В ЛЕСУ, a good sentence but not the one asked for.
task=$(wait_window "Задание 8")
expect_size "$task" 536x303
for word in "60 85" "380 131" "160 101" "20 21" "280 85"; do
  set -- $word
  watch "$task" 10 170 521 51 click_at "$task" $(centre "$1" 100 "$2" 36)
done
click_at "$task" $(centre 350 260 121 31)
answer_box "Error"
wait_gone "Задание 8"

score_screen "Ты допустил 4 ошибки и получил"

menu=$(wait_window "Главное меню")
click_at "$menu" $(centre 50 230 121 41)
expect_ended
echo "PASS: seriesgames plays both series to the score screen"
