#!/usr/bin/env bash
# The program as installed into an unpacked root: it finds its sound layer and its sound
# from where the executable lies, none of them in the build tree, and plays its story.
set -euo pipefail
build="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" > /dev/null
layer=$(find "$root/usr" -name vcl_sound.so -path '*/speech-games/*')
[ -n "$layer" ] || { echo "FAIL: the sound layer is not installed" >&2; exit 1; }
[ ! -e "$root/usr/bin/vcl_sound.so" ] || { echo "FAIL: the sound layer lies beside the executables" >&2; exit 1; }
bash "$(dirname "${BASH_SOURCE[0]}")/storygame_play.sh" "$root/usr/bin/storygame"
