# What the spellquiz scripts of the lane share: boxes clicked into and typed into, word labels
# taken, and the mark read off the grade screen. Needs lib.sh.
# shellcheck shell=bash

# Types a word into the focused box at x y w h letter by letter, each letter typed again until
# it is painted (see type_into_box).
type_word_into_box() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" word="$6" i letter before try
  x=$((x + 3)) y=$((y + 3)) w=$((w - 6)) h=$((h - 6))
  for ((i = 0; i < ${#word}; i++)); do
    letter=${word:i:1}
    before=$(ink_columns "$id" "$x" "$y" "$w" "$h")
    for try in 1 2 3 4 5 6; do
      [ "$try" -le 5 ] || fail "the letter '$letter' of '$word' does not show in the box at $2,$3"
      xdotool type --delay 200 "$letter"
      poll "$E2E_LETTER_TIMEOUT" ink_grown "$id" "$x" "$y" "$w" "$h" "$before" && break
    done
  done
}

# True when a rectangle holds at least three more inked columns than before (one letter; the
# blinking text cursor is a single column).
ink_grown() {
  [ "$(ink_columns "$1" "$2" "$3" "$4" "$5")" -ge $(($6 + 3)) ]
}

# Clicks a word label at x y w h and waits until its word shows in the box at bx by bw bh.
take_word() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" bx="$6" by="$7" bw="$8" bh="$9" try
  for try in 1 2 3; do
    click_centre "$id" "$x" "$y" "$w" "$h"
    poll "$E2E_LETTER_TIMEOUT" has_ink "$id" $((bx + 3)) $((by + 3)) $((bw - 6)) $((bh - 6)) &&
      return 0
  done
  fail "the word at $x,$y does not land in the box at $bx,$by"
}

# Prints the mark (1 to 5) the grade screen shows.
read_mark() {
  local shot
  shot=$(mktemp --suffix=.png)
  grab -window "$1" "$shot"
  mark_in_picture "$shot"
  rm -f "$shot"
}

# The mark in a picture of the grade screen's client area: its red figure is matched against
# each figure drawn in the same face, both cut to their ink and brought to one size.
mark_in_picture() {
  local dir best='' best_score='' d score
  dir=$(mktemp -d)
  # The mark's label lies at 248, 120 and is 74 x 149; red ink on the gradient.
  convert "$1" -crop 74x149+248+120 +repage -fuzz 35% -fill black -opaque red \
    -fill white +opaque black -trim +repage -resize '40x60!' -threshold 50% "$dir/mark.png"
  for d in 1 2 3 4 5; do
    convert -size 200x220 xc:white -font Liberation-Sans -pointsize 133 -fill black \
      -annotate +30+170 "$d" -trim +repage -resize '40x60!' -threshold 50% "$dir/$d.png"
    score=$(compare -metric AE "$dir/mark.png" "$dir/$d.png" null: 2>&1 || true)
    if [ -z "$best_score" ] || [ "${score%%.*}" -lt "$best_score" ]; then
      best=$d
      best_score=${score%%.*}
    fi
  done
  rm -rf "$dir"
  echo "$best"
}

# Waits until the grade screen shows this mark.
expect_mark() {
  local id="$1" want="$2" got='' deadline=$((SECONDS + E2E_TIMEOUT))
  while :; do
    got=$(read_mark "$id")
    [ "$got" = "$want" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "the grade screen shows $got, not $want"
    expect_running
    sleep 0.1
  done
}

# Drags with the left button from one client point to another in a few moves, and waits until
# the point `fx fy`, which the dragged picture covered, shows the bare window.
drag_picture() {
  local id="$1" x="$2" y="$3" tx="$4" ty="$5" fx="$6" fy="$7" i
  xdotool mousemove --window "$id" "$x" "$y" mousedown 1
  for i in 1 2 3 4; do
    xdotool mousemove --window "$id" $((x + (tx - x) * i / 4)) $((y + (ty - y) * i / 4))
  done
  xdotool mouseup 1
  wait_colour "$id" "$fx" "$fy" 1 1 "#F0F0F0"
}
