# The end-to-end lane's library, the one file a lane script sources: a real X server (Xvfb), a
# window manager (openbox), the real program, and xdotool as the child's hands.
#
# Who does what: bash owns the processes (the program, Xvfb, openbox, the buses, the sound
# server, Orca), X (xdotool and the lane's xq), the pixels (ImageMagick) and Orca's log
# (orca_lib.sh); Python (atspi*.py, with python3-pyatspi) talks to AT-SPI, and only that.
#
# Every step waits for its effect (a window up or gone, a letter painted, a colour shown) and
# never for a fixed time. On any failure the visible windows are listed and a screenshot is saved
# in E2E_ARTIFACTS (the test's build directory under ctest). The program's own output ends up in
# the test's log, and a non-zero exit status or a sanitizer report fails the test.
#
# Its rooms, in lib/ beside this file:
#   session.sh  the test's own session: nothing of the caller's display, bus, sound or home
#   core.sh     steps and their failing, waiting, the program's run and end, the failure's report
#   desktop.sh  Xvfb and openbox; windows found, measured, answered and closed
#   input.sh    clicks, keys, typed letters, the clipboard
#   pixels.sh   grabs of a window, its colours and ink
#   buses.sh    the session bus and the accessibility bus
#   sound.sh    the sound server, or none
# shellcheck shell=bash
set -euo pipefail
# Window titles and typed letters are Cyrillic: the tools and the programs work in UTF-8,
# as on any desktop, whatever locale the test runner brings.
export LC_ALL=C.UTF-8
# Under pipefail "cmd | grep -q" fails when grep quits before cmd has written everything, so
# checks match on captured output instead.

# Seconds to wait for an effect before calling it lost; generous, since it is only ever spent
# when something is wrong or the machine is very busy.
E2E_TIMEOUT="${E2E_TIMEOUT:-30}"
# Seconds to wait for a typed letter (or a click's focus) before taking it for lost and trying
# again. A late letter that is typed again shows twice, so this too is generous.
E2E_LETTER_TIMEOUT="${E2E_LETTER_TIMEOUT:-10}"
# The lane's own X query tool (tests/e2e/xq.cpp), built with the tests.
XQ="${XQ:?XQ must name the xq tool; ctest sets it}"
E2E_WORK=$(mktemp -d)
E2E_PROGRAM_LOG="$E2E_WORK/program.log"
: > "$E2E_PROGRAM_LOG"
[ -z "${E2E_ARTIFACTS:-}" ] || rm -f "$E2E_ARTIFACTS/${E2E_NAME:-$(basename "$0" .sh)}-failure.png"

E2E_LIB="$(dirname "${BASH_SOURCE[0]}")/lib"
# shellcheck source=lib/session.sh
. "$E2E_LIB/session.sh"
# shellcheck source=lib/core.sh
. "$E2E_LIB/core.sh"
# shellcheck source=lib/desktop.sh
. "$E2E_LIB/desktop.sh"
# shellcheck source=lib/input.sh
. "$E2E_LIB/input.sh"
# shellcheck source=lib/pixels.sh
. "$E2E_LIB/pixels.sh"
# shellcheck source=lib/buses.sh
. "$E2E_LIB/buses.sh"
# shellcheck source=lib/sound.sh
. "$E2E_LIB/sound.sh"
