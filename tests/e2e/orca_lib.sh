# A real screen reader in the lane: Debian's Orca on the test's own session and accessibility
# buses (start_atspi first), its speech read from its debug log. Needs lib.sh.
#
# Orca starts before the program, so that it hears the first window appear; it is ready once it
# has said its first line and entered its event loop. Every step then waits for the words it
# expects, counted from a mark set before the keys that cause them.
# shellcheck shell=bash

ORCA_LOG="$E2E_WORK/orca.log"
ORCA_MARK=0

start_orca() {
  mkdir -p "$E2E_WORK/orca"
  # Settings kept in memory: nothing is written to the home folder.
  GSETTINGS_BACKEND=memory /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_lane.py" \
    "$ORCA_LOG" "$E2E_WORK/orca" > "$E2E_WORK/orca.out" 2>&1 &
  ORCA_PID=$!
  poll "$E2E_TIMEOUT" orca_ready || fail "Orca did not start: $(tail -n 5 "$E2E_WORK/orca.out")"
}

# A desktop of the test's own with its buses and Orca, then the program (with any arguments)
# on it, as every screen-reader test begins.
start_heard_program() {
  start_desktop
  start_atspi
  start_orca
  start_program "$@"
}

orca_ready() {
  kill -0 "$ORCA_PID" 2> /dev/null || fail "Orca has ended: $(tail -n 5 "$E2E_WORK/orca.out")"
  [ -s "$ORCA_LOG" ] || return 1
  local log
  log=$(< "$ORCA_LOG")
  [[ "$log" == *"SPEECH OUTPUT: '"* && "$log" == *"ORCA: Startup complete"* ]]
}

# Everything Orca has said, one utterance a line, without its voice settings. An utterance of
# several lines goes on in the log on lines indented by 18 blanks (Orca's own notes, by more):
# they are joined to it.
spoken() {
  perl -0pe 's/\n {18}(?! {8})/ /g' "$ORCA_LOG" |
    sed -nE "s/^.*SPEECH OUTPUT: '(.*)'( voice=[^{]*)? ?(\{.*\}|None)?$/\1/p"
}

# What Orca has said since the mark.
spoken_since_mark() {
  spoken | tail -n +$((ORCA_MARK + 1))
}

# Marks the point after which the next words are awaited.
orca_mark() {
  ORCA_MARK=$(spoken | wc -l)
}

# The number of the first utterance after the mark that holds these words, if any.
heard_at() {
  spoken | awk -v mark="$ORCA_MARK" -v words="$1" 'NR > mark && index($0, words) { print NR; exit }'
}

heard() {
  kill -0 "$ORCA_PID" 2> /dev/null || fail "Orca has ended"
  [ -n "$(heard_at "$1")" ]
}

# Waits until Orca has said these words (a part of one utterance) since the mark, then moves
# the mark past that utterance, so that what it said next is awaited after it.
wait_heard() {
  local words="$1"
  poll "$E2E_TIMEOUT" heard "$words" ||
    fail "Orca did not say '$words'; since the mark it said:$(printf '\n  %s' "$(spoken_since_mark)")"
  ORCA_MARK=$(heard_at "$words")
}

# What Orca said after the first n utterances up to the mark: what the steps since brought.
spoken_after() {
  spoken | sed -n "$(($1 + 1)),${ORCA_MARK}p"
}

# A text box left says nothing of its selection, and the box come to says its selected answer
# with "selected" once: in what Orca said after the first n utterances up to the mark.
selected_once_after() {
  local said
  said=$(spoken_after "$1")
  if grep -q unselected <<< "$said" || [ "$(grep -c selected <<< "$said")" -ne 1 ]; then
    fail "a box's selection was not said once, with the box:$(printf '\n  %s' "$said")"
  fi
}

# Presses a control through AT-SPI, for a control the keys cannot reach yet.
atspi_press() {
  PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" /usr/bin/python3 \
    "$(dirname "${BASH_SOURCE[0]}")/atspi_press.py" "$@" || fail "could not press $3 '$4' in '$2'"
}

# At the end: Orca ended, what it said in the whole test written to the test's log, and its
# whole debug log kept beside the failure's screenshot; then the lane's own cleaning up.
orca_exit() {
  local status=$? dir="${E2E_ARTIFACTS:-}"
  set +e
  # Orca told to end says goodbye to the desktop and can wait for ever on a program that
  # is going: it has nothing to keep, so it is ended outright.
  [ -z "${ORCA_PID:-}" ] || { kill -KILL "$ORCA_PID" 2> /dev/null; wait "$ORCA_PID" 2> /dev/null; }
  ORCA_PID=''
  if [ -s "$ORCA_LOG" ]; then
    echo "--- what Orca said ---"
    spoken
    echo "--- end of what Orca said ---"
    [ "$status" -eq 0 ] || [ -z "$dir" ] || cp "$ORCA_LOG" "$dir/${E2E_NAME:-$(basename "$0" .sh)}-orca.log"
  fi
  rm -rf "$ORCA_LOG" "$E2E_WORK/orca.out" "$E2E_WORK/orca"
  (exit "$status")
  on_exit
}
trap orca_exit EXIT
