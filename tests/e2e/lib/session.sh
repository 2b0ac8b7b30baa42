# The lane's own session: a test depends on nothing of the session it is started from. Part of
# lib.sh, sourced before the rest.
#
# Started from a desktop's terminal, a test inherits that desktop's display, runtime folder,
# session bus, sound server and home, and whatever reached them would reach the caller's session,
# shared with every other lane test run beside it. So it was with the sound server: PulseAudio,
# started before the test's own X server and with no bus of the test's, asked libdbus for the
# session bus; libdbus, given a display and no bus, autolaunches one (dbus-launch) on that
# display, the caller's, so every test run side by side came to one bus, and each test's
# PulseAudio but the first found its bus name (org.PulseAudio1) taken there and ended: "PulseAudio
# did not start". So each test has:
# - a home and a runtime folder of its own, emptied with the test;
# - no display until its own X server (start_desktop);
# - a session bus address that leads nowhere (no bus to join, none autolaunched) until its own
#   bus (start_atspi);
# - no sound server but its own (start_sound) or none (no_sound), and none started by the sound
#   library on its own (it would start one for a user not root in the test's folders);
# - none of the desktop's choices of look, input method or session manager for the programs.
# shellcheck shell=bash

mkdir -m 700 "$E2E_WORK/home" "$E2E_WORK/runtime"
export HOME="$E2E_WORK/home" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
unset DISPLAY XAUTHORITY WAYLAND_DISPLAY XDG_SESSION_TYPE
# A unix socket that is never made: a client that asks for the session bus fails at once.
E2E_NO_BUS="unix:path=$E2E_WORK/no-bus"
export DBUS_SESSION_BUS_ADDRESS="$E2E_NO_BUS"
unset AT_SPI_BUS_ADDRESS
mkdir -p "$HOME/.config/pulse"
printf 'autospawn = no\n' > "$HOME/.config/pulse/client.conf"
unset PULSE_SERVER PULSE_SINK PULSE_SOURCE PULSE_COOKIE PULSE_CLIENTCONFIG PULSE_RUNTIME_PATH \
  PULSE_STATE_PATH PULSE_PROP
unset SESSION_MANAGER XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
  KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_IM_MODULE \
  GTK_IM_MODULE XMODIFIERS GTK_MODULES QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
  QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_ACCESSIBILITY \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON
