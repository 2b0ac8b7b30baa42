#!/usr/bin/env bash
# Builds the Debian package of the three programs and prints its path as the last line.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

ensure_packages "${build_packages[@]}" "${package_packages[@]}"
release="${PACKAGE_BUILD_DIR:-$root/build-release}"
cmake -S "$root" -B "$release" -DCMAKE_BUILD_TYPE=Release -DSPEECHGAMES_TESTS=OFF > /dev/null
cmake --build "$release" --parallel "$(nproc)"
rm -f "$release"/package/*.deb
cpack --config "$release/CPackConfig.cmake" -B "$release/package" > "$release/cpack.log" \
  || { cat "$release/cpack.log" >&2; exit 1; }
debs=("$release"/package/*.deb)
[ -f "${debs[0]}" ] || { echo "package.sh: cpack made no package (see $release/cpack.log)" >&2; exit 1; }
echo "${debs[0]}"
