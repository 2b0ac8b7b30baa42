#!/usr/bin/env bash
# Lintian on the package: errors fail, warnings and the rest are shown.
set -euo pipefail
deb=$(ls "$1"/*.deb)
lintian --fail-on error --display-info "$deb"
echo "PASS: lintian finds no error in $(basename "$deb")"
