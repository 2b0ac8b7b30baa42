#!/usr/bin/env bash
# On a screen too small for its largest window a program draws its windows smaller; the switch
# mode works there as on a large screen: the highlight shows, and Enter chooses.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/switch_lib.sh"

E2E_SCREEN=640x480x24 start_desktop
start_program "$1" --step
main=$(wait_window "Ладушень")
read -r _ _ width _ <<< "$("$XQ" geometry "$main")"
[ "$width" -lt 326 ] || fail "the main window is $width wide: it was not drawn smaller"
poll "$E2E_TIMEOUT" highlight_shown "$main" || fail "no highlight on the window drawn smaller"
press Return
wait_window 1 > /dev/null
echo "PASS: spellquiz plays with --step on a window drawn smaller"
