#!/usr/bin/env bash
# run.sh and package.sh, copied beside a small project that builds in a second: a first run
# prints a few lines, on a terminal one that updates in place; a second run prints nothing; a
# build that fails names the log, shows the compiler's error and exits non-zero.
# Usage: quiet_test.sh <source dir> <work dir>
set -euo pipefail
src="$1" work="$2"
rm -rf "$work"
mkdir -p "$work"

# The project: Qt's automatic moc prints a line on every build, even one with nothing to do.
fixture="$work/fixture"
mkdir -p "$fixture/scripts"
cp "$src/run.sh" "$src/package.sh" "$fixture/"
cp "$src/scripts/common.sh" "$fixture/scripts/"
cat > "$fixture/CMakeLists.txt" << 'CMAKE'
cmake_minimum_required(VERSION 3.22)
project(fixture VERSION 1.0 LANGUAGES CXX)
find_package(Qt6 REQUIRED COMPONENTS Core)
set(CMAKE_AUTOMOC ON)
add_library(units STATIC units.cpp)
add_executable(storygame main.cpp)
target_link_libraries(storygame PRIVATE units Qt6::Core)
install(TARGETS storygame RUNTIME DESTINATION bin)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Nobody <nobody@example.org>")
include(CPack)
CMAKE
echo 'int units() { return 0; }' > "$fixture/units.cpp"
printf 'int units();\nint main() { return units(); }\n' > "$fixture/main.cpp"

# The program's stand-in records that it was started, and with which path.
cat > "$work/start" << START
#!/bin/sh
echo "\$1" >> "$work/started"
START
chmod +x "$work/start"

out="$work/out"
fail() {
  echo "FAIL: $*"
  echo "--- its output:"
  cat -A "$out"
  exit 1
}

# Runs a script of a tree (run.sh by default) with a build folder of its own; sets rc.
run() {
  local tree="$1" build="$2" script="${3:-run.sh}"
  rm -f "$work/started"
  rc=0
  BUILD_DIR="$build" PACKAGE_BUILD_DIR="$build" RUN_LAUNCHER="$work/start" \
    bash "$tree/$script" storygame > "$out" 2>&1 < /dev/null || rc=$?
}

started_with() {
  [ -f "$work/started" ] && [ "$(cat "$work/started")" = "$1" ]
}

# Not on a terminal: a few plain lines, the build's own output in the log, the program started.
run "$fixture" "$work/pipe"
[ "$rc" -eq 0 ] || fail "a first run exited with $rc"
lines=$(wc -l < "$out")
[ "$lines" -ge 2 ] && [ "$lines" -le 5 ] || fail "a first run not on a terminal printed $lines lines, not 2 to 5"
grep -q '^Building the programs: 100%$' "$out" || fail "a first run did not show the build at 100%"
tail -n 1 "$out" | grep -qx 'Starting storygame' || fail "a first run did not say last that the program starts"
grep -q $'\r' "$out" && fail "not on a terminal, a line was rewritten in place"
grep -q 'Linking CXX executable storygame' "$work/pipe/run.log" || fail "the log lacks the build's output"
started_with "$work/pipe/storygame" || fail "a first run did not start the program"
echo "PASS: a first run not on a terminal prints $lines lines and starts the program"

run "$fixture" "$work/pipe"
[ "$rc" -eq 0 ] && [ ! -s "$out" ] || fail "a run with nothing to build printed something or exited with $rc"
started_with "$work/pipe/storygame" || fail "a run with nothing to build did not start the program"
echo "PASS: a run with nothing to build prints nothing and starts the program"

# On a terminal: one line rewritten in place for the build, one to say the program starts.
rm -f "$work/started"
rc=0
BUILD_DIR="$work/tty" RUN_LAUNCHER="$work/start" \
  script -qec "bash $fixture/run.sh storygame" /dev/null > "$out" 2>&1 < /dev/null || rc=$?
