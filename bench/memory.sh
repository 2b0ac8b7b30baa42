#!/usr/bin/env bash
# Resident memory along spellquiz's row against a bare Qt program with the same windows,
# controls and pictures, each window shown in turn and closed, under Xvfb and openbox.
#   bench/memory.sh [BUILD_DIR] [ROWS]   (a build with the tests or -DSPEECHGAMES_BENCH=ON)
# Prints both programs' resident memory at start and after each row, and the ratio after
# the first row and after the last. QT_QPA_PLATFORM=offscreen measures without a display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rows="${2:-5}"
export XQ="${XQ:-$build/tests/e2e/xq}"
# shellcheck source=../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"

program="$build/bench/bench_memory_spellquiz"
bare="$build/bench/bench_bare_pictures"
[ -x "$program" ] && [ -x "$bare" ] || fail "no $program or $bare: build with the tests or -DSPEECHGAMES_BENCH=ON"

platform="${QT_QPA_PLATFORM:-}"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"; kill ${WM_PID:-} ${XVFB_PID:-} ${WATCHDOG_PID:-} 2> /dev/null || true' EXIT
if [ "$platform" != offscreen ]; then
  start_desktop
fi
export QT_QPA_FONTDIR=/usr/share/fonts XDG_RUNTIME_DIR="$runtime"
[ -z "$platform" ] || export QT_QPA_PLATFORM="$platform"

mapfile -t windows < <("$program" pictures 2> /dev/null)
[ "${#windows[@]}" -gt 1 ] || fail "$program printed no windows"
echo "spellquiz's row: ${#windows[@]} windows"
ours=$("$program" row "$rows" 2> /dev/null) || fail "the row did not run"
theirs=$("$bare" "$rows" "${windows[@]}" 2> /dev/null) || fail "the bare program did not run"
paste <(echo "spellquiz"; echo "$ours") <(echo "bare"; echo "$theirs") | column -t -s $'\t'

kib() { sed -n "s/^$1: \([0-9]*\) KiB.*/\1/p" <<< "$2"; }
for row in 1 "$rows"; do
  a=$(kib "row $row" "$ours") b=$(kib "row $row" "$theirs")
  awk -v r="$row" -v a="$a" -v b="$b" \
    'BEGIN { printf "after row %d: %.1f MiB against %.1f MiB, ratio %.3f\n", r, a / 1024, b / 1024, a / b }'
done
a1=$(kib "row 1" "$ours") an=$(kib "row $rows" "$ours")
[ "$rows" -gt 1 ] && awk -v a="$a1" -v b="$an" -v n="$rows" \
  'BEGIN { printf "spellquiz: %.0f KiB more a further row\n", (b - a) / (n - 1) }'
exit 0
