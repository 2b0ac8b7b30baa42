#!/usr/bin/env bash
# seriesgames' built answers by ear with a real screen reader and the keyboard alone: Task 2's
# words, Task 3's words off the fir tree and Task 8's sentence, each piece found along the Tab
# chain by what Orca says of it and taken with Space, the word or sentence so far heard whole
# after each; the words or the sentence read back by Tab before the check, and the praise heard.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/orca_lib.sh"

# The name of the last focus Orca read since the mark: a label's or a button's.
focus_heard() {
  spoken_since_mark | sed -nE 's/^(.*[^ ]) +(label|push button)\.$/\1/p' | tail -n 1
}
focus_was_heard() { [ -n "$(focus_heard)" ]; }

# Whether the text built so far was heard whole since the mark: told beside the focus that
# moved on ("notification ПОМ. И, ряд 1."), or as the focus where the focus is the word (a
# sentence's label ends in a blank, which Orca says with it).
built_heard() {
  spoken_since_mark | awk -v built="$1" '
    { gsub(/  +/, " ") }
    $0 == "notification " built "." || index($0, "notification " built ". ") == 1 ||
    $0 == built " label." { found = 1 }
    END { exit !found }'
}

# The focus as Orca last named it.
focus=""

# Tabs on until Orca names the focus so; a whole round of the chain without it fails.
tab_to_heard() {
  local name="$1" i
  for ((i = 0; i < 40; i++)); do
    [ "$focus" = "$name" ] && return 0
    orca_mark
    key Tab
    poll "$E2E_TIMEOUT" focus_was_heard || fail "Tab brought nothing heard after '$focus'"
    focus=$(focus_heard)
  done
  fail "Tab never came to '$name'"
}

# Takes the piece Orca names so with Space, and waits for the text built so far, heard whole.
take() {
  local name="$1" built="$2"
  tab_to_heard "$name"
  orca_mark
  key space
  poll "$E2E_TIMEOUT" built_heard "$built" ||
    fail "taking '$name' was not heard as '$built'; since the mark Orca said:$(printf '\n  %s' "$(spoken_since_mark)")"
  # The focus moves on from a piece taken: where to, Orca said with it.
  poll "$E2E_TIMEOUT" focus_was_heard || fail "no focus heard after taking '$name'"
  focus=$(focus_heard)
}

# From "Готово !", Tab once at a time round to "Начать сначала" (Orca reads only the last of
# quick keys): what was heard between, joined by " / ", in $read_back.
read_back=""
tab_round() {
  local heard=()
  tab_to_heard "Готово !"
  while :; do
    orca_mark
    key Tab
    poll "$E2E_TIMEOUT" focus_was_heard || fail "Tab brought nothing heard after '$focus'"
    focus=$(focus_heard)
    [ "$focus" != "Начать сначала" ] || break
    heard+=("$focus")
  done
  read_back=$(printf '%s / ' "${heard[@]}")
  read_back=${read_back% / }
}

# Presses "Готово !" and waits for the praise, then answers its box.
check_praised() {
  tab_to_heard "Готово !"
  orca_mark
  key Return
  wait_heard "Без ошибок. Молодец!!!"
  answer_box "Information"
}

program="$1"
start_heard_program "$program"
menu=$(wait_window "Главное меню")
wait_heard "фонематического слуха push button"
keys_to "$menu" Return
close_window "$(wait_window "Задание 1")"

step "Task 2 by ear"
wait_window "Задание 2" > /dev/null
wait_heard "Составь слова из букв"
wait_heard "Начать сначала push button"
focus="Начать сначала"
row=0
for word in ПОМИДОР КУКЛА ШКОЛА; do
  row=$((row + 1))
  for ((i = 1; i <= ${#word}; i++)); do
    take "${word:i-1:1}, ряд $row" "${word:0:i}"
  done
done
# The rows read back along the Tab chain, in their order, before the check.
tab_round
[ "$read_back" = "ПОМИДОР / КУКЛА / ШКОЛА" ] || fail "Tab read the rows as '$read_back'"
check_praised
wait_gone "Задание 2"

step "Task 3 by ear"
wait_window "Задание 3" > /dev/null
wait_heard "Составь слова из слогов"
wait_heard "Начать сначала push button"
focus="Начать сначала"
for pair in "РА МА" "МЯ СО" "ШИ НА" "ЗА ВОД" "КНИ ГА"; do
  read -r first second <<< "$pair"
  take "$first" "$first"
  take "$second" "$first$second"
done
tab_round
[ "$read_back" = "РАМА / МЯСО / ШИНА / ЗАВОД / КНИГА" ] || fail "Tab read the rows as '$read_back'"
check_praised
wait_gone "Задание 3"

close_window "$(wait_window "Задание 4")"
score=$(wait_window "Ваши баллы")
wait_heard "Ты допустил 0 ошибок и получил 5 баллов"
keys_to "$score" Return
menu=$(wait_window "Главное меню")
wait_heard "фонематического слуха push button"
keys_to "$menu" Tab Return
for caption in "Задание 5" "Задание 6" "Задание 7"; do
  close_window "$(wait_window "$caption")"
done

step "Task 8 by ear"
wait_window "Задание 8" > /dev/null
wait_heard "Составь предложение из слов"
wait_heard "Начать сначала push button"
focus="Начать сначала"
built=""
for word in В ЛЕСУ ДЕТИ ВИДЕЛИ БЕЛКУ; do
  built="${built:+$built }$word"
  take "$word" "$built"
done
tab_round
[ "$read_back" = "$built" ] || fail "Tab read the sentence as '$read_back'"
check_praised
wait_gone "Задание 8"
wait_window "Ваши баллы" > /dev/null
wait_heard "Ты допустил 0 ошибок и получил 5 баллов"
echo "PASS: seriesgames' Tasks 2, 3 and 8 built by ear, each step heard whole"
