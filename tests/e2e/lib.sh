# Helpers for the end-to-end lane: a real X server (Xvfb), a window manager (openbox),
# the real program, and xdotool as the child's hands.
#
# Every step waits for its effect (a window up or gone, a letter painted, a colour shown) and
# never for a fixed time. On any failure the visible windows are listed and a screenshot is saved
# in E2E_ARTIFACTS (the test's build directory under ctest). The program's own output ends up in
# the test's log, and a non-zero exit status or a sanitizer report fails the test.
# shellcheck shell=bash
set -euo pipefail
# Window titles and typed letters are Cyrillic: the tools and the programs work in UTF-8,
# as on any desktop, whatever locale the test runner brings.
export LC_ALL=C.UTF-8
# Under pipefail "cmd | grep -q" fails when grep quits before cmd has written everything, so
# checks match on captured output instead.

# Seconds to wait for an effect before calling it lost; generous, since it is only ever spent
# when something is wrong or the machine is very busy.
E2E_TIMEOUT="${E2E_TIMEOUT:-30}"
# Seconds to wait for a typed letter (or a click's focus) before taking it for lost and trying
# again. A late letter that is typed again shows twice, so this too is generous.
E2E_LETTER_TIMEOUT="${E2E_LETTER_TIMEOUT:-10}"
# The lane's own X query tool (tests/e2e/xq.cpp), built with the tests.
XQ="${XQ:?XQ must name the xq tool; ctest sets it}"
E2E_WORK=$(mktemp -d)
E2E_PROGRAM_LOG="$E2E_WORK/program.log"
: > "$E2E_PROGRAM_LOG"
[ -z "${E2E_ARTIFACTS:-}" ] || rm -f "$E2E_ARTIFACTS/${E2E_NAME:-$(basename "$0" .sh)}-failure.png"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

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
  [ "$status" -eq 0 ] || report_failure
  [ -z "${PROGRAM_PID:-}" ] || kill "$PROGRAM_PID" 2> /dev/null
  if [ "$status" -eq 0 ]; then show_program_log; else show_program_log always; fi
  kill ${WM_PID:+"$WM_PID"} ${XVFB_PID:+"$XVFB_PID"} ${WATCHDOG_PID:+"$WATCHDOG_PID"} 2> /dev/null
  stop_atspi
  stop_sound
  rm -rf "$E2E_WORK/sound" "$E2E_WORK/no-sound.conf" "$E2E_WORK/no-sound-server"
  rm -f "$E2E_PROGRAM_LOG" "$E2E_WORK/display" "$E2E_WORK/openbox.log"
  rmdir "$E2E_WORK" 2> /dev/null
  exit "$status"
}
trap on_exit EXIT
# A test stopped from outside (ctest's timeout) still cleans up.
trap 'exit 143' TERM INT HUP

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

# A session bus of the test's own with the accessibility bus on it (at-spi2-core), as a desktop
# with a screen reader has, and Qt told to serve it from the start. Ended by stop_atspi.
start_atspi() {
  rm -f "$E2E_WORK/bus-address"
  dbus-daemon --session --nofork --nopidfile --print-address=4 --address="unix:path=$E2E_WORK/bus" \
    4> "$E2E_WORK/bus-address" > /dev/null 2>&1 &
  BUS_PID=$!
  poll 10 test -s "$E2E_WORK/bus-address" || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_WORK/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  # The launcher starts the accessibility bus; the registry is started on it when first asked.
  "${ATSPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately > /dev/null 2>&1 &
  ATSPI_PID=$!
  poll 10 atspi_running || fail "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

atspi_running() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    > /dev/null 2>&1
}

# The launcher ends the accessibility bus it started, and the registry goes with its bus.
stop_atspi() {
  [ -z "${ATSPI_PID:-}" ] || { kill "$ATSPI_PID" 2> /dev/null; wait "$ATSPI_PID" 2> /dev/null || true; }
  [ -z "${BUS_PID:-}" ] || { kill "$BUS_PID" 2> /dev/null; wait "$BUS_PID" 2> /dev/null || true; }
  ATSPI_PID='' BUS_PID=''
  rm -f "$E2E_WORK/bus" "$E2E_WORK/bus-address"
}

