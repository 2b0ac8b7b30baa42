# The lane's core: failing a step, waiting for an effect, the program's run and end, and what a
# failure leaves behind (the windows, a screenshot, the program's output). Part of lib.sh.
# shellcheck shell=bash

# A failing step names itself in the test's output: the step the test named last (step NAME),
# and the line of the test's script that was running. A failure told once, by fail, by a
# command that failed in the script itself, or at the exit, is marked in $E2E_FAILED, so that a
# failure in $(...) is not told again by the line that called it.
E2E_STEP=""
E2E_FAILED="$E2E_WORK/failed"

# Names the step the test takes next, for its output and for a failure in it.
step() {
  E2E_STEP="$*"
  echo "step: $E2E_STEP" >&2
}

# The step and the line of the test's own script (its outermost frame) that led here.
where_failed() {
  local top=$((${#FUNCNAME[@]} - 1)) line="${1:-}" called=""
  if [ -z "$line" ] && [ "$top" -gt 0 ]; then
    line="${BASH_LINENO[$((top - 1))]}"
    [ "${FUNCNAME[$((top - 1))]}" = fail ] || called=" (${FUNCNAME[$((top - 1))]})"
  fi
  echo "${E2E_STEP:+step '$E2E_STEP', }$(basename "${BASH_SOURCE[$top]}")${line:+:$line}$called"
}

fail() {
  echo "FAIL: $*" >&2
  echo "FAIL in $(where_failed)" >&2
  : > "$E2E_FAILED"
  exit 1
}

# A command of the script itself that fails (and so ends it) names itself and its line.
command_failed() {
  local status="$1" command="$2" line="$3"
  [ -e "$E2E_FAILED" ] && return 0
  echo "FAIL: '$command' ended with status $status" >&2
  echo "FAIL in $(where_failed "$line")" >&2
  : > "$E2E_FAILED"
}
trap 'command_failed "$?" "$BASH_COMMAND" "$LINENO"' ERR

# Polls a command every 0.1 s until it succeeds or the timeout passes; returns its status.
# A program that has ended fails the step at once: nothing it was to show can come any more.
poll() {
  local seconds="$1"
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    expect_running
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

expect_running() {
  [ -z "${PROGRAM_PID:-}" ] || program_running || fail "the program has ended"
}

# How the program ended: its exit status, or the signal that ended it.
describe_end() {
  local status=0
  wait "$PROGRAM_PID" 2> /dev/null || status=$?
  if [ "$status" -gt 128 ] && [ "$status" -lt 160 ]; then
    echo "the program was ended by signal $((status - 128)) (SIG$(kill -l $((status - 128))))"
  else
    echo "the program has ended with status $status"
  fi
}

# What a failure leaves behind: the windows on the screen and a screenshot of it.
report_failure() {
  [ -n "${DISPLAY:-}" ] || return 0
  local dir="${E2E_ARTIFACTS:-$E2E_WORK}" name="${E2E_NAME:-$(basename "$0" .sh)}" id
  echo "Visible windows:" >&2
  for id in $(xdotool search --onlyvisible --name '.' 2> /dev/null || true); do
    echo "  $id '$(xdotool getwindowname "$id" 2> /dev/null || true)'" \
      "$(xdotool getwindowgeometry "$id" 2> /dev/null | tr -s ' \n' ' ')" >&2
  done
  echo "All named windows, mapped or not:" >&2
  "$XQ" tree 2> /dev/null | head -n 30 >&2 || true
  [ -z "${WM_PID:-}" ] || kill -0 "$WM_PID" 2> /dev/null || echo "openbox has ended" >&2
  [ -z "${PROGRAM_PID:-}" ] || program_running || describe_end >&2
  mkdir -p "$dir"
  if grab -window root "$dir/$name-failure.png" 2> /dev/null; then
    echo "Screenshot: $dir/$name-failure.png" >&2
  fi
}

# The program's output: on a failure always, else when there is any.
show_program_log() {
  [ -s "$E2E_PROGRAM_LOG" ] || [ "${1:-}" = always ] || return 0
  echo "--- the program's output ---" >&2
  cat "$E2E_PROGRAM_LOG" >&2
  echo "--- end of the program's output ---" >&2
}

on_exit() {
  local status=$?
  set +e
  if [ "$status" -ne 0 ] && [ ! -e "$E2E_FAILED" ]; then
    echo "FAIL: the test ended with status $status${E2E_STEP:+ in step '$E2E_STEP'}" >&2
  fi
  [ "$status" -eq 0 ] || report_failure
  [ -z "${PROGRAM_PID:-}" ] || kill "$PROGRAM_PID" 2> /dev/null
  if [ "$status" -eq 0 ]; then show_program_log; else show_program_log always; fi
  kill ${WM_PID:+"$WM_PID"} ${XVFB_PID:+"$XVFB_PID"} ${WATCHDOG_PID:+"$WATCHDOG_PID"} 2> /dev/null
  stop_atspi
  stop_sound
  rm -rf "$E2E_WORK/sound" "$E2E_WORK/no-sound.conf" "$E2E_WORK/no-sound-server" \
    "${E2E_WORK:?}/home" "${E2E_WORK:?}/runtime"
  rm -f "$E2E_PROGRAM_LOG" "$E2E_WORK/display" "$E2E_WORK/openbox.log" "$E2E_FAILED"
  rmdir "$E2E_WORK" 2> /dev/null
  exit "$status"
}
trap on_exit EXIT
# A test stopped from outside (ctest's timeout) still cleans up.
trap 'exit 143' TERM INT HUP

# Starts the program in the background; its output goes to the test's log at the end.
start_program() {
  "$@" >> "$E2E_PROGRAM_LOG" 2>&1 &
  PROGRAM_PID=$!
}

program_running() {
  kill -0 "$PROGRAM_PID" 2> /dev/null
}

# The program ends by itself (its main window closed): its exit status must be 0, and its
# output must hold no sanitizer report.
expect_ended() {
  local status=0 deadline=$((SECONDS + E2E_TIMEOUT))
  while program_running; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end"
    sleep 0.1
  done
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  if grep -qE 'ERROR: (Address|Leak|Memory|Thread)Sanitizer|runtime error:|WARNING: ThreadSanitizer' \
    "$E2E_PROGRAM_LOG"; then
    fail "the program printed a sanitizer report"
  fi
}
