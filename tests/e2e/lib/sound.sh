# The lane's sound: a sound server of the test's own (PulseAudio), or none to reach, and the
# streams played on it counted through pactl. Part of lib.sh.
# shellcheck shell=bash

# A sound server of the test's own, in a folder of its own: PulseAudio with a null sink as its
# only device, which plays into nothing as fast as real speakers would. The programs find it
# through PULSE_SERVER (its socket is the one given, or one in its folder); every stream played
# on it is noted in $SOUND_EVENTS. Ended, by its PID, by stop_sound or with the test.
# The server needs no display and no bus: with neither it can reach no other test's (see
# session.sh), whatever was started before it.
start_sound() {
  local dir="$E2E_WORK/sound"
  local socket="${1:-$dir/native}"
  mkdir -p "$dir/home" "$dir/runtime" "$dir/state"
  export PULSE_SERVER="unix:$socket"
  env -u DISPLAY DBUS_SESSION_BUS_ADDRESS="$E2E_NO_BUS" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" \
    PULSE_RUNTIME_PATH="$dir/runtime" PULSE_STATE_PATH="$dir/state" \
    pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
    --load="module-null-sink sink_name=speakers" \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
    --log-target="file:$dir/log" > /dev/null 2>&1 &
  SOUND_PID=$!
  poll 10 sound_running || fail "PulseAudio did not start: $(cat "$dir/log" 2> /dev/null)"
  SOUND_EVENTS="$dir/events"
  : > "$SOUND_EVENTS"
  pactl subscribe > "$SOUND_EVENTS" 2>&1 &
  SOUND_WATCH_PID=$!
  # Once the watch sees a client come, a stream played from then on is seen too.
  poll 10 watch_ready || fail "the sound server's events are not seen"
}

watch_ready() {
  pactl stat > /dev/null 2>&1
  grep -q "on client" "$SOUND_EVENTS"
}

# A server that has ended will not answer any more: the wait fails at once.
sound_running() {
  kill -0 "$SOUND_PID" 2> /dev/null ||
    fail "PulseAudio has ended: $(cat "$E2E_WORK/sound/log" 2> /dev/null)"
  pactl info > /dev/null 2>&1
}

stop_sound() {
  local pid
  for pid in ${SOUND_WATCH_PID:-} ${SOUND_PID:-}; do
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null || true
  done
  SOUND_PID='' SOUND_WATCH_PID=''
}

# No sound server to reach, and none started by the sound library on its own.
no_sound() {
  export PULSE_SERVER="unix:$E2E_WORK/no-sound-server"
  printf 'autospawn = no\n' > "$E2E_WORK/no-sound.conf"
  export PULSE_CLIENTCONFIG="$E2E_WORK/no-sound.conf"
}

# The number of streams the sound server has played so far.
streams_played() {
  local count
  count=$(grep -c "'new' on sink-input" "$SOUND_EVENTS" 2> /dev/null) || true
  echo "${count:-0}"
}

sound_played_since() {
  [ "$(streams_played)" -gt "$1" ]
}
