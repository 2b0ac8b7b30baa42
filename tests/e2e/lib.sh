# Helpers for the end-to-end lane: a real X server (Xvfb), a window manager (openbox),
# the real program, and xdotool as the child's hands.
# shellcheck shell=bash
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb and openbox on a free display; both end with the script.
start_desktop() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  export DISPLAY=":$n"
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
  XVFB_PID=$!
  trap 'kill ${PROGRAM_PID:-} ${WM_PID:-} ${XVFB_PID:-} 2> /dev/null || true' EXIT
  for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
  openbox > /dev/null 2>&1 &
  WM_PID=$!
  sleep 0.5
  unset QT_QPA_PLATFORM
}

start_program() {
  "$@" > "${E2E_LOG:-/dev/null}" 2>&1 &
  PROGRAM_PID=$!
}

# Waits for a visible window with exactly this title; prints its id.
wait_window() {
  local title="$1" id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2> /dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$PROGRAM_PID" 2> /dev/null || fail "the program ended while waiting for '$title'"
    sleep 0.1
  done
  fail "no window '$title'"
}

wait_gone() {
  local title="$1"
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^${title}\$" > /dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window '$title' is still there"
}

# Client size of a window, "WxH".
client_size() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w "x" h}'
}

expect_size() {
  local id="$1" want="$2" got
  got=$(client_size "$id")
  [ "$got" = "$want" ] || fail "window $id is $got, not $want"
}

# Clicks at a client-area point of a window.
click_at() {
  local id="$1" x="$2" y="$3"
  xdotool mousemove --window "$id" "$x" "$y" sleep 0.05 click 1
  sleep 0.2
}

# Types Cyrillic text into the focused control.
type_text() {
  # xdotool maps each Cyrillic letter onto a spare key first; slowly, so no letter is lost.
  xdotool type --delay 150 "$1"
  sleep 0.1
}

key() {
  xdotool key "$@"
  sleep 0.2
}

# Answers the message box with this title with Enter.
answer_box() {
  local title="$1" id
  id=$(wait_window "$title")
  # The box is modal and takes the focus itself; Enter goes to it.
  sleep 0.3
  xdotool key Return
  wait_gone "$title"
}

# Closes a window with the window manager's close (Alt+F4 in openbox), as its close box does.
close_window() {
  local id="$1"
  xdotool windowactivate --sync "$id" > /dev/null 2>&1 || true
  xdotool key alt+F4
  sleep 0.3
}

expect_ended() {
  for _ in $(seq 50); do
    kill -0 "$PROGRAM_PID" 2> /dev/null || { wait "$PROGRAM_PID" || true; return 0; }
    sleep 0.1
  done
  fail "the program did not end"
}
