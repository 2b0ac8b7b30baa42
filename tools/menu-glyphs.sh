#!/bin/bash
# Writes the two speckled menu glyphs of seriesgames (assets/src/seriesgames/series1.svg, series2.svg).
# The speckles come from a fixed pseudo-random sequence, so a run gives the same drawings again.
# Needs rsvg-convert and ImageMagick (to keep the speckles off the lettering) and the Liberation fonts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out_dir="$root/assets/src/seriesgames"
size=198
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# text_block <first baseline> <line>... : the lettering, 26 px a line, centred.
text_block() {
  local y=$1 line
  shift
  echo '  <g font-family="Liberation Serif" font-weight="bold" font-size="24" text-anchor="middle" fill="#000000">'
  for line in "$@"; do
    echo "    <text x=\"99\" y=\"$y\">$line</text>"
    y=$(( y + 26 ))
  done
  echo '  </g>'
}

svg_head() {
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$size\" height=\"$size\" viewBox=\"0 0 $size $size\">"
}

# write_glyph <file> <seed> <first baseline> "<4 colours>" <line>...
write_glyph() {
  local file=$1 seed=$2 base=$3
  local -a colours
  read -r -a colours <<< "$4"
  shift 4

  # Pixels within a few px of the lettering stay white so the words read well.
  { svg_head; echo "  <rect width=\"$size\" height=\"$size\" fill=\"#FFFFFF\"/>"; text_block "$base" "$@"; echo '</svg>'; } \
    > "$tmp/text.svg"
  rsvg-convert -o "$tmp/text.png" "$tmp/text.svg"
  local -a mask
  read -r -d '' -a mask < <(convert "$tmp/text.png" -background white -alpha remove -colorspace gray \
    -threshold 99% -negate -morphology Dilate Disk:5 -depth 8 gray:- | od -A n -t u1 -v; printf '\0') || true
  (( ${#mask[@]} == size * size )) || { echo "menu-glyphs.sh: mask has ${#mask[@]} pixels" >&2; exit 1; }

  local -a paths=("" "" "" "") ends
  local x y d c run_c run_x state=$seed edge=$(( size / 2 )) chance
  for (( y = 0; y < size; y++ )); do
    run_c=-1
    run_x=0
    ends=(-1 -1 -1 -1)
    for (( x = 0; x <= size; x++ )); do
      c=-1
      if (( x < size )); then
        state=$(( (state * 1103515245 + 12345) & 0x7fffffff ))
        d=$(( x < y ? x : y ))
        (( size - 1 - x < d )) && d=$(( size - 1 - x ))
        (( size - 1 - y < d )) && d=$(( size - 1 - y ))
        # Chance in 1000: about half at the border, a few in the middle.
        chance=$(( 25 + 500 * (edge - d) * (edge - d) / (edge * edge) ))
        if (( mask[y * size + x] == 0 && (state >> 8) % 1000 < chance )) && ! (( x == 0 && y == size - 1 )); then
          state=$(( (state * 1103515245 + 12345) & 0x7fffffff ))
          c=$(( (state >> 16) % 4 ))
        fi
      fi
      if (( c != run_c )); then
        # Each run is a 1 px stroke along the middle of its row; "m" steps on from the last run's end.
        if (( run_c >= 0 )); then
          if (( ends[run_c] < 0 )); then
            paths[run_c]+="M$run_x $y.5h$(( x - run_x ))"
          else
            paths[run_c]+="m$(( run_x - ends[run_c] )) 0h$(( x - run_x ))"
          fi
          ends[run_c]=$x
        fi
        run_c=$c
        run_x=$x
      fi
    done
    for c in 0 1 2 3; do
      [[ -z ${paths[c]} || ${paths[c]} == *$'\n' ]] || paths[c]+=$'\n'
    done
  done

  {
    svg_head
    echo "  <!-- Written by tools/menu-glyphs.sh: edit that and run it rather than this file. -->"
    echo "  <rect width=\"$size\" height=\"$size\" fill=\"#FFFFFF\"/>"
    echo '  <g shape-rendering="crispEdges">'
    for c in 0 1 2 3; do
      printf '    <path fill="none" stroke="%s" stroke-width="1" d="\n%s"/>\n' "${colours[c]}" "${paths[c]%$'\n'}"
    done
    echo '  </g>'
    text_block "$base" "$@"
    echo '</svg>'
  } > "$file"
  echo "wrote ${file#"$root"/}"
}

mkdir -p "$out_dir"
write_glyph "$out_dir/series1.svg" 1971 56 "#00FFFF #008080 #800080 #000000" \
  "Игры" "для развития" "фонематического" "слуха"
write_glyph "$out_dir/series2.svg" 1984 61 "#00FFFF #00FF00 #800080 #000000" \
  "Игры" "для развития" "связной" "речи"
