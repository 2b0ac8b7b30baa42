# Counts the instructions a program runs from exec to its main window on the screen, with
# callgrind: it dumps its counts as the program enters the handler of its first Expose event,
# which the X server sends only once the window is mapped. Sourced by bench/startup.sh and
# the start-up gate, after tests/e2e/lib.sh, under a running desktop.
#
# Why the count is steady: callgrind counts instructions, not time, so a loaded or slower
# machine runs the same ones; the cut is a point in the program's own path, not the moment
# someone notices the window; and QT_HASH_SEED=0 keeps Qt's hash tables, and so their
# lookups, the same from run to run. What varies is the order in which the window manager's
# few events arrive before the Expose: well under 1 %.
# shellcheck shell=bash

instructions_to_map() {
  count_instructions map "$@"
}

# Counts the instructions from exec to the first input handled: the pointer is moved onto the
# main window once it is on the screen, and callgrind dumps as the program enters the handler
# of that first mouse event. Whatever a program puts off until after its first paint (an
# icon, a picture) is counted too, as the child's first move waits for it.
instructions_to_input() {
  count_instructions input "$@"
}

# Counts the instructions of a program's first paint: from the handler of its first Expose
# event to the end of the first paint it then makes and sends to the screen.
instructions_of_first_paint() {
  count_instructions paint "$@"
}

# count_instructions map|input|paint PROGRAM [ARGUMENTS...]
count_instructions() {
  local mode="$1" dir pid count="" id=""
  shift
  dir=$(mktemp -d)
  local triggers=(--dump-before='QXcbWindow::handleExposeEvent*')
  if [ "$mode" = input ]; then
    triggers+=(--dump-before='QGuiApplicationPrivate::processMouseEvent*')
    xdotool mousemove 0 0
  elif [ "$mode" = paint ]; then
    triggers+=(--dump-after='QWidgetRepaintManager::paintAndFlush*')
  fi
  QT_HASH_SEED=0 valgrind --tool=callgrind "${triggers[@]}" --callgrind-out-file="$dir/out" "$@" \
    > "$dir/log" 2>&1 &
  pid=$!
  gone() { ! kill -0 "$pid" 2> /dev/null; }
  # A dump is complete once its totals line is written.
  mapped() { grep -qs '^totals:' "$dir/out.1" || gone; }
  poll 300 mapped || true
  if [ "$mode" = map ]; then
    [ -s "$dir/out.1" ] && count=$(awk '/^totals:/ {print $2; exit}' "$dir/out.1")
  elif [ "$mode" = paint ]; then
    painted() { grep -qs '^totals:' "$dir/out.2" || gone; }
    poll 300 painted || true
    [ -s "$dir/out.2" ] && count=$(awk '/^totals:/ {print $2; exit}' "$dir/out.2")
  else
    found() { id=$(xdotool search --onlyvisible --pid "$pid" 2> /dev/null | head -n 1) && [ -n "$id" ]; }
    poll 60 found && xdotool mousemove --window "$id" 10 10
    moved() { count=$(input_total "$dir") || gone; }
    poll 300 moved || true
  fi
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  if [ -z "$count" ]; then
    echo "no count for $*:" >&2
    tail -n 20 "$dir/log" >&2
    rm -rf "$dir"
    return 1
  fi
  rm -rf "$dir"
  echo "$count"
}

# The sum of the totals of the dumps up to the first one made at a mouse event, each holding
# the cost since the dump before it; fails while that dump is not complete.
input_total() {
  local dir="$1" total=0 n=1 file t
  while file="$dir/out.$n" && [ -f "$file" ]; do
    t=$(awk '/^totals:/ {print $2; exit}' "$file")
    [ -n "$t" ] || return 1
    total=$((total + t))
    if grep -q '^desc: Trigger: .*processMouseEvent' "$file"; then
      echo "$total"
      return 0
    fi
    n=$((n + 1))
  done
  return 1
}
