#!/usr/bin/env bash
# Task 1 of spellquiz on the real program. A first row presses "OK" on the untouched
# pictures, which is wrong; a second row drags the seven pictures with the mouse into the
# strip in the right order and presses "OK" again. Task 1 says one of two things, so its
# second box must differ from the first: one short line, "Все правильно, молодец", not the
# three lines of the right answers. Every other window is closed with its close box.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

shots=$(mktemp -d)
# The lane's own clean-up runs after, with the script's exit status.
trap 'status=$?; rm -rf "$shots"; (exit "$status"); on_exit' EXIT

face="#F0F0F0"
ok_x=$((312 + 44))
ok_y=$((456 + 16))

# Presses the left button at a client point, moves halfway, then by (dx, dy) from there (out
# of the window, say) and releases at another client point.
drag() {
  local id="$1" x1="$2" y1="$3" x2="$4" y2="$5" dx="${6:-0}" dy="${7:-0}"
  xdotool mousemove --window "$id" "$x1" "$y1" mousedown 1 \
    mousemove --window "$id" $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) \
    mousemove_relative -- "$dx" "$dy" \
    mousemove --window "$id" -- "$x2" "$y2" mouseup 1
}

# True when the box's picture is painted and the same as the one taken before.
box_still() {
  local id="$1" out="$2"
  [ -s "$out" ] && cp "$out" "$out.last"
  grab -window "$id" "$out" 2> /dev/null || return 1
  [ -s "$out.last" ] && [ "$(convert "$out" -format '%k' info:)" -gt 2 ] &&
    [ "$(compare -metric AE "$out" "$out.last" null: 2>&1)" = "0" ]
}

# Saves what the message box shows (its client area) once it is painted, then answers it.
capture_box() {
  local id out="$1"
  id=$(wait_window "Kavalinki")
  rm -f "$out" "$out.last"
  poll "$E2E_TIMEOUT" box_still "$id" "$out" || fail "the message box is never painted"
  answer_box "Kavalinki"
}

# Passes on through the rest of the row, closing each window with its close box.
close_the_rest() {
  local caption
  for caption in 2 3 Form4 5 6 7 Form8; do
    close_window "$(wait_window "$caption")"
  done
}

start_desktop
start_program "$1"

main=$(wait_window "Ладушень")
click_at "$main" 160 144
task=$(wait_window 1)
expect_size "$task" 701x494
click_at "$task" "$ok_x" "$ok_y"
capture_box "$shots/wrong.png"
wait_window_gone "$task"
close_the_rest

main=$(wait_window "Ладушень")
click_at "$main" 160 144
task=$(wait_window 1)
# Each picture in the right order: its first place (left, top), grabbed at its middle and
# dropped 10 px into its cell; a corner of the first place that no other picture covers
# then shows the bare window.
cell=0
for picture in "0 112 20 130" "96 200 150 290" "360 120 400 140" "416 232 500 320" \
  "216 104 230 110" "240 216 300 300" "528 128 600 140"; do
  read -r left top free_x free_y <<< "$picture"
  # The first picture is released outside the window's left edge and snaps into its cell all
  # the same; the very next press drags the second one, which goes out of the window on its way
  # and still follows the pointer back in.
  if [ "$cell" -eq 0 ]; then
    drag "$task" $((left + 50)) $((top + 50)) -20 412 -250 0
  elif [ "$cell" -eq 1 ]; then
    drag "$task" $((left + 50)) $((top + 50)) 150 412 -250 0
  else
    drag "$task" $((left + 50)) $((top + 50)) $((100 * cell + 50)) $((352 + 10 + 50))
  fi
  wait_colour "$task" "$free_x" "$free_y" 1 1 "$face"
  cell=$((cell + 1))
done
click_at "$task" "$ok_x" "$ok_y"
capture_box "$shots/right.png"
wait_window_gone "$task"

[ "$(compare -metric AE "$shots/right.png" "$shots/wrong.png" null: 2>&1 || true)" != "0" ] ||
  fail "the right order got the wrong-answer box"
[ "$(identify -format %h "$shots/right.png")" -lt "$(identify -format %h "$shots/wrong.png")" ] ||
  fail "the box for the right order is not the one-line praise"
close_the_rest

close_window "$(wait_window "Ладушень")"
expect_ended
echo "PASS: spellquiz Task 1 is solved by dragging its pictures into the strip"
