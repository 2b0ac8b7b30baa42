#!/usr/bin/env bash
# Every window of a program with a real screen reader: when it opens, Orca says its name, its
# heading and instruction once, whole, and then the control that holds the focus; the start
# windows say their focused button also when they come back. The windows are gone through
# in their program's order, each closed with its close box.
# Usage: orca_windows.sh <executable>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/orca_lib.sh"

program="$1"

# Each window: its caption | the words of its heading and instruction | the focused control's
# | "back" where the start window comes back after it. "-" where a window has no text to be
# read with.
case "$(basename "$program")" in
  seriesgames)
    start="Главное меню"
    start_focus="Игры для развития фонематического слуха"
    rounds=("Return" "Tab Return")
    windows=(
      "Задание 1|Cловесный конструктор Составь слова из слогов левой и правой колонки|Начать сначала"
      "Задание 2|Путаница Составь слова из букв|Начать сначала"
      "Задание 3|Разбери ёлочку Составь слова из слогов|Начать сначала"
      "Задание 4|Путаница Подбери схему к слову|Готово !"
      "Ваши баллы|Ты допустил 0 ошибок и получил 5 баллов|ОК|back"
      "Задание 5|Слово заблудилось Подбери каждому слову его пару|Готово !"
      "Задание 6|Шарады Из первых слогов данных слов составь слово|ДЕСЯТЬ, РЕЗЕДА, ВОДА"
      "Задание 7|Ребусы Отгадай слово|7 Я"
      "Задание 8|Предложение рассыпалось Составь предложение из слов|Начать сначала"
      "Ваши баллы|Ты допустил 0 ошибок и получил 5 баллов|ОК|back"
    )
    ;;
  spellquiz)
    start="Ладушень"
    start_focus="ЛАДУШЕНЬ push button"
    rounds=("Return")
    windows=(
      "1|Задание 1|Расположи картинки по алфавиту ( по наличию  первого звука в слове)"
      "2|Задание 2 Вставь пропущенные буквы|К ЗА"
      "3|Задание 3 а) Допиши слова б) Составь из добавленных букв слово:|МЫЛ"
      "Form4|Задание 4|Исправь ошибки  (щелкни по неправильной букве, замени ее на правильную)"
      "5|Задание 5 Вставь подходящие слова|ОК"
      "6|Задание 6 Отгадай ребусы:|ребус: красные буквы СО"
      "7|Задание 7 Сочини стихотворение, добавив слова: печенье петух пух стихотворенье|Во дворе стоит"
      "Form8|Твоя оценка 1|-"
    )
    ;;
  storygame)
    start="Кавалинки 3"
    start_focus="Бурундей push button"
    rounds=("Return" "Tab Return")
    windows=(
      "Бурундей|Щелкай в том месте, где находится Мишка.|Жил-был Мишка в своем домишке.  Домик его находился в левом  верхнем углу поляны.|back"
      "Игра 2|-|Memo1|back"
    )
    ;;
  *) fail "no table of windows for $program" ;;
esac

# The words are heard in one utterance, and in no other since the mark.
heard_once() {
  local words="$1" count
  count=$(spoken_since_mark | awk -v words="$words" 'index($0, words) { n++ } END { print n + 0 }')
  [ "$count" -eq 1 ] || fail "Orca said '$words' $count times; since the mark:$(printf '\n  %s' "$(spoken_since_mark)")"
}

# A window opened: its name, then its text, then its focus, each once and in that order.
window_heard() {
  local caption="$1" text="$2" focus="$3" mark="$ORCA_MARK"
  wait_heard "$caption frame"
  local after_name="$ORCA_MARK"
  if [ "$text" != "-" ]; then
    wait_heard "$text"
  fi
  if [ "$focus" != "-" ]; then
    wait_heard "$focus"
  fi
  ORCA_MARK="$mark"
  [ "$text" = "-" ] || heard_once "$text"
  [ "$focus" = "-" ] || heard_once "$focus"
  ORCA_MARK="$after_name"
}

start_heard_program "$program"
main=$(wait_window "$start")
next=0
for round in "${rounds[@]}"; do
  window_heard "$start" - "$start_focus"
  orca_mark
  # shellcheck disable=SC2086 # the keys of the round, one word each
  keys_to "$main" $round
  while [ "$next" -lt "${#windows[@]}" ]; do
    IFS='|' read -r caption text focus back <<< "${windows[$next]}"
    next=$((next + 1))
    id=$(wait_window "$caption")
    window_heard "$caption" "$text" "$focus"
    orca_mark
    close_window "$id"
    [ "$back" != back ] || break
  done
done
echo "PASS: every window of $(basename "$program") heard with its text once, then its focus"
