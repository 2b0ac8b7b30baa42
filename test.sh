#!/usr/bin/env bash
# Builds everything and runs every test: the window tests on the offscreen platform,
# then the end-to-end lane with the real programs under Xvfb and a window manager.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

ensure_packages "${build_packages[@]}" "${test_packages[@]}"
build_all ON
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
