#!/usr/bin/env bash
# spellquiz with two switches and a real screen reader: the letter board's rows are heard as the
# highlight goes along them, then the letters of the row chosen, and the box hears the letter
# chosen.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/orca_lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/switch_lib.sh"

program="$1"
start_heard_program "$program" --step
main=$(wait_window "Ладушень")
wait_heard "Ладушень"
press Return
close_window "$(wait_window 1)"

task=$(wait_window 2)
wait_heard "К ЗА"
# The first box chosen opens the board on its first row.
press Return
wait_heard "а, б, в, г, д, е, ё, ж, з"
press space
wait_heard "и, й, к, л, м, н, о, п, р"
press Return
wait_heard "notification и."
steps "$task" 6
wait_heard "notification о."
press Return
# The letter goes into the box, which sends the focus on to the next box, heard by its word.
wait_heard "ЗВ ЗДА"
echo "PASS: the letter board heard through Orca, row by row and letter by letter"
