#!/usr/bin/env bash
# Plays the whole row of spellquiz right on the real program (drags, clicks and typed Cyrillic)
# and reads "5" on the grade screen; then runs the row again, where every window comes back as
# it was left, with one task answered wrong, and reads the mark for six solved tasks, "4".
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/spellquiz_lib.sh"

start_desktop
start_program "$1"
main=$(wait_window "Ладушень")
click_at "$main" 160 144

# Task 1: each picture into its cell of the strip (top 352, cells 100 px wide), by the
# alphabet: drum, beetle, hedgehogs, cat, knives, aeroplane, brush. Each picture's corner, and a
# point of it that no other picture covers, which then shows the bare window:
task=$(wait_window 1)
expect_size "$task" 701x494
cell=0
for picture in "0 112 20 130" "96 200 150 290" "360 120 400 140" "416 232 500 320" \
  "216 104 230 110" "240 216 300 300" "528 128 600 140"; do
  read -r left top free_x free_y <<< "$picture"
  drag_picture "$task" $((left + 50)) $((top + 50)) $((cell * 100 + 50)) 412 "$free_x" "$free_y"
  cell=$((cell + 1))
done
click_centre "$task" 312 456 89 33
answer_box "Kavalinki"
wait_gone 1

# Task 2: the first box has the focus; each letter moves it on to the next box.
task=$(wait_window 2)
expect_size "$task" 792x573
boxes=("120 61" "136 141" "136 237" "136 325" "120 421" "432 69" "392 157" "392 245" "392 333"
  "426 429" "688 69" "648 157" "664 245" "704 333" "704 429")
letters=(о е Е е о и и у А и ф в д б д)
for i in "${!boxes[@]}"; do
  set -- ${boxes[$i]}
  type_into_box "$task" "$1" "$2" 33 44 "${letters[$i]}"
done
click_centre "$task" 408 504 89 33
answer_box "Kavalinki"
wait_gone 2

# Task 3: five letters, each moving the focus on, then the word they make.
task=$(wait_window 3)
expect_size "$task" 792x573
letters=(О к Ш а Л)
lefts=(64 272 432 584 728)
for i in "${!letters[@]}"; do
  type_into_box "$task" "${lefts[$i]}" 141 33 44 "${letters[$i]}"
done
type_word_into_box "$task" 32 229 193 44 "школа"
click_centre "$task" 384 312 129 41
answer_box "Kavalinki"
wait_gone 3

# Task 4: each wrong letter clicked opens an aqua box over it, which takes the right letter.
task=$(wait_window Form4)
expect_size "$task" 688x429
sentences=("168 88 168 85 ш" "320 136 320 133 з" "92 184 92 181 л" "186 232 184 229 щ" "16 280 16 277 ч")
for sentence in "${sentences[@]}"; do
  set -- $sentence
  click_centre "$task" "$1" "$2" 19 36
  wait_colour "$task" $(($3 + 4)) $(($4 + 4)) 20 20 "#00FFFF"
  type_into_box "$task" "$3" "$4" 33 44 "$5"
done
click_centre "$task" 336 328 129 41
answer_box "Kavalinki"
wait_gone Form4

# Task 5: the words from the shortest to the longest fill the pyramid top down.
task=$(wait_window 5)
take_word "$task" 528 24 52 24 272 77 97 49
take_word "$task" 368 24 61 24 240 125 129 49
take_word "$task" 440 24 75 24 208 173 161 49
take_word "$task" 272 24 84 24 176 221 193 49
click_centre "$task" 312 304 129 41
answer_box "Kavalinki"
wait_gone 5

# Task 6: typed in capitals.
task=$(wait_window 6)
for box in "48 СОВА" "272 СЛИВА" "472 НАДО"; do
  set -- $box
  focus_box "$task" "$1" 253 145 49
  type_word_into_box "$task" "$1" 253 145 49 "$2"
done
click_centre "$task" 328 336 129 41
answer_box "Kavalinki"
wait_gone 6

# Task 7: the words in the order of the verse.
task=$(wait_window 7)
take_word "$task" 184 88 70 27 280 141 201 49
take_word "$task" 312 88 42 27 336 197 201 49
take_word "$task" 24 88 98 27 224 253 201 49
take_word "$task" 408 88 182 27 184 309 313 49
click_centre "$task" 328 376 129 41
answer_box "Kavalinki"
wait_gone 7

grade=$(wait_window Form8)
expect_size "$grade" 530x332
expect_mark "$grade" 5
close_window "$grade"

# The second row: every task still holds its right answer, so "ОК" at once counts it again,
# but Task 6 gets a letter too many.
main=$(wait_window "Ладушень")
click_at "$main" 160 144
task=$(wait_window 1)
click_centre "$task" 312 456 89 33
answer_box "Kavalinki"
wait_gone 1
for caption in 2 3 Form4 5; do
  task=$(wait_window "$caption")
  case $caption in
    2) click_centre "$task" 408 504 89 33 ;;
    3) click_centre "$task" 384 312 129 41 ;;
    Form4) click_centre "$task" 336 328 129 41 ;;
    5) click_centre "$task" 312 304 129 41 ;;
  esac
  answer_box "Kavalinki"
  wait_gone "$caption"
done
task=$(wait_window 6)
focus_box "$task" 472 253 145 49
key End
type_word_into_box "$task" 472 253 145 49 "Ы"
click_centre "$task" 328 336 129 41
answer_box "Kavalinki"
wait_gone 6
task=$(wait_window 7)
click_centre "$task" 328 376 129 41
answer_box "Kavalinki"
wait_gone 7

grade=$(wait_window Form8)
expect_mark "$grade" 4
close_window "$grade"

main=$(wait_window "Ладушень")
close_window "$main"
expect_ended
echo "PASS: spellquiz's whole row solved gives 5; the second row with Task 6 wrong gives 4"
