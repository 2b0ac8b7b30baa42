# The lane's buses: a session bus of the test's own (dbus) with the accessibility bus on it
# (at-spi2-core), for the AT-SPI scripts and Orca. Part of lib.sh.
# shellcheck shell=bash

# A session bus of the test's own with the accessibility bus on it (at-spi2-core), as a desktop
# with a screen reader has, and Qt told to serve it from the start. Ended by stop_atspi.
start_atspi() {
  rm -f "$E2E_WORK/bus-address"
  dbus-daemon --session --nofork --nopidfile --print-address=4 --address="unix:path=$E2E_WORK/bus" \
    4> "$E2E_WORK/bus-address" > /dev/null 2>&1 &
  BUS_PID=$!
  poll 10 test -s "$E2E_WORK/bus-address" || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_WORK/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  # The launcher starts the accessibility bus; the registry is started on it when first asked.
  "${ATSPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately > /dev/null 2>&1 &
  ATSPI_PID=$!
  poll 10 atspi_running || fail "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

atspi_running() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    > /dev/null 2>&1
}

# The launcher ends the accessibility bus it started, and the registry goes with its bus.
stop_atspi() {
  [ -z "${ATSPI_PID:-}" ] || { kill "$ATSPI_PID" 2> /dev/null; wait "$ATSPI_PID" 2> /dev/null || true; }
  [ -z "${BUS_PID:-}" ] || { kill "$BUS_PID" 2> /dev/null; wait "$BUS_PID" 2> /dev/null || true; }
  ATSPI_PID='' BUS_PID=''
  rm -f "$E2E_WORK/bus" "$E2E_WORK/bus-address"
  # Back to no bus at all, as before start_atspi (see session.sh).
  export DBUS_SESSION_BUS_ADDRESS="$E2E_NO_BUS"
}