# A sound server of the test's own, in a folder of its own: PulseAudio with a null sink as its
# only device, which plays into nothing as fast as real speakers would. The programs find it
# through PULSE_SERVER (its socket is the one given, or one in its folder); every stream played
# on it is noted in $SOUND_EVENTS. Ended, by its PID, by stop_sound or with the test.
start_sound() {
  local dir="$E2E_WORK/sound"
  local socket="${1:-$dir/native}"
  mkdir -p "$dir/home" "$dir/runtime" "$dir/state"
  export PULSE_SERVER="unix:$socket"
  HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" PULSE_RUNTIME_PATH="$dir/runtime" \
    PULSE_STATE_PATH="$dir/state" pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
    --load="module-null-sink sink_name=speakers" \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
    --log-target="file:$dir/log" > /dev/null 2>&1 &
  SOUND_PID=$!
  poll 10 sound_running || fail "PulseAudio did not start: $(cat "$dir/log" 2> /dev/null)"
  SOUND_EVENTS="$dir/events"
  : > "$SOUND_EVENTS"
  pactl subscribe > "$SOUND_EVENTS" 2>&1 &
  SOUND_WATCH_PID=$!
  # Once the watch sees a client come, a stream played from then on is seen too.
  poll 10 watch_ready || fail "the sound server's events are not seen"
}

watch_ready() {
  pactl stat > /dev/null 2>&1
  grep -q "on client" "$SOUND_EVENTS"
}

sound_running() {
  pactl info > /dev/null 2>&1
}

stop_sound() {
  local pid
  for pid in ${SOUND_WATCH_PID:-} ${SOUND_PID:-}; do
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null || true
  done
  SOUND_PID='' SOUND_WATCH_PID=''
}

# No sound server to reach, and none started by the sound library on its own.
no_sound() {
  export PULSE_SERVER="unix:$E2E_WORK/no-sound-server"
  printf 'autospawn = no\n' > "$E2E_WORK/no-sound.conf"
  export PULSE_CLIENTCONFIG="$E2E_WORK/no-sound.conf"
}

# The number of streams the sound server has played so far.
streams_played() {
  local count
  count=$(grep -c "'new' on sink-input" "$SOUND_EVENTS" 2> /dev/null) || true
  echo "${count:-0}"
}

sound_played_since() {
  [ "$(streams_played)" -gt "$1" ]
}

wm_running() {
  "$XQ" wm 2> /dev/null
}

# Starts the program in the background; its output goes to the test's log at the end.
start_program() {
  "$@" >> "$E2E_PROGRAM_LOG" 2>&1 &
  PROGRAM_PID=$!
}

program_running() {
  kill -0 "$PROGRAM_PID" 2> /dev/null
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

# Clicks at a client-area point of a window. Pointer events queue up in order behind the ones
# before, so a click needs no pause before the next click; its effect is what a later step
# waits for. The window manager holds a click on a window until it has seen it, and meanwhile:
# - keys go straight on, so a key typed right after a click can reach the program first: wait
#   for the click's effect (a box focused, see focus_box) before typing;
# - a pointer moved out of the window takes the click along: leave it until the effect shows.
click_at() {
  local id="$1" x="$2" y="$3"
  xdotool mousemove --window "$id" "$x" "$y" click 1
}

# Clicks the centre of a control given as left top width height.
click_centre() {
  click_at "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
}

# The frame colour of the edit that holds the focus.
FOCUS_FRAME="#41ADFF"

# Clicks into the box at x y w h (client area) and waits until it shows the focus frame.
focus_box() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" try
  for try in 1 2 3 4 5; do
    click_centre "$id" "$x" "$y" "$w" "$h"
    poll "$E2E_LETTER_TIMEOUT" shows_colour "$id" "$x" $((y + 5)) 1 $((h - 10)) "$FOCUS_FRAME" &&
      return 0
  done
  fail "the box at $x,$y does not take the focus"
}

key() {
  xdotool key "$@"
}

# ImageMagick's import of a window (grab -window ID ...). Given a window that is gone, import
# waits for the user to pick one with the mouse: that never comes.
grab() {
  [ "$2" = root ] || window_visible "$2" || return 1
  timeout 10 import "$@"
}

# The pixels of a client-area rectangle of a window, one "x y #RRGGBB" line each.
region_pixels() {
  local id="$1" x="$2" y="$3" w="$4" h="$5"
  grab -window "$id" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- 2> /dev/null |
    awk -F'[,: ]+' '/^[0-9]/{ for (i = 3; i <= NF; i++) if ($i ~ /^#/) { print $1, $2, substr($i, 1, 7); break } }'
}

