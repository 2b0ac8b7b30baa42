#!/usr/bin/env bash
# The library's rooms stand one above another: no room includes a header of a room that
# includes one of its own, however far round. Prints the rooms from the lowest, or the loop.
# Usage: rooms_test.sh <vcl/src>
set -euo pipefail
src="$1"
pairs=$(cd "$src" && for file in */*.cpp */*.h; do
  room=${file%%/*}
  sed -n 's|^#include "\([a-z]*\)/.*|\1|p' "$file" | while read -r other; do
    if [ "$other" != "$room" ]; then echo "$other $room"; fi
  done
done | sort -u)
[ -n "$pairs" ] || { echo "FAIL: no includes between rooms found under $src" >&2; exit 1; }
loop=$(mktemp)
trap 'rm -f "$loop"' EXIT
if ! order=$(tsort <<< "$pairs" 2> "$loop"); then
  echo "FAIL: the rooms include one another in a loop:" >&2
  cat "$loop" >&2
  exit 1
fi
echo "PASS: the rooms from the lowest: $(tr '\n' ' ' <<< "$order")"
