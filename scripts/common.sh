# Shared by run.sh and test.sh: installs what is missing, then configures and builds.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$root/build}"

# libpulse0: the sound server's client library, which the sound layer opens at the first sound.
build_packages=(g++ make cmake qt6-base-dev libpulse0 fonts-liberation2)
test_packages=(xvfb xauth openbox xdotool imagemagick appstream desktop-file-utils lintian dpkg-dev file
  valgrind at-spi2-core dbus python3-pyatspi pulseaudio orca weston qt6-wayland)
# cpack's Debian generator: dpkg-shlibdeps finds the dependencies, file tells it the binaries.
package_packages=(dpkg-dev file)

# Installs the Debian packages of the list that are not installed yet.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2> /dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures (once) and builds everything, tests included unless told otherwise,
# with the sanitizers when the second argument is ON.
build_all() {
  local tests="${1:-ON}" sanitize="${2:-OFF}"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEECHGAMES_TESTS="$tests" \
    -DSPEECHGAMES_SANITIZE="$sanitize" > /dev/null
  cmake --build "$build" --parallel "$(nproc)"
}
