#!/usr/bin/env bash
# Plays the story of storygame with one switch (--scan at a second a step) on the real program,
# to its last box: the glade chosen opens its nine places, and each stage's place is chosen as
# the highlight reaches it. Every press is Space, and there is no other input.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/switch_lib.sh"

start_sound
start_desktop
start_program "$1" --scan --scan-interval=1
main=$(wait_window "Кавалинки 3")
choose_at "$main" 136 158

game=$(wait_window "Бурундей")
# The glade's places, top left to bottom right, in the window.
place_x=(0 120 287 415 100 300 500 120 260 430)
place_y=(0 142 142 179 352 352 352 552 592 552)
memo_tops=(124 204 284 400)
memo_heights=(85 77 117 213)
stage=0
# The house top left, the hares bottom left, the wolf in the middle, the squirrels top right,
# the station bottom right.
for place in 1 7 5 3 9; do
  # The glade's places are open while it holds the focus; else the glade is chosen first, and
  # the highlight stands on its first place.
  if ! highlight_small "$game"; then
    choose_at "$game" 10 300
    poll "$E2E_TIMEOUT" highlight_small "$game" || fail "the glade opens no places"
  fi
  if [ "$place" -eq 1 ] && highlight_on_place "$game" "${place_x[1]}" "${place_y[1]}"; then
    choose_here "$game" "${place_x[1]}" "${place_y[1]}"
  else
    choose_at "$game" "${place_x[$place]}" "${place_y[$place]}" place
  fi
  [ "$place" -ne 9 ] || break
  wait_colour "$game" 576 "${memo_tops[$stage]}" 265 "${memo_heights[$stage]}" "#111111"
  [ -z "$(find_window Error)" ] || fail "a place showed an error box"
  stage=$((stage + 1))
done
answer_box_by_switch "storygame" space
echo "PASS: storygame plays its story with one switch"
