#!/usr/bin/env bash
# storygame with a real screen reader and the keyboard alone: the start window announced, the
# story window read with its first paragraph, the glade's places heard by name, and each next
# paragraph heard when its place is clicked, to the last box.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/orca_lib.sh"

program="$1"
start_sound
start_heard_program "$program"
main=$(wait_window "Кавалинки 3")
wait_heard "Кавалинки 3"
keys_to "$main" Return

game=$(wait_window "Бурундей")
wait_heard "Жил-был Мишка"
key Tab
# The house, top left: the next paragraph is heard.
key Right
wait_heard "вверху"
key Left
wait_heard "вверху слева"
key space
wait_heard "И решил он погулять"
key 7 space
wait_heard "Ты почему не спишь"
key 5 space
wait_heard "Ты чего это по лесу ходишь"
key 3 space
wait_heard "Ты чего это не спишь"
key 9 space
wait_heard "Молодец! Ты помог Мишке добраться до дома."
answer_box "storygame"
echo "PASS: storygame heard through Orca: the story told paragraph by paragraph, by keys"
