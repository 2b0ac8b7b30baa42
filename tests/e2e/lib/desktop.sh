# The lane's desktop: a real X server (Xvfb) and a window manager (openbox), and the windows on
# it found, measured, answered and closed through xdotool and xq. Part of lib.sh.
# shellcheck shell=bash

# Starts Xvfb on a display it picks itself (so parallel tests never collide) and openbox on it.
# Without -noreset the server resets whenever its last client leaves, and a client connecting
# meanwhile (openbox after the first probe) is refused.
start_desktop() {
  rm -f "$E2E_WORK/display"
  Xvfb -displayfd 3 -noreset -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp 3> "$E2E_WORK/display" \
    > /dev/null 2>&1 &
  XVFB_PID=$!
  # Should this script be killed outright, the X server (and with it openbox and the program)
  # must not outlive it.
  (while kill -0 $$ 2> /dev/null; do sleep 1; done; kill "$XVFB_PID") > /dev/null 2>&1 &
  WATCHDOG_PID=$!
  poll 10 test -s "$E2E_WORK/display" || fail "Xvfb did not start"
  DISPLAY=":$(head -n 1 "$E2E_WORK/display")"
  export DISPLAY
  poll 10 xdotool getdisplaygeometry > /dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer"
  openbox > "$E2E_WORK/openbox.log" 2>&1 &
  WM_PID=$!
  poll 10 wm_running || fail "openbox did not start on $DISPLAY: $(cat "$E2E_WORK/openbox.log")"
  unset QT_QPA_PLATFORM
}

# Ends the program, the window manager and Xvfb, so that another desktop can start.
stop_desktop() {
  [ -z "${PROGRAM_PID:-}" ] || { kill "$PROGRAM_PID" 2> /dev/null; wait "$PROGRAM_PID" 2> /dev/null || true; }
  kill "$WM_PID" "$XVFB_PID" "$WATCHDOG_PID" 2> /dev/null || true
  wait "$WM_PID" "$XVFB_PID" "$WATCHDOG_PID" 2> /dev/null || true
  PROGRAM_PID='' WM_PID='' XVFB_PID='' WATCHDOG_PID=''
  unset DISPLAY
}

wm_running() {
  "$XQ" wm 2> /dev/null
}

# The first visible window with exactly this title, if any.
find_window() {
  local ids
  ids=$(xdotool search --onlyvisible --name "^${1}\$" 2> /dev/null) || true
  echo "${ids%%$'\n'*}"
}

window_visible() {
  "$XQ" viewable "$1" 2> /dev/null
}

# Framed by the window manager and not moving any more (a window may still be placed after
# it is mapped).
window_settled() {
  local id="$1" before after
  "$XQ" extents "$id" > /dev/null 2>&1 || return 1
  before=$(xdotool getwindowgeometry "$id" 2> /dev/null) || return 1
  sleep 0.1
  after=$(xdotool getwindowgeometry "$id" 2> /dev/null) || return 1
  [ "$before" = "$after" ]
}

# Waits for a visible, settled window with exactly this title; prints its id.
wait_window() {
  local title="$1" id="" deadline=$((SECONDS + E2E_TIMEOUT))
  while :; do
    id=$(find_window "$title")
    [ -n "$id" ] && window_settled "$id" && break
    program_running || fail "the program has ended while waiting for '$title'"
    [ "$SECONDS" -lt "$deadline" ] || fail "no window '$title'"
    sleep 0.1
  done
  echo "$id"
}

no_window() {
  [ -z "$(find_window "$1")" ]
}

wait_gone() {
  poll "$E2E_TIMEOUT" no_window "$1" || fail "window '$1' is still there"
}

window_hidden() {
  ! window_visible "$1"
}

wait_window_gone() {
  poll "$E2E_TIMEOUT" window_hidden "$1" || fail "window $1 is still there"
}

# Client size of a window, "WxH".
client_size() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w "x" h}'
}

# The outer frame of a window, title bar and border included: "X Y W H" on the screen.
# (xdotool's getwindowgeometry counts a framed window's offset in its frame twice, so the
# client's corner is taken from the X server itself.)
frame_geometry() {
  local id="$1" left right top bottom x y w h
  read -r left right top bottom < <("$XQ" extents "$id")
  read -r x y w h < <("$XQ" geometry "$id")
  echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# Whether the window's frame lies wholly on the screen.
on_screen() {
  local x y w h sw sh
  read -r x y w h <<< "$(frame_geometry "$1")"
  read -r sw sh <<< "$(xdotool getdisplaygeometry)"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ]
}

expect_size() {
  local id="$1" want="$2" got
  got=$(client_size "$id")
  [ "$got" = "$want" ] || fail "window $id is $got, not $want"
}

window_active() {
  [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]
}

# A message box is a dialog to the window manager, with no minimise or maximise function
# (bits 8 and 16 of the Motif hints' functions).
expect_dialog() {
  local id="$1" type motif functions
  type=$("$XQ" type "$id" 2> /dev/null || true)
  [[ "$type" == *_NET_WM_WINDOW_TYPE_DIALOG* ]] || fail "window $id is not a dialog: $type"
  motif=$("$XQ" motif "$id" 2> /dev/null || true)
  read -r _ functions _ <<< "$motif"
  if [ $((functions & 0x18)) -ne 0 ] || [ $((functions & 0x1)) -ne 0 ]; then
    fail "window $id may be minimised or maximised: $motif"
  fi
}

# Answers the message box with this title with Enter, once it holds the focus. Enter is typed
# again only while this very box is still up, so a box that follows is never answered by it.
answer_box() {
  local title="$1" id try
  id=$(wait_window "$title")
  poll "$E2E_TIMEOUT" window_active "$id" || fail "the box '$title' does not get the focus"
  for try in 1 2; do
    xdotool key Return
    poll 10 window_hidden "$id" && return 0
  done
  fail "the box '$title' does not close on Enter"
}

# Closes a window with the window manager's close (Alt+F4 in openbox), as its close box does,
# and waits until it is gone.
close_window() {
  local id="$1" try
  for try in 1 2 3; do
    window_visible "$id" || return 0
    # --sync waits for ever on a window that never becomes active.
    timeout 10 xdotool windowactivate --sync "$id" > /dev/null 2>&1 || true
    poll "$E2E_TIMEOUT" window_active "$id" || window_hidden "$id" || fail "window $id does not get the focus"
    window_active "$id" && xdotool key alt+F4
    poll 5 window_hidden "$id" && return 0
  done
  fail "window $id does not close"
}
