#!/usr/bin/env bash
# Starts a program twice, plainly and with Qt's own options on its command line, opens the window
# behind a button of its main window, and checks that both windows look the same both times: the
# programs take no command line.
# Usage: command_line_test.sh <executable> <caption> <x> <y> <next caption> <arguments...>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1" caption="$2" x="$3" y="$4" next="$5"
shift 5
start_desktop

# Runs the program with the given arguments and saves the two windows' pictures as <name>-1.png
# and <name>-2.png.
take_pictures() {
  local name="$1" id
  shift
  xdotool mousemove 0 0 # away from every control, so nothing is marked under the pointer
  start_program "$program" "$@"
  id=$(wait_window "$caption")
  save_window_picture "$id" "$E2E_WORK/$name-1.png"
  click_at "$id" "$x" "$y"
  # The pointer stays until the click has shown its effect: the window manager holds a click
  # until it has seen it, and a pointer gone from the window by then takes the click along.
  id=$(wait_window "$next")
  xdotool mousemove 0 0
  save_window_picture "$id" "$E2E_WORK/$name-2.png"
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" || true
  PROGRAM_PID=
}

take_pictures plain
take_pictures options "$@"
# The size of the box around the pixels in which two pictures differ, "WxH" ("1x1" for none, as
# a trimmed empty picture).
difference_box() {
  convert "$1" "$2" -compose difference -composite -threshold 0 -trim -format '%wx%h' info: 2> /dev/null
}

for i in 1 2; do
  differing=$(difference_box "$E2E_WORK/plain-$i.png" "$E2E_WORK/options-$i.png")
  # A blinking text cursor may differ between two grabs: one column at most.
  if [ "${differing%x*}" -gt 1 ]; then
    mkdir -p "${E2E_ARTIFACTS:-$E2E_WORK}"
    cp "$E2E_WORK/options-$i.png" "${E2E_ARTIFACTS:-$E2E_WORK}/${E2E_NAME:-command_line}-options.png"
    fail "with '$*' window $i differs in a box of $differing pixels"
  fi
done
rm -f "$E2E_WORK"/plain-?.png "$E2E_WORK"/options-?.png
echo "PASS: $(basename "$program") ignores '$*'"