# The number of pixel columns of a rectangle that hold dark ink (text painted in it). A text
# cursor is one column, a letter several.
ink_columns() {
  region_pixels "$@" | awk '
    function channel(hex) { return index("0123456789ABCDEF", toupper(substr(hex, 1, 1))) - 1 }
    channel(substr($3, 2)) < 6 && channel(substr($3, 4)) < 6 && channel(substr($3, 6)) < 6 { cols[$1] = 1 }
    END { n = 0; for (c in cols) n++; print n }'
}

has_ink() {
  [ "$(ink_columns "$@")" -ge 3 ]
}

blank_box() {
  ! has_ink "$@"
}

# Types one letter into the box at x y w h (client area) of a window, which must hold the
# focus, and waits until the letter is painted there. xdotool types a letter that the keymap
# lacks by remapping a spare key for a moment, and a busy program can read the key after the
# mapping is gone: then the letter never shows, and it is typed again.
type_into_box() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" letter="$6" try
  # Inside the box's border.
  x=$((x + 3)) y=$((y + 3)) w=$((w - 6)) h=$((h - 6))
  blank_box "$id" "$x" "$y" "$w" "$h" || fail "the box at $2,$3 is not empty before '$letter'"
  for try in 1 2 3 4 5; do
    # The spare key keeps the letter while the key is down; the delay keeps it there long enough.
    xdotool type --delay 200 "$letter"
    if poll "$E2E_LETTER_TIMEOUT" has_ink "$id" "$x" "$y" "$w" "$h"; then
      [ "$try" -eq 1 ] || echo "note: '$letter' took $try tries" >&2
      return 0
    fi
  done
  fail "the letter '$letter' does not show in the box at $2,$3"
}

# Types text into the focused control, one letter at a time, without a check: prefer
# type_into_box where the letters land in known boxes.
type_text() {
  xdotool type --delay 100 "$1"
}

# Saves a picture of a window's client area once its painting has settled (two grabs alike).
save_window_picture() {
  local id="$1" file="$2" deadline=$((SECONDS + E2E_TIMEOUT)) differing
  grab -window "$id" "$file.before.png"
  while :; do
    sleep 0.1
    grab -window "$id" "$file"
    differing=$(compare -metric AE "$file.before.png" "$file" null: 2>&1) || true
    [ "$differing" != 0 ] || break
    expect_running
    [ "$SECONDS" -lt "$deadline" ] || fail "window $id keeps changing"
    mv "$file" "$file.before.png"
  done
  rm -f "$file.before.png"
}

# True when the rectangle shows this colour ("#RRGGBB") in some pixel.
shows_colour() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" colour="${6^^}"
  [[ "$(region_pixels "$id" "$x" "$y" "$w" "$h")" == *" $colour"* ]]
}

lacks_colour() {
  ! shows_colour "$@"
}

wait_colour() {
  poll "$E2E_TIMEOUT" shows_colour "$@" || fail "no $6 in $4x$5+$2+$3 of window $1"
}

wait_no_colour() {
  poll "$E2E_TIMEOUT" lacks_colour "$@" || fail "$6 stays in $4x$5+$2+$3 of window $1"
}

window_active() {
  [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]
}

# The whole text of the focused box or memo, as a copy puts it on the clipboard, its line
# breaks and runs of blanks as one blank. The clipboard is emptied first, so an empty box
# (whose copy brings nothing) never reads as what was copied before.
copied_text() {
  "$XQ" clear
  xdotool key ctrl+a ctrl+c End
  poll 3 "$XQ" owned || true
  "$XQ" clipboard 2> /dev/null | tr -s ' \n' '  ' | sed 's/ $//' || true
}

text_is() {
  [ "$(copied_text)" = "$1" ]
}

# Sends named keys (Tab, space, Return, digits, arrows) to a window once it is the active one.
# They need no remapping, unlike typed Cyrillic letters, and reach the program in order; what
# they do is waited for after them.
keys_to() {
  local id="$1"
  shift
  poll "$E2E_TIMEOUT" window_active "$id" || fail "window $id does not get the focus"
  xdotool key --delay 50 "$@"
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
