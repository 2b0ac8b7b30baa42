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
  local dir pid count=""
  dir=$(mktemp -d)
  QT_HASH_SEED=0 valgrind --tool=callgrind --dump-before='QXcbWindow::handleExposeEvent*' \
    --callgrind-out-file="$dir/out" "$@" > "$dir/log" 2>&1 &
  pid=$!
  # The dump is complete once its totals line is written.
  dumped() { grep -qs '^totals:' "$dir/out.1" || ! kill -0 "$pid" 2> /dev/null; }
  poll 300 dumped || true
  [ -s "$dir/out.1" ] && count=$(awk '/^totals:/ {print $2; exit}' "$dir/out.1")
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

# Counts the instructions of a program's first paint: from the handler of its first Expose
# event to the end of the first paint it then makes and sends to the screen. Sourced and run
# as instructions_to_map.
instructions_of_first_paint() {
  local dir pid count=""
  dir=$(mktemp -d)
  QT_HASH_SEED=0 valgrind --tool=callgrind --dump-before='QXcbWindow::handleExposeEvent*' \
    --dump-after='QWidgetRepaintManager::paintAndFlush*' --callgrind-out-file="$dir/out" "$@" \
    > "$dir/log" 2>&1 &
  pid=$!
  dumped() { grep -qs '^totals:' "$dir/out.2" || ! kill -0 "$pid" 2> /dev/null; }
  poll 300 dumped || true
  [ -s "$dir/out.2" ] && count=$(awk '/^totals:/ {print $2; exit}' "$dir/out.2")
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
