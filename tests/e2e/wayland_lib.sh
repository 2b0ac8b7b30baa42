# Helpers for the Wayland lane: weston's X11 backend in the lane's Xvfb, the programs on
# native Wayland inside it. Weston's output is one X window: xdotool's pointer moves over it
# as the seat's pointer, and a grab of it shows what the compositor drew. The compositor
# places the windows itself, so each is found in a grab by the frame Qt draws round it.
# shellcheck shell=bash

# The colour of the frame Qt 6.4 draws round a window on Wayland, title bar included, and
# the frame's sides: Qt's title bar is 30 px high, its other sides 3 px.
WL_FRAME="#F0F0F0"
WL_SIDE=3
WL_TITLE=30
# The panel weston's desktop shell keeps along the top of its output.
WL_PANEL=32

# Starts weston in the running Xvfb with a socket of its own; sets WL_OUTPUT, weston's
# window, and WAYLAND_DISPLAY for the programs.
start_weston() {
  local size="${1:-1200x960}"
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  WAYLAND_DISPLAY="vcl-lane-$$"
  weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
    --width="${size%x*}" --height="${size#*x}" > "$E2E_WORK/weston.log" 2>&1 &
  WESTON_PID=$!
  poll 20 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$E2E_WORK/weston.log")"
  # Weston names its output's window in its log.
  poll 20 weston_shown || fail "weston shows no output: $(cat "$E2E_WORK/weston.log")"
  # Weston follows the pointer once it has come into the output's window; one already inside
  # when the window was mapped stays in weston's corner.
  local screen
  screen=$(xdotool getdisplaygeometry)
  xdotool mousemove $((${screen% *} - 1)) $((${screen#* } - 1)) mousemove --window "$WL_OUTPUT" 1 1
  export WAYLAND_DISPLAY
}

weston_shown() {
  WL_OUTPUT=$(sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$E2E_WORK/weston.log")
  [ -n "$WL_OUTPUT" ] && window_visible "$WL_OUTPUT" && window_settled "$WL_OUTPUT"
}

stop_weston() {
  [ -z "${PROGRAM_PID:-}" ] || { kill "$PROGRAM_PID" 2> /dev/null; wait "$PROGRAM_PID" 2> /dev/null || true; }
  PROGRAM_PID=''
  [ -z "${WESTON_PID:-}" ] || { kill "$WESTON_PID" 2> /dev/null; wait "$WESTON_PID" 2> /dev/null || true; }
  WESTON_PID=''
}

# What weston's output shows at a failure, beside the lane's screenshot.
save_output() {
  local dir="${E2E_ARTIFACTS:-$E2E_WORK}" name="${E2E_NAME:-$(basename "$0" .sh)}"
  [ -n "${WL_OUTPUT:-}" ] && mkdir -p "$dir" && grab -window "$WL_OUTPUT" "$dir/$name-output.png" 2> /dev/null &&
    echo "Weston's output: $dir/$name-output.png" >&2
}

start_wayland_program() {
  QT_QPA_PLATFORM=wayland start_program "$@"
}

# The frames in weston's output now, one "W H X Y" line each: the regions of the frame's
# colour below the panel (a window of the frame's colour counts whole).
wl_frames() {
  grab -window "$WL_OUTPUT" "$E2E_WORK/output.png" || return 1
  convert "$E2E_WORK/output.png" -crop +0+"$WL_PANEL" +repage -fill black +opaque "$WL_FRAME" \
    -fill white -opaque "$WL_FRAME" -define connected-components:verbose=true \
    -define connected-components:area-threshold=400 -connected-components 8 null: 2> /dev/null |
    awk -v top="$WL_PANEL" '$NF == "srgb(255,255,255)" || $NF == "gray(255)" {
      split($2, g, /[x+]/); print g[1], g[2], g[3], g[4] + top }'
}

# Whether a window of this client size is shown: sets WL_X, WL_Y, its client area's corner in
# weston's output.
wl_window_at() {
  local w="$1" h="$2" fw fh fx fy
  while read -r fw fh fx fy; do
    if [ "$fw" -eq $((w + 2 * WL_SIDE)) ] && [ "$fh" -eq $((h + WL_TITLE + WL_SIDE)) ]; then
      WL_X=$((fx + WL_SIDE)) WL_Y=$((fy + WL_TITLE))
      return 0
    fi
  done < <(wl_frames)
  return 1
}

wl_wait_window() {
  poll "$E2E_TIMEOUT" wl_window_at "$1" "$2" || fail "no ${1}x$2 window in weston's output: $(wl_frames | tr '\n' ';')"
}

# A click at a point of the client area last found.
wl_click() {
  xdotool mousemove --window "$WL_OUTPUT" $((WL_X + $1)) $((WL_Y + $2)) click 1
}

# Presses at a client point, moves halfway and releases at another.
wl_drag() {
  local x1=$((WL_X + $1)) y1=$((WL_Y + $2)) x2=$((WL_X + $3)) y2=$((WL_Y + $4))
  xdotool mousemove --window "$WL_OUTPUT" "$x1" "$y1" mousedown 1 \
    mousemove --window "$WL_OUTPUT" $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) \
    mousemove --window "$WL_OUTPUT" "$x2" "$y2" mouseup 1
}

# Closes the window last found with the close box of Qt's title bar.
wl_close() {
  local w="$1"
  xdotool mousemove --window "$WL_OUTPUT" $((WL_X + w - 15)) $((WL_Y - 16)) click 1
}

# True when a rectangle of the client area last found shows this colour.
wl_shows_colour() {
  local x="$1" y="$2" w="$3" h="$4" colour="${5^^}" pixels
  pixels=$(grab -window "$WL_OUTPUT" -crop "${w}x${h}+$((WL_X + x))+$((WL_Y + y))" +repage -depth 8 \
    txt:- 2> /dev/null) || return 1
  [[ "$pixels" == *" $colour "* ]]
}

wl_lacks_colour() {
  ! wl_shows_colour "$@"
}

wl_wait_colour() {
  poll "$E2E_TIMEOUT" wl_shows_colour "$@" || fail "no $5 in $3x$4+$1+$2 of the window at $WL_X,$WL_Y"
}

wl_wait_no_colour() {
  poll "$E2E_TIMEOUT" wl_lacks_colour "$@" || fail "$5 stays in $3x$4+$1+$2 of the window at $WL_X,$WL_Y"
}

# The client area last found as weston shows it now, into a file, once two grabs are alike.
wl_client_picture() {
  local w="$1" h="$2" file="$3" deadline=$((SECONDS + E2E_TIMEOUT))
  grab -window "$WL_OUTPUT" -crop "${w}x${h}+${WL_X}+${WL_Y}" +repage "$file.before.png" || return 1
  while :; do
    sleep 0.1
    grab -window "$WL_OUTPUT" -crop "${w}x${h}+${WL_X}+${WL_Y}" +repage "$file" || return 1
    [ "$(compare -metric AE "$file.before.png" "$file" null: 2>&1 || true)" != 0 ] || break
    [ "$SECONDS" -lt "$deadline" ] || fail "weston's output keeps changing"
    mv "$file" "$file.before.png"
  done
  rm -f "$file.before.png"
}

same_picture() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}

frames_other_than() {
  [ "$(wl_frames)" != "$1" ]
}

frames_are() {
  [ "$(wl_frames)" = "$1" ]
}