[ "$rc" -eq 0 ] || fail "a first run on a terminal exited with $rc"
lines=$(wc -l < "$out")
[ "$lines" -le 2 ] || fail "a first run on a terminal printed $lines lines, not 2"
grep -q $'\rBuilding the programs: 100%' "$out" || fail "on a terminal, the build's line was not rewritten to 100%"
started_with "$work/tty/storygame" || fail "a first run on a terminal did not start the program"
echo "PASS: a first run on a terminal prints $lines lines, the build's rewritten in place"

# Packages to install, with stand-ins for dpkg-query (nothing installed), sudo and apt-get: one
# line for the stage, apt-get's output in the log; apt-get failing stops the run there.
fakes="$work/fakes"
mkdir -p "$fakes"
printf '#!/bin/sh\nexit 0\n' > "$fakes/dpkg-query"
printf '#!/bin/sh\n[ "$1" = -v ] && exit 0\nexec "$@"\n' > "$fakes/sudo"
printf '#!/bin/sh\necho "Get:1 apt-get $*"\nexit "${APT_RC:-0}"\n' > "$fakes/apt-get"
chmod +x "$fakes"/*
for apt_rc in 0 100; do
  PATH="$fakes:$PATH" APT_RC=$apt_rc run "$fixture" "$work/install"
  case="a run installing packages with apt-get exiting with $apt_rc"
  [ "$(grep -c '^Installing the missing packages' "$out")" -eq 1 ] || fail "$case did not say it installs once"
  if [ "$apt_rc" -eq 0 ]; then
    [ "$rc" -eq 0 ] && started_with "$work/install/storygame" || fail "$case did not build and start the program"
    grep -q 'Get:' "$out" && fail "$case showed apt-get's output"
    grep -q 'Get:1 apt-get install .*qt6-base-dev' "$work/install/run.log" || fail "$case kept no apt-get output in the log"
  else
    [ "$rc" -ne 0 ] || fail "$case exited with 0"
    grep -qF "The whole log is in $work/install/run.log" "$out" || fail "$case did not name its log"
    grep -q 'Get:1 apt-get update' "$out" || fail "$case did not show the log's last lines"
    [ ! -f "$work/started" ] || fail "$case started the program"
  fi
  echo "PASS: $case: one line, apt-get's output only in the log or the failure's report"
done

# A failing build, in a copy of the project broken in one way each:
#   script | file to break | text appended | what the output shows of the log
failures=(
  "run.sh|main.cpp|int broken(|error: expected"
  "run.sh|CMakeLists.txt|add_nothing()|Unknown CMake command"
  "package.sh|units.cpp|int broken(|error: expected"
)
for row in "${failures[@]}"; do
  IFS='|' read -r script file text shown <<< "$row"
  case="$script with '$text' in $file"
  copy="$work/broken"
  rm -rf "$copy" "$work/broken-build"
  cp -r "$fixture" "$copy"
  echo "$text" >> "$copy/$file"
  run "$copy" "$work/broken-build" "$script"
  [ "$rc" -ne 0 ] || fail "$case exited with 0"
  grep -qF "The whole log is in $work/broken-build/${script%.sh}.log" "$out" || fail "$case did not name its log"
  grep -qF "$shown" "$out" || fail "$case did not show the error '$shown'"
  [ ! -f "$work/started" ] || fail "$case started the program"
  grep -q '\.deb$' "$out" && fail "$case printed a package's path"
  echo "PASS: $case names its log and exits with $rc"
done

# The package: the stages' lines, then its path last.
run "$fixture" "$work/release" package.sh
[ "$rc" -eq 0 ] || fail "package.sh exited with $rc"
lines=$(wc -l < "$out")
[ "$lines" -le 6 ] || fail "package.sh printed $lines lines, not at most 6"
deb=$(tail -n 1 "$out")
[[ $deb == "$work/release/package/"*.deb ]] && [ -f "$deb" ] || fail "package.sh's last line is not the package's path"
echo "PASS: package.sh prints $lines lines, the package's path last"
