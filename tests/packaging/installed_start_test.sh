#!/usr/bin/env bash
# Starts an installed program from an unpacked package, finds its main window by its caption,
# checks its size and that, once the pointer has moved onto it, the window carries the
# program's icon at the sizes a window shows, and closes it.
# Usage: installed_start_test.sh <executable> <caption> <WxH>
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

program="$1" caption="$2" size="$3"
start_desktop
start_program "$program"
id=$(wait_window "$caption")
expect_size "$id" "$size"
xdotool mousemove --window "$id" 5 5
iconed() {
  local icon s
  icon=$("$XQ" icons "$id" 2> /dev/null || true)
  for s in 16 24 32 48; do
    [[ $'\n'$icon$'\n' == *$'\n'"${s}x${s}"$'\n'* ]] || return 1
  done
}
poll 10 iconed || fail "the window '$caption' has not its icon at 16, 24, 32 and 48 px"
close_window "$id"
expect_ended
echo "PASS: the installed $(basename "$program") starts on '$caption' with its icon"
