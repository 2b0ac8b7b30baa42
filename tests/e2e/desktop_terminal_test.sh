#!/usr/bin/env bash
# The lane run from a desktop's terminal: the story's lane tests, side by side as
# `ctest -R e2e_storygame -j4` runs them, with DISPLAY naming a live X server, XDG_RUNTIME_DIR a
# runtime folder, and that desktop's session bus and sound server in it, as a terminal of any
# desktop session has them. Each test must pass on a session of its own (lib/session.sh) and
# leave nothing in the desktop's runtime folder.
# Usage: desktop_terminal_test.sh <the lane's build folder>
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

tests="$1"
desktop="$E2E_WORK/desktop"
inner="$E2E_WORK/inner"

desktop_exit() {
  local status=$?
  set +e
  local pid
  for pid in ${DESKTOP_SOUND_PID:-} ${DESKTOP_BUS_PID:-}; do
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
  done
  rm -rf "$desktop" "$inner" "$E2E_WORK/desktop-home" "$E2E_WORK/desktop-sound.log"
  (exit "$status")
  on_exit
}
trap desktop_exit EXIT

step "start the desktop: an X server of its own on a free display, and openbox"
start_desktop

step "make the desktop's runtime folder"
mkdir -m 700 "$desktop" "$E2E_WORK/desktop-home"

step "start the desktop's session bus in its runtime folder"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$desktop/bus" > /dev/null 2>&1 &
DESKTOP_BUS_PID=$!
poll 10 test -S "$desktop/bus" || fail "the desktop's session bus did not start"

step "start the desktop's sound server on its bus, where its clients look for it"
mkdir -p "$desktop/pulse"
env -u PULSE_SERVER DBUS_SESSION_BUS_ADDRESS="unix:path=$desktop/bus" XDG_RUNTIME_DIR="$desktop" \
  HOME="$E2E_WORK/desktop-home" pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
  --load="module-null-sink sink_name=speakers" \
  --load="module-native-protocol-unix socket=$desktop/pulse/native auth-anonymous=1" \
  --log-target="file:$E2E_WORK/desktop-sound.log" > /dev/null 2>&1 &
DESKTOP_SOUND_PID=$!
desktop_sound_running() {
  kill -0 "$DESKTOP_SOUND_PID" 2> /dev/null ||
    fail "the desktop's sound server has ended: $(cat "$E2E_WORK/desktop-sound.log")"
  XDG_RUNTIME_DIR="$desktop" HOME="$E2E_WORK/desktop-home" pactl info > /dev/null 2>&1
}
poll 10 desktop_sound_running || fail "the desktop's sound server does not answer"

step "find the story's lane tests"
# ctest run on a copy of the lane's test list, so that its logs stay apart from those of a ctest
# running this very test; a failure's screenshot lands in a folder of its own.
mkdir -p "$inner" "$tests/from-desktop"
sed -E "s|E2E_ARTIFACTS=[^;\"]*|E2E_ARTIFACTS=$tests/from-desktop|g" "$tests/CTestTestfile.cmake" \
  > "$inner/CTestTestfile.cmake"
listed=$(ctest --test-dir "$inner" -N -R '^e2e_storygame_') || fail "ctest does not list the tests"
count=$(sed -nE 's/^Total Tests: ([0-9]+)$/\1/p' <<< "$listed")
[ "${count:-0}" -gt 0 ] || fail "no story tests to run: $listed"
before=$(cd "$desktop" && find . | sort)

step "run the $count story tests side by side (-j4) from the desktop's terminal"
status=0
env DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$desktop" DBUS_SESSION_BUS_ADDRESS="unix:path=$desktop/bus" \
  HOME="$E2E_WORK/desktop-home" ctest --test-dir "$inner" -R '^e2e_storygame_' -j4 --output-on-failure \
  --timeout 300 > "$inner/out" 2>&1 || status=$?
cat "$inner/out"
if [ "$status" -ne 0 ]; then
  failed=$(sed -nE 's/^[[:space:]]*[0-9]+ - (e2e_[^ ]+) .*$/\1/p' "$inner/out" | tr '\n' ' ')
  fail "from the desktop's terminal these story tests failed: ${failed:-(see above)}"
fi

step "check that the tests left nothing in the desktop's runtime folder"
after=$(cd "$desktop" && find . | sort)
[ "$before" = "$after" ] ||
  fail "the lane wrote into the desktop's runtime folder:$(printf '\n  %s' "$(comm -13 <(echo "$before") <(echo "$after"))")"
echo "PASS: the $count story tests pass side by side from a desktop's terminal, each on a session of its own"
