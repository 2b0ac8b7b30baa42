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
  xdotool mousemove 0 0
  id=$(wait_window "$next")
  save_window_picture "$id" "$E2E_WORK/$name-2.png"
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" || true
  PROGRAM_PID=
}

take_pictures plain
take_pictures options "$@"
for i in 1 2; do
  differing=$(compare -metric AE "$E2E_WORK/plain-$i.png" "$E2E_WORK/options-$i.png" null: 2>&1) || true
  if [ "$differing" != 0 ]; then
    mkdir -p "${E2E_ARTIFACTS:-$E2E_WORK}"
    cp "$E2E_WORK/options-$i.png" "${E2E_ARTIFACTS:-$E2E_WORK}/${E2E_NAME:-command_line}-options.png"
    fail "with '$*' window $i differs in $differing pixels"
  fi
done
rm -f "$E2E_WORK"/plain-?.png "$E2E_WORK"/options-?.png
echo "PASS: $(basename "$program") ignores '$*'"
