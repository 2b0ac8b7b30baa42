#!/usr/bin/env bash
# Task 1 of spellquiz on the real program. A first row presses "OK" on the untouched
# pictures, which is wrong; a second row drags the seven pictures with the mouse into the
# strip in the right order and presses "OK" again. Task 1 says one of two things, so its
# second box must differ from the first: one short line, "Все правильно, молодец", not the
# three lines of the right answers. Every other window is closed with its close box.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The colour of a client-area pixel of a window, as "r,g,b".
pixel_at() {
  import -window "$1" png:- 2> /dev/null |
    convert png:- -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Waits until a client-area pixel of a window has this colour.
wait_pixel() {
  local id="$1" x="$2" y="$3" want="$4" got=""
  for _ in $(seq 50); do
    got=$(pixel_at "$id" "$x" "$y")
    [ "$got" = "$want" ] && return 0
    sleep 0.1
  done
  fail "pixel $x,$y of window $id is $got, not $want"
}

# Presses the left button at a client point, moves in steps and releases at another.
drag() {
  local id="$1" x1="$2" y1="$3" x2="$4" y2="$5"
  xdotool mousemove --window "$id" "$x1" "$y1" mousedown 1 \
    mousemove --window "$id" $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) \
    mousemove --window "$id" "$x2" "$y2" mouseup 1
}

# Saves what a message box shows (its client area) once it is painted and holds still,
# then answers it.
capture_box() {
  local id out="$1"
  id=$(wait_window "Kavalinki")
  rm -f "$out.last"
  for _ in $(seq 50); do
    import -window "$id" "$out" 2> /dev/null || true
    if [ -s "$out" ] && [ -s "$out.last" ] && [ "$(convert "$out" -format '%k' info:)" -gt 2 ] &&
      [ "$(compare -metric AE "$out" "$out.last" null: 2>&1)" = "0" ]; then
      xdotool key Return
      wait_gone "Kavalinki"
      return 0
    fi
    [ -s "$out" ] && cp "$out" "$out.last"
    sleep 0.1
  done
  fail "the message box was never painted"
}

start_desktop
shots=$(mktemp -d)
trap 'rm -rf "$shots"; kill ${PROGRAM_PID:-} ${WM_PID:-} ${XVFB_PID:-} 2> /dev/null || true' EXIT
start_program "$1"
ok_x=$((312 + 44))
ok_y=$((456 + 16))

# Passes on through the rest of the row, closing each window with its close box.
close_the_rest() {
  for caption in 2 3 Form4 5 6 7 Form8; do
    close_window "$(wait_window "$caption")"
  done
}

main=$(wait_window "Ладушень")
click_at "$main" 160 144
task=$(wait_window 1)
expect_size "$task" 701x494
click_at "$task" "$ok_x" "$ok_y"
capture_box "$shots/wrong.png"
wait_gone 1
close_the_rest

main=$(wait_window "Ладушень")
click_at "$main" 160 144
task=$(wait_window 1)
face="240,240,240"
# Each picture in the right order: its first place (left, top), grabbed at its middle and
# dropped 10 px into its cell; a corner of the first place that no other picture covers
# then shows the bare window.
cell=0
for picture in "0 112 20 130" "96 200 150 290" "360 120 400 140" "416 232 500 320" \
  "216 104 230 110" "240 216 300 300" "528 128 600 140"; do
  read -r left top freeX freeY <<< "$picture"
  drag "$task" $((left + 50)) $((top + 50)) $((100 * cell + 50)) $((352 + 10 + 50))
  wait_pixel "$task" "$freeX" "$freeY" "$face"
  cell=$((cell + 1))
done
click_at "$task" "$ok_x" "$ok_y"
capture_box "$shots/right.png"
wait_gone 1

[ "$(compare -metric AE "$shots/right.png" "$shots/wrong.png" null: 2>&1 || true)" != "0" ] ||
  fail "the right order got the wrong-answer box"
[ "$(identify -format %h "$shots/right.png")" -lt "$(identify -format %h "$shots/wrong.png")" ] ||
  fail "the box for the right order is not the one-line praise"
close_the_rest

main=$(wait_window "Ладушень")
close_window "$main"
expect_ended
echo "PASS: spellquiz Task 1 is solved by dragging its pictures into the strip"
