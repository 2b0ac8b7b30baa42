#!/usr/bin/env bash
# The installed story game takes its sound from its own data folder: with that one file
# taken out of an unpacked package, a miss tells that the sound is missing, though the
# current directory holds a NOTIFY.WAV.
# Usage: nosound_test.sh <unpacked root>
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

copy="$1-nosound"
rm -rf "$copy"
cp -a "$1" "$copy"
[ -f "$copy/usr/share/storygame/NOTIFY.WAV" ] || fail "the package holds no usr/share/storygame/NOTIFY.WAV"
rm "$copy/usr/share/storygame/NOTIFY.WAV"
[ -f NOTIFY.WAV ] || fail "run this test where a NOTIFY.WAV lies"

start_desktop
start_program "$copy/usr/bin/storygame"
main=$(wait_window "Кавалинки 3")
click_at "$main" $((24 + 112)) $((44 + 114))
game=$(wait_window "Бурундей")
click_at "$game" 60 600
answer_box "Error"
close_window "$game"
wait_gone "Бурундей"
main=$(wait_window "Кавалинки 3")
close_window "$main"
expect_ended
echo "PASS: without its data file the installed storygame finds no sound"
