#!/usr/bin/env bash
# Runs a program with the accessibility bus beside Xvfb and openbox, and reads and plays it
# through AT-SPI with a Python script (python3-pyatspi), as a screen reader would.
# Usage: atspi_test.sh <executable> <script.py> [device pixel ratio]
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1" script="$2"
[ -z "${3:-}" ] || export QT_SCALE_FACTOR="$3"
start_desktop
start_atspi
start_program "$program"
PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" /usr/bin/python3 "$script" "$(basename "$program")" ||
  fail "$(basename "$script") failed"
program_running || fail "the program ended"
echo "PASS: $(basename "$program") read and played through AT-SPI"
