#!/usr/bin/env bash
# Builds everything and runs every test: the window tests on the offscreen platform,
# then the end-to-end lane with the real programs under Xvfb and a window manager.
#   ./test.sh              the plain build (build/)
#   ./test.sh --sanitize   the same tests in a second tree built with AddressSanitizer and
#                          UndefinedBehaviorSanitizer (build-sanitize/); the first report fails
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

sanitize=OFF
case "${1:-}" in
  "") ;;
  --sanitize)
    sanitize=ON
    build="${build}-sanitize"
    ;;
  *)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac

ensure_packages "${build_packages[@]}" "${test_packages[@]}"
build_all ON "$sanitize"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
