#!/usr/bin/env bash
# The three programs on native Wayland, under weston in the lane's Xvfb: the story is played to
# its end by clicks where its stages name things, spellquiz's Task 1 is solved by dragging its
# pictures, seriesgames opens a task, and a message box stays above the window it blocks.
# Usage: wayland_test.sh <seriesgames> <spellquiz> <storygame>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/wayland_lib.sh"

seriesgames="$1" spellquiz="$2" storygame="$3"
trap 'status=$?; [ "$status" -eq 0 ] || save_output; stop_weston; rm -rf "$E2E_WORK/runtime" "$E2E_WORK/output.png"
  (exit "$status"); on_exit' EXIT

# A click at a client point that brings a message box over the window (client size w h): the
# box stays above the window when the window is clicked, and goes with Enter. The pointer rests
# at the same bare corner for each picture, so that no button looks hovered in one only.
expect_box_above() {
  local x="$1" y="$2" w="$3" h="$4"
  xdotool mousemove --window "$WL_OUTPUT" $((WL_X + 5)) $((WL_Y + h - 5))
  wl_client_picture "$w" "$h" "$E2E_WORK/alone.png"
  wl_click "$x" "$y"
  poll "$E2E_TIMEOUT" client_changed "$w" "$h" "$E2E_WORK/alone.png" || fail "no message box comes up"
  xdotool mousemove --window "$WL_OUTPUT" $((WL_X + 5)) $((WL_Y + h - 5))
  wl_client_picture "$w" "$h" "$E2E_WORK/boxed.png"
  ! same_picture "$E2E_WORK/alone.png" "$E2E_WORK/boxed.png" || fail "no message box over the window"
  wl_click 5 $((h - 5))
  wl_client_picture "$w" "$h" "$E2E_WORK/clicked.png"
  same_picture "$E2E_WORK/boxed.png" "$E2E_WORK/clicked.png" || fail "the message box went below its window"
  xdotool key Return
  poll "$E2E_TIMEOUT" client_changed "$w" "$h" "$E2E_WORK/boxed.png" || fail "the message box does not close on Enter"
  rm -f "$E2E_WORK"/{alone,boxed,clicked,now}.png
}

client_changed() {
  grab -window "$WL_OUTPUT" -crop "${1}x${2}+${WL_X}+${WL_Y}" +repage "$E2E_WORK/now.png" &&
    ! same_picture "$3" "$E2E_WORK/now.png"
}

# A click that brings a message box, answered with Enter.
answer_wl_box() {
  local alone
  alone=$(wl_frames)
  wl_click "$1" "$2"
  poll "$E2E_TIMEOUT" frames_other_than "$alone" || fail "no message box comes up"
  xdotool key Return
  poll "$E2E_TIMEOUT" frames_are "$alone" || fail "the message box does not close on Enter"
}

start_sound
start_desktop
start_weston

# The story: a miss, then each stage won where its text says, then the last place.
start_wayland_program "$storygame"
wl_wait_window 527 307
wl_click $((24 + 112)) $((44 + 114))
wl_wait_window 841 661
wl_click 60 600
memo_tops=(124 204 284 400)
memo_heights=(85 77 117 213)
stage=0
for point in "95 182" "118 542" "241 382" "412 190"; do
  set -- $point
  wl_click "$1" "$2"
  wl_wait_colour 576 "${memo_tops[$stage]}" 265 "${memo_heights[$stage]}" "#111111"
  wl_wait_no_colour 20 20 376 22 "#FF0000"
  stage=$((stage + 1))
done
answer_wl_box 403 577
wl_close 841
wl_wait_window 527 307
wl_close 527
expect_ended

# Task 1: each picture dragged into its cell of the strip, then "OK" says it is right.
start_wayland_program "$spellquiz"
wl_wait_window 326 291
wl_click 160 144
wl_wait_window 701 494
cell=0
for picture in "0 112 20 130" "96 200 150 290" "360 120 400 140" "416 232 500 320" \
  "216 104 230 110" "240 216 300 300" "528 128 600 140"; do
  read -r left top free_x free_y <<< "$picture"
  wl_drag $((left + 50)) $((top + 50)) $((100 * cell + 50)) $((352 + 10 + 50))
  wl_wait_colour "$free_x" "$free_y" 1 1 "#F0F0F0"
  cell=$((cell + 1))
done
expect_box_above $((312 + 44)) $((456 + 16)) 701 494
stop_weston

# A task window opens from the menu where it is clicked, and its "Готово !" brings a box.
start_weston
start_wayland_program "$seriesgames"
wl_wait_window 442 293
wl_click 111 111
wl_wait_window 540 348
answer_wl_box 430 315
echo "PASS: the programs play on native Wayland: the story by clicks, Task 1 by drags, boxes above their windows"
