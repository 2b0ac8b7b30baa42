# Shared by run.sh, package.sh and test.sh: installs what is missing, then configures and builds.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$root/build}"

# libpulse-dev: the headers and pkg-config file of the sound server's client library, which
# only the sound layer links.
build_packages=(g++ make cmake qt6-base-dev pkg-config libpulse-dev fonts-liberation2)
test_packages=(xvfb xauth openbox xdotool imagemagick appstream desktop-file-utils lintian dpkg-dev file
  valgrind at-spi2-core dbus python3-pyatspi pulseaudio orca weston qt6-wayland)
# cpack's Debian generator: dpkg-shlibdeps finds the dependencies, file tells it the binaries.
package_packages=(dpkg-dev file)

# The scripts a teacher runs call start_log: each stage then prints one line and writes all its
# output to the log, which a failure names. Without it (test.sh) every command prints as it goes.
log=""
said=0
# The last command of a pipeline runs in this shell, so the build's progress can set `said`.
shopt -s lastpipe

start_log() {
  mkdir -p "$(dirname "$1")"
  log="$1"
  : > "$log"
}

# One line for the teacher.
say() {
  echo "$*"
  said=1
}

# Runs a command with its output in the log, or on the screen without one.
quietly() {
  if [ -n "$log" ]; then
    "$@" >> "$log" 2>&1
  else
    "$@"
  fi
}

# Ends the script after a failed stage: names the log and shows its last lines, leaving out
# the build's progress lines, as a parallel build goes on for a while after a compiler's error.
failed() {
  [ -n "$log" ] || exit 1
  {
    echo "$1 failed. The whole log is in $log; its last lines:"
    grep -v '^\[ *[0-9]*%\] ' "$log" | tail -n 20
  } >&2
  exit 1
}

# Installs the Debian packages of the list that are not installed yet.
ensure_packages() {
  local missing=()
  local pkg
  local status
  for pkg in "$@"; do
    # Captured, not piped into grep -q: under pipefail grep quitting early fails the pipe.
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2> /dev/null) || true
    [ "$status" = 'install ok installed' ] || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ -n "$log" ]; then
    say "Installing the missing packages (this can take a few minutes): ${missing[*]}"
  else
    echo "Installing: ${missing[*]}"
  fi
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  # The password is asked for first, on the teacher's terminal, so the log takes all the rest;
  # apt-get reads nothing, so a question of a package cannot wait unseen for an answer.
  if [ -n "$log" ] && [ ${#sudo[@]} -gt 0 ]; then
    sudo -v || failed "Installing the packages"
  fi
  quietly "${sudo[@]}" apt-get update -q < /dev/null || failed "Installing the packages"
  DEBIAN_FRONTEND=noninteractive quietly "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}" < /dev/null || failed "Installing the packages"
}

# Shows the build's own percentage ("[ 42%] ...") as one line, read from the build's output,
# which goes to the log. The line appears with the first real work: a build with nothing to
# do prints only "Built target" and "Automatic MOC" lines. On a terminal the line is
# rewritten in place; elsewhere it is printed at the start, past half way and at the end.
show_progress() {
  local label="$1" started="$2" line pct shown=-1 printed=-1
  # Started: its line was shown at 0% already.
  [ "$started" -eq 1 ] && shown=0 printed=0
  while IFS= read -r line; do
    printf '%s\n' "$line" >> "$log"
    [[ $line =~ ^\[\ *([0-9]+)%\]\ (.*)$ ]] || continue
    pct=${BASH_REMATCH[1]}
    if [ "$started" -eq 0 ]; then
      case ${BASH_REMATCH[2]} in
        "Built target "* | "Automatic MOC "*) continue ;;
      esac
      started=1
    fi
    [ "$pct" -gt "$shown" ] || continue
    shown=$pct
    if [ -t 1 ]; then
      progress_line "$label" "$pct"
    elif [ "$printed" -lt 0 ] || { [ "$printed" -lt 50 ] && [ "$pct" -ge 50 ]; } || [ "$pct" -eq 100 ]; then
      progress_line "$label" "$pct"
      printed=$pct
    fi
  done
  [ "$started" -eq 1 ] && [ -t 1 ] && echo
  return 0
}

progress_line() {
  said=1
  if [ -t 1 ]; then
    printf '\r%s: %d%%\033[K' "$1" "$2"
  else
    printf '%s: %d%%\n' "$1" "$2"
  fi
}

# Configures the tree in the folder $1 with the cmake options that follow, and builds it.
build_tree() {
  local dir="$1"
  shift
  if [ -z "$log" ]; then
    cmake -S "$root" -B "$dir" "$@" > /dev/null
    cmake --build "$dir" --parallel "$(nproc)"
    return
  fi
  # A first build shows its line at once, as configuring alone takes a few seconds.
  local fresh=0
  [ -f "$dir/CMakeCache.txt" ] || fresh=1
  [ "$fresh" -eq 1 ] && progress_line "Building the programs" 0
  if ! quietly cmake -S "$root" -B "$dir" "$@" < /dev/null; then
    [ "$fresh" -eq 1 ] && [ -t 1 ] && echo
    failed "Building the programs"
  fi
  cmake --build "$dir" --parallel "$(nproc)" 2>&1 < /dev/null | show_progress "Building the programs" "$fresh" \
    || failed "Building the programs"
}

# Configures (once) and builds everything, tests included unless told otherwise,
# with the sanitizers when the second argument is ON.
build_all() {
  local tests="${1:-ON}" sanitize="${2:-OFF}"
  build_tree "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEECHGAMES_TESTS="$tests" \
    -DSPEECHGAMES_SANITIZE="$sanitize"
}
