#!/usr/bin/env bash
# spellquiz by ear with a real screen reader: Task 1's pictures found and named by what Orca
# says, put in the order of their words' first sounds, each carried to its cell and the cell
# heard with the picture in it, then the strip read back in order; Task 2's and Task 5's typed
# letters read back whole when their box is come back to, "selected" said once, and a box left
# saying nothing of its selection.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/orca_lib.sh"

program="$1"
start_heard_program "$program"
main=$(wait_window "Ладушень")
wait_heard "ЛАДУШЕНЬ push button"
keys_to "$main" Return
task=$(wait_window 1)
wait_heard "первого звука в слове"

# The last utterance since the mark that names a picture: what comes before " image".
picture_heard() {
  spoken_since_mark | sed -nE 's/^(.*) image\.?$/\1/p' | tail -n 1
}
# A picture heard, or the chain come round to the instruction.
heard_next() { [ -n "$(picture_heard)" ] || heard "Расположи"; }

# The tab chain: the instruction (0), "OK", "Заново", then the pictures (3 to 9). From the
# instruction past the buttons, each Tab heard and the picture's name noted at its place.
key Tab Tab
wait_heard "Заново"
names=()
while :; do
  orca_mark
  key Tab
  poll "$E2E_TIMEOUT" heard_next || fail "Tab brought nothing heard"
  [ -n "$(picture_heard)" ] || break
  names+=("$(picture_heard)")
done
[ "${#names[@]}" -eq 7 ] || fail "heard ${#names[@]} pictures, not 7: ${names[*]}"
at=0
# Tab round the chain to its place.
tab_to() {
  local steps=$((($1 - at + 10) % 10))
  at=$1
  for ((; steps > 0; steps--)); do key Tab; done
}

# The first sound of a word: е, ё, ю, я at its start sound as й and a vowel.
sound_key() {
  local word="$1" first="${1:0:1}"
  case "$first" in е | ё | ю | я) first="й" ;; esac
  printf '%s%s\n' "$first" "${word:1}"
}
mapfile -t order < <(for name in "${names[@]}"; do printf '%s\t%s\n' "$(sound_key "$name")" "$name"; done |
  LC_ALL=C sort | cut -f2)

# Each picture by its place in the chain: Space takes it, its cell's digit carries it there
# and Space lets it go, each step heard.
for cell in 1 2 3 4 5 6 7; do
  name="${order[$((cell - 1))]}"
  for i in "${!names[@]}"; do [ "${names[$i]}" = "$name" ] && place=$((i + 3)); done
  orca_mark
  tab_to "$place"
  wait_heard "$name"
  key space
  wait_heard "взято: $name"
  key "$cell"
  wait_heard "клетка $cell"
  key space
  wait_heard "клетка $cell: $name"
done

# The strip read back: each picture with its cell, in the cells' order.
orca_mark
tab_to 0
wait_heard "Расположи"
for i in "${!names[@]}"; do
  orca_mark
  tab_to $((i + 3))
  wait_heard "${names[$i]}, клетка"
done
for cell in 1 2 3 4 5 6 7; do
  heard_all=$(spoken | grep -c "${order[$((cell - 1))]}, клетка $cell image") || true
  [ "$heard_all" -ge 1 ] || fail "${order[$((cell - 1))]} was not read in cell $cell"
done
echo "Task 1 order: ${order[*]}"
orca_mark
tab_to 1
wait_heard "OK push button"
key space
wait_heard "Все правильно, молодец"
answer_box "Kavalinki"

# Task 2: a letter typed, the box left and come back to: the letter read back, selected.
task=$(wait_window 2)
wait_heard "К ЗА"
type_into_box "$task" 120 61 33 44 о
wait_heard "ЗВ ЗДА"
orca_mark
from=$ORCA_MARK
key shift+Tab
wait_heard "о selected"
selected_once_after "$from"
close_window "$task"

# Task 5: a letter in each of the first two rows, the first come back to and left again.
for caption in 3 Form4; do
  close_window "$(wait_window "$caption")"
done
task=$(wait_window 5)
wait_heard "ОК push button"
key Tab
wait_heard "строка 1"
type_into_box "$task" 272 77 97 49 д
key Tab
wait_heard "строка 2"
type_into_box "$task" 240 125 129 49 з
orca_mark
from=$ORCA_MARK
key shift+Tab
wait_heard "д selected"
selected_once_after "$from"
orca_mark
from=$ORCA_MARK
key Tab
wait_heard "з selected"
selected_once_after "$from"
echo "PASS: spellquiz Task 1 put in order by ear, and typed letters read back, selected once"
