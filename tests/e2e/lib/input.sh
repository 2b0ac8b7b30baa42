# The child's hands: clicks, named keys, typed letters, and the text of a box read back through
# the clipboard. Part of lib.sh.
# shellcheck shell=bash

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
