#!/usr/bin/env bash
# spellquiz's Task 4 by ear with a real screen reader: Tab goes through each sentence word by
# word, each word heard whole and no wrong letter a stop of its own. Then the task is played by
# ear alone: a word heard that is not the right one is walked letter by letter with the arrows,
# the letter heard that differs from the right spelling is opened with Space and corrected.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/orca_lib.sh"

program="$1"
start_heard_program "$program"
main=$(wait_window "Ладушень")
wait_heard "ЛАДУШЕНЬ push button"
keys_to "$main" Return
for caption in 1 2 3; do
  close_window "$(wait_window "$caption")"
done
task=$(wait_window Form4)
wait_heard "Исправь ошибки"

# What the last key made Orca say: its last utterance since the mark but the key's own echo
# ("tab "), without the period, the role or the word "notification" Orca adds.
said() {
  spoken_since_mark | grep -vE '^[a-z ]+ $' | tail -n 1 |
    sed -E 's/\.$//; s/^notification //; s/ (label|push button)$//'
}
heard_something() { [ -n "$(said)" ]; }
# Presses a key and prints what it made Orca say.
say_after() {
  orca_mark
  key "$1"
  poll "$E2E_TIMEOUT" heard_something || fail "$1 brought nothing heard"
  said
}

# Every stop of the sentences, from the instruction to the first button.
stops=()
for ((i = 0; i < 18; i++)); do
  stops+=("$(say_after Tab)")
done
# A sentence is heard whole as Tab comes to it, then each word after; Orca drops the period
# that ends the last.
expected=("Саша спесила в школу." спесила в школу "Железная лопата жаржавела." лопата
  жаржавела "Рыборов ловит рыбу." ловит рыбу "Щеткой чичу я щенка." чичу я щенка
  "Щистильщик чистит сапоги." чистит сапоги ОК)
[ "${stops[*]}" = "${expected[*]}" ] || fail "Tab's stops were: $(printf '[%s] ' "${stops[@]}")"
echo "Tab's stops: $(printf '[%s] ' "${stops[@]}")"

# Played by ear: from the instruction to each sentence in turn, a word at a time; the word
# that is not the right one walked by letter, and the letter heard wrong opened and corrected.
right=("Саша спешила в школу." "Железная лопата заржавела." "Рыболов ловит рыбу."
  "Щеткой чищу я щенка." "Чистильщик чистит сапоги.")
orca_mark
key Tab Tab
wait_heard "Исправь ошибки"
box_heard() { spoken_since_mark | grep -qE ' text\.?$'; }
for sentence in "${right[@]}"; do
  read -r -a words <<< "${sentence%.}"
  heard_word=$(say_after Tab)
  heard_word=${heard_word%% *}
  w=0
  while [ "$heard_word" = "${words[$w]}" ]; do
    w=$((w + 1))
    [ "$w" -lt "${#words[@]}" ] || fail "no wrong word heard in '$sentence'"
    heard_word=$(say_after Tab)
  done
  l=0
  letter=$(say_after Right)
  while [ "$letter" = "${words[$w]:$l:1}" ]; do
    l=$((l + 1))
    [ "$l" -lt "${#heard_word}" ] || fail "no wrong letter heard in '$heard_word'"
    letter=$(say_after Right)
  done
  echo "heard '$heard_word', its letter $((l + 1)) '$letter' for '${words[$w]:$l:1}'"
  orca_mark
  key space
  poll "$E2E_TIMEOUT" box_heard || fail "no box heard after Space on '$letter'"
  type_text "${words[$w]:$l:1}"
done
orca_mark
key Tab
wait_heard "ОК push button"
key space
wait_heard "Все правильно, молодец"
answer_box "Kavalinki"
echo "PASS: Task 4's stops are its words, and it was played by ear to its praise"
