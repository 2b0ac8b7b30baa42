#!/usr/bin/env bash
# Plays the whole row of spellquiz right on the real program with the keyboard alone, to the
# grade screen and its "5": pictures carried to their cells, wrong letters and words taken
# with Space, letters typed, every button pressed with Enter.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/spellquiz_lib.sh"

start_desktop
start_program "$1"
main=$(wait_window "Ладушень")
keys_to "$main" Return

# Task 1: from the instruction to each picture, carried to its cell by the cell's digit.
task=$(wait_window 1)
keys_to "$task" Tab Tab Tab space 7 space Tab space 1 space Tab space 2 space \
  Tab space 3 space Tab space 5 space Tab space 4 space Tab space 6 space Tab Tab Return
answer_box "Kavalinki"
wait_gone 1

# Task 2: the first box has the focus and each letter moves it on; from the last box round
# to "ОК".
task=$(wait_window 2)
boxes=("120 61" "136 141" "136 237" "136 325" "120 421" "432 69" "392 157" "392 245" "392 333"
  "426 429" "688 69" "648 157" "664 245" "704 333" "704 429")
letters=(о е Е е о и и у А и ф в д б д)
for i in "${!boxes[@]}"; do
  set -- ${boxes[$i]}
  poll "$E2E_TIMEOUT" shows_colour "$task" "$1" $(($2 + 5)) 1 34 "$FOCUS_FRAME" ||
    fail "box $((i + 1)) of Task 2 does not take the focus"
  type_word_into_box "$task" "$1" "$2" 33 44 "${letters[$i]}"
done
keys_to "$task" Tab Tab Tab Tab Tab Tab Tab Return
answer_box "Kavalinki"
wait_gone 2

# Task 3: five letters, each moving the focus on, then the word they make.
task=$(wait_window 3)
letters=(О к Ш а Л)
lefts=(64 272 432 584 728)
for i in "${!letters[@]}"; do
  type_word_into_box "$task" "${lefts[$i]}" 141 33 44 "${letters[$i]}"
done
poll "$E2E_TIMEOUT" shows_colour "$task" 32 234 1 34 "$FOCUS_FRAME" || fail "the word's box has no focus"
type_word_into_box "$task" 32 229 193 44 "школа"
keys_to "$task" Tab Return
answer_box "Kavalinki"
wait_gone 3

# Task 4: Tab along a sentence's words, the arrows along a word's letters; Space on a wrong
# letter opens its box, which takes the letter.
task=$(wait_window Form4)
sentences=("Tab Tab Right Right Right Right 168 85 ш" "Tab Tab Tab Right 320 133 з"
  "Tab Right Right Right Right Right 92 181 л" "Tab Tab Right Right Right 184 229 щ"
  "Tab Right 16 277 ч")
for sentence in "${sentences[@]}"; do
  read -r -a step <<< "$sentence"
  n=${#step[@]}
  keys_to "$task" "${step[@]:0:n-3}" space
  wait_colour "$task" $((step[n - 3] + 4)) $((step[n - 2] + 4)) 20 20 "#00FFFF"
  type_word_into_box "$task" "${step[n - 3]}" "${step[n - 2]}" 33 44 "${step[n - 1]}"
done
keys_to "$task" Tab Return
answer_box "Kavalinki"
wait_gone Form4

# Task 5: the words from the shortest; each taken hides and the focus goes round to "ОК", from
# where Shift+Tab finds the next one.
task=$(wait_window 5)
keys_to "$task" Tab Tab Tab Tab Tab Tab Right Right Right space
for box in "272 77 97 49" "240 125 129 49" "208 173 161 49"; do
  set -- $box
  poll "$E2E_TIMEOUT" has_ink "$task" $(($1 + 3)) $(($2 + 3)) $(($3 - 6)) $(($4 - 6)) ||
    fail "no word in the box at $1,$2"
  keys_to "$task" shift+Tab space
done
poll "$E2E_TIMEOUT" has_ink "$task" 179 224 187 43 || fail "no word in the last box"
keys_to "$task" Return
answer_box "Kavalinki"
wait_gone 5

# Task 6: typed in capitals, Tab from box to box.
task=$(wait_window 6)
for box in "48 СОВА" "272 СЛИВА" "472 НАДО"; do
  set -- $box
  poll "$E2E_TIMEOUT" shows_colour "$task" "$1" 258 1 39 "$FOCUS_FRAME" || fail "the box at $1 has no focus"
  type_word_into_box "$task" "$1" 253 145 49 "$2"
  keys_to "$task" Tab
done
keys_to "$task" Return
answer_box "Kavalinki"
wait_gone 6

# Task 7: the words in the order of the verse; each taken hides and the focus goes on.
task=$(wait_window 7)
keys_to "$task" Tab Tab Tab Tab Tab Tab Tab space
for step in "shift+Tab 336 197" "space 224 253" "space 184 309"; do
  set -- $step
  poll "$E2E_TIMEOUT" has_ink "$task" 283 144 195 43 || fail "no word in the first box"
  keys_to "$task" "$1"
  [ "$1" = space ] || keys_to "$task" space
  poll "$E2E_TIMEOUT" has_ink "$task" $(($2 + 3)) $(($3 + 3)) 195 43 || fail "no word in the box at $2,$3"
done
keys_to "$task" Tab Return
answer_box "Kavalinki"
wait_gone 7

grade=$(wait_window Form8)
expect_mark "$grade" 5
close_window "$grade"
main=$(wait_window "Ладушень")
close_window "$main"
expect_ended
echo "PASS: spellquiz plays its whole row by keys alone"
