#!/usr/bin/env bash
# Builds the Debian package of the three programs and prints its path as the last line.
# Before it, one line a stage (installing, building, making the package); the whole output goes
# to package.log in the release build folder, which a failure names.
#   PACKAGE_BUILD_DIR   the release build folder (build-release/ by default)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

release="${PACKAGE_BUILD_DIR:-$root/build-release}"
start_log "$release/package.log"
ensure_packages "${build_packages[@]}" "${package_packages[@]}"
build_tree "$release" -DCMAKE_BUILD_TYPE=Release -DSPEECHGAMES_TESTS=OFF
say "Making the Debian package"
rm -f "$release"/package/*.deb
quietly cpack --config "$release/CPackConfig.cmake" -B "$release/package" < /dev/null \
  || failed "Making the package"
debs=("$release"/package/*.deb)
[ -f "${debs[0]}" ] || { echo "cpack made no package" >> "$log"; failed "Making the package"; }
echo "${debs[0]}"
