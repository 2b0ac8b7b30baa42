# What a window shows: its pixels grabbed with ImageMagick (import, compare), read as colours
# and ink. Part of lib.sh.
# shellcheck shell=bash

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
