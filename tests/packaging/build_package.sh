#!/usr/bin/env bash
# Builds the Debian package of a configured and built tree into a folder of its own.
# Usage: build_package.sh <build dir> <output dir>
set -euo pipefail
build="$1" out="$2"
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one package in $out" >&2; exit 1; }
echo "PASS: built $(basename "${debs[0]}")"
