# Helpers for the switch modes' lane, sourced after lib.sh: where the highlight stands, and a
# child's presses on one switch or two, each made once the highlight shows where it is wanted.
# shellcheck shell=bash

# The light colour of the highlight's frame (its dark one is black, found in pictures too).
HIGHLIGHT="#FFE600"
# Seconds a round of the highlight may take before a thing it should reach is taken for
# unreachable: a long chain at a second a step.
SWITCH_TIMEOUT="${SWITCH_TIMEOUT:-120}"
LAST_PRESS=0

# Where the highlight stands in a window: "x y w h" round its light band, or nothing.
highlight_box() {
  local box
  box=$(grab -window "$1" png:- 2> /dev/null |
    convert - -fill black +opaque "$HIGHLIGHT" -fill white -opaque "$HIGHLIGHT" -format '%@' info: 2> /dev/null) ||
    return 0
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  # An image with nothing to trim reports itself whole or empty.
  [ "${BASH_REMATCH[1]}" -gt 0 ] && [ "${BASH_REMATCH[2]}" -gt 0 ] || return 0
  echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# Whether the highlight surrounds the client point x y of the window; with a fourth argument,
# only a highlight smaller than that each way counts. One look answers both.
highlight_on() {
  local id="$1" x="$2" y="$3" most="${4:-100000}" hx hy hw hh
  read -r hx hy hw hh <<< "$(highlight_box "$id")"
  [ -n "$hx" ] && [ "$x" -ge "$hx" ] && [ "$x" -lt $((hx + hw)) ] && [ "$y" -ge "$hy" ] &&
    [ "$y" -lt $((hy + hh)) ] && [ "$hw" -lt "$most" ] && [ "$hh" -lt "$most" ]
}

highlight_elsewhere() {
  ! highlight_on "$@"
}

highlight_shown() {
  [ -n "$(highlight_box "$1")" ]
}

# Presses a switch. The program takes a press that comes within 0.3 s of the one before for a
# tremor's and drops it: a child's presses come no quicker than that.
press() {
  local now
  while :; do
    now=${EPOCHREALTIME/./}
    [ $((now - LAST_PRESS)) -ge 400000 ] && break
    sleep 0.05
  done
  xdotool key "$1"
  LAST_PRESS=${EPOCHREALTIME/./}
}

# One switch: waits until the highlight comes onto the client point x y, and presses as it
# arrives, while it stays there its whole interval. It must have been seen elsewhere by a look
# begun a moment before, or it may have stood there a while already (a busy machine looks
# slowly): it is then let go round once more. With "place", only a ring round one of a
# picture's places counts, not the whole picture about it.
choose_at() {
  local id="$1" x="$2" y="$3" on=highlight_on deadline=$((SECONDS + SWITCH_TIMEOUT))
  local seen_elsewhere=0 before=0 look
  [ "${4:-}" != place ] || on=highlight_on_place
  while :; do
    look=${EPOCHREALTIME/./}
    if "$on" "$id" "$x" "$y"; then
      if [ "$seen_elsewhere" -eq 1 ] && [ $((${EPOCHREALTIME/./} - before)) -lt 400000 ]; then
        press space
        return 0
      fi
      seen_elsewhere=0
    else
      seen_elsewhere=1
    fi
    before=$look
    [ "$SECONDS" -lt "$deadline" ] || fail "the highlight never comes onto $x,$y"
    expect_running
  done
}

# A ring round one of a picture's places, far smaller than a picture.
highlight_on_place() {
  highlight_on "$1" "$2" "$3" 100
}

# Two switches: Space moves the highlight on until it stands on the client point x y, each press
# once the one before has moved it; Enter chooses.
step_to() {
  local id="$1" x="$2" y="$3" before steps=0
  until highlight_on "$id" "$x" "$y"; do
    before=$(highlight_box "$id")
    press space
    poll "$E2E_TIMEOUT" highlight_moved "$id" "$before" || fail "Space does not move the highlight from $before"
    steps=$((steps + 1))
    [ "$steps" -lt 80 ] || fail "the highlight never reaches $x,$y"
  done
  press Return
}

highlight_moved() {
  [ "$(highlight_box "$1")" != "$2" ]
}

# A message box in a switch mode: its one button is highlighted, and a press closes it.
answer_box_by_switch() {
  local title="$1" key="$2" id
  id=$(wait_window "$title")
  poll "$E2E_TIMEOUT" window_active "$id" || fail "the box '$title' does not get the focus"
  poll "$E2E_TIMEOUT" highlight_shown "$id" || fail "the box '$title' shows no highlight"
  press "$key"
  poll "$E2E_TIMEOUT" window_hidden "$id" || fail "the box '$title' does not close on $key"
}

# One switch: presses while the highlight stands on the client point x y, having just been put
# there by the press before (a choice restarts its interval).
choose_here() {
  poll "$E2E_TIMEOUT" highlight_on "$1" "$2" "$3" || fail "the highlight is not on $2,$3"
  press space
}

# Two switches: moves the highlight on by this many presses of Space, each seen to move it.
steps() {
  local id="$1" count="$2" before i
  for ((i = 0; i < count; i++)); do
    before=$(highlight_box "$id")
    press space
    poll "$E2E_TIMEOUT" highlight_moved "$id" "$before" || fail "Space does not move the highlight from $before"
  done
}

# The letter board's rows, as the program lays them; the last holds "стереть", "Аа", "готово".
BOARD_ROWS=(абвгдеёжз ийклмнопр стуфхцчшщ ъыьэюя)
BOARD_ROW=0 # the row the highlight stands on
BOARD_CAPITALS=0

# Two switches on an open board: from the row it stands on to the key's row, Enter, along to
# the key, Enter; the highlight is back on that row after it.
board_key() {
  local id="$1" row="$2" column="$3"
  steps "$id" $(((row - BOARD_ROW + 5) % 5))
  press Return
  steps "$id" "$column"
  press Return
  BOARD_ROW=$row
}

# Two switches: a letter typed through the board, the case changed first where it differs.
board_letter() {
  local id="$1" letter="$2" small row column capital=0
  small=${letter,,}
  [ "$small" = "$letter" ] || capital=1
  [ "$capital" -eq "$BOARD_CAPITALS" ] || { board_key "$id" 4 1; BOARD_CAPITALS=$capital; }
  for row in 0 1 2 3; do
    column=${BOARD_ROWS[$row]%%"$small"*}
    if [ "$column" != "${BOARD_ROWS[$row]}" ]; then
      board_key "$id" "$row" "${#column}"
      return 0
    fi
  done
  fail "no key for '$letter' on the board"
}

# Whether the highlight rings a place.
highlight_small() {
  local hx hy hw hh
  read -r hx hy hw hh <<< "$(highlight_box "$1")"
  [ -n "$hx" ] && [ "$hw" -lt 100 ] && [ "$hh" -lt 100 ]
}
