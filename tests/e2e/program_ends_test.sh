#!/usr/bin/env bash
# A program that dies under the lane fails the step that waits on it at once, with the whole
# report: the windows, a screenshot, the program's output and how it ended. Each case runs a
# small lane whose waits would outlast ctest's timeout, were they waited out.
# Usage: program_ends_test.sh <spellquiz>
set -euo pipefail
export LC_ALL=C.UTF-8
spellquiz="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The small lane: the start window, then Task 1 opened, then the program ended by a signal while
# the lane waits for something that would come.
cat > "$work/lane.sh" << 'LANE'
. "$1/lib.sh"
spellquiz="$2" signal="$3" step="$4"
start_desktop
start_program "$spellquiz"
main=$(wait_window "Ладушень")
click_at "$main" 160 144
task=$(wait_window 1)
kill -s "$signal" "$PROGRAM_PID"
case "$step" in
window) wait_window "Kavalinki" > /dev/null ;;
colour) wait_colour "$task" 0 0 10 10 "#123456" ;;
box) answer_box "Kavalinki" ;;
esac
echo "the lane went on after the program had ended"
LANE

for case in "KILL window" "SEGV colour" "ABRT box"; do
  read -r signal step <<< "$case"
  status=0
  (ulimit -c 0; E2E_TIMEOUT=1000 E2E_ARTIFACTS="$work" E2E_NAME="$step" \
    bash "$work/lane.sh" "$here" "$spellquiz" "$signal" "$step") > "$work/out" 2>&1 || status=$?
  report=$(cat "$work/out")
  fails() {
    echo "FAIL ($signal while waiting for a $step): $*" >&2
    echo "$report" >&2
    exit 1
  }
  [ "$status" -ne 0 ] || fails "the lane passed"
  [[ "$report" == *"FAIL: the program has ended"* ]] || fails "no failure naming the program's end"
  told="signal $(kill -l "$signal") (SIG$signal)"
  # Built with the address sanitizer, the program catches a SEGV itself, reports it and exits.
  [ "$signal" != SEGV ] || [ -z "${ASAN_OPTIONS:-}" ] || told="AddressSanitizer: SEGV"
  [[ "$report" == *"$told"* ]] || fails "how the program ended is not told"
  [[ "$report" == *"Visible windows:"* ]] || fails "the windows are not listed"
  [[ "$report" == *"--- the program's output ---"* ]] || fails "the program's output is not shown"
  [ -s "$work/$step-failure.png" ] || fails "no screenshot"
done
echo "PASS: a program that ends fails the waiting step at once, with the report"
