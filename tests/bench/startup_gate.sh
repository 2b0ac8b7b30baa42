#!/usr/bin/env bash
# Start-up held at the bare Qt program's: the instructions from exec to the mapped main window,
# and on to the first input handled, of a program and of a bare Qt program with the same
# windows and controls, under Xvfb and openbox. Fails when the program needs more than 1.1 times
# the bare program's count to the mapped window, or more than 1.05 times to the first input.
# The counts are steady from run to run and machine to machine, unlike times: see
# bench/instructions.sh.
#   startup_gate.sh PROGRAM SHAPE BARE   (SHAPE prints the program's windows for BARE)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
program="$1" shape_tool="$2" bare="$3"
limit=1.10
input_limit=1.05
# shellcheck source=../e2e/lib.sh
source "$root/tests/e2e/lib.sh"
# shellcheck source=../../bench/instructions.sh
source "$root/bench/instructions.sh"

mapfile -t shape < <(QT_QPA_PLATFORM=offscreen "$shape_tool" 2> /dev/null)
[ "${#shape[@]}" -gt 0 ] || fail "$shape_tool printed no windows"
name=$(basename "$program")
echo "$name: ${#shape[@]} windows: ${shape[*]}"

start_desktop
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime" QT_QPA_FONTDIR=/usr/share/fonts
ours=$(instructions_to_map "$program") || fail "$name: not counted"
theirs=$(instructions_to_map "$bare" "${shape[@]}") || fail "bare program: not counted"
ours_input=$(instructions_to_input "$program") || fail "$name: not counted to the first input"
theirs_input=$(instructions_to_input "$bare" "${shape[@]}") || fail "bare program: not counted to the first input"
rm -rf "$runtime"

ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')
echo "$name: $ours instructions to the mapped main window; the bare Qt program: $theirs; ratio $ratio (at most $limit)"
awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r <= l) }' ||
  fail "$name starts with $ratio times the bare program's instructions, more than $limit"
input_ratio=$(awk -v a="$ours_input" -v b="$theirs_input" 'BEGIN { printf "%.3f", a / b }')
echo "$name: $ours_input instructions to the first input handled; the bare Qt program: $theirs_input; ratio $input_ratio (at most $input_limit)"
awk -v r="$input_ratio" -v l="$input_limit" 'BEGIN { exit !(r <= l) }' ||
  fail "$name handles its first input after $input_ratio times the bare program's instructions, more than $input_limit"
echo "PASS: $name"
