#!/usr/bin/env bash
# Unpacks the package into a root of its own, as dpkg would install it but under that root.
# Usage: extract_package.sh <package dir> <root>
set -euo pipefail
rm -rf "$2"
mkdir -p "$2"
dpkg-deb -x "$(ls "$1"/*.deb)" "$2"
echo "PASS: unpacked into $(basename "$2")"
