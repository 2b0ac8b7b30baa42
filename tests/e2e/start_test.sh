#!/usr/bin/env bash
# Starts a program, finds its main window by its caption, checks its client size, and
# closes it with the close box, which ends the program.
# Usage: start_test.sh <executable> <caption> <WxH>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1" caption="$2" size="$3"
start_desktop
start_program "$program"
id=$(wait_window "$caption")
expect_size "$id" "$size"
close_window "$id"
expect_ended
echo "PASS: $(basename "$program") starts on '$caption' ($size)"
