#!/usr/bin/env bash
# On a screen too small for its largest window a program starts itself again at a smaller scale;
# the switch mode it was started in comes along: the highlight shows, and Enter chooses.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/switch_lib.sh"

E2E_SCREEN=640x480x24 start_desktop
start_program "$1" --step
main=$(wait_window "Ладушень")
read -r _ _ width _ <<< "$("$XQ" geometry "$main")"
[ "$width" -lt 326 ] || fail "the main window is $width wide: the program was not started again smaller"
poll "$E2E_TIMEOUT" highlight_shown "$main" || fail "no highlight after the start at a smaller scale"
press Return
wait_window 1 > /dev/null
echo "PASS: spellquiz keeps --step when it starts again smaller"
