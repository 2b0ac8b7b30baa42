#!/usr/bin/env bash
# Starts a program on a screen scaled to 2: its main window comes up at twice its size in
# screen pixels, and once the first input is handled it carries each drawing of its icon that a
# title bar, a task bar or a switcher shows, once, at the drawing's own size.
# Usage: scaled_start_test.sh <executable> <caption> <WxH>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1" caption="$2" size="$3"
# Large enough for every window of each program at twice its size: a smaller screen would have
# the program choose a smaller scale.
E2E_SCREEN=1920x1440x24 start_desktop
QT_SCALE_FACTOR=2 start_program "$program"
id=$(wait_window "$caption")
expect_size "$id" "$(( ${size%x*} * 2 ))x$(( ${size#*x} * 2 ))"
xdotool mousemove --window "$id" 5 5
icons=""
iconed() {
  icons=$("$XQ" icons "$id" | sort -n | tr '\n' ' ')
  [ "$icons" = "16x16 24x24 32x32 48x48 " ]
}
poll 10 iconed || fail "the window's icons at ratio 2 are: $icons"
close_window "$id"
expect_ended
echo "PASS: $(basename "$program") starts at ratio 2 on '$caption' with each icon drawing once"
