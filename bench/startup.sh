#!/usr/bin/env bash
# Start-up of each program against a bare Qt program with the same windows and controls:
# real processes under Xvfb and openbox, started in turn, from exec to the mapped main window.
#   bench/startup.sh [BUILD_DIR] [ROUNDS]   (a build with the tests or -DSPEECHGAMES_BENCH=ON)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds="${2:-20}"
export XQ="${XQ:-$build/tests/e2e/xq}"
# shellcheck source=../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
# shellcheck source=instructions.sh
source "$root/bench/instructions.sh"

[ -x "$build/bench/bench_startup" ] || fail "no $build/bench/bench_startup: build with the tests or -DSPEECHGAMES_BENCH=ON"
commands=()
counted=()
for program in seriesgames spellquiz storygame; do
  [ -x "$build/$program" ] || continue
  mapfile -t shape < <(QT_QPA_PLATFORM=offscreen "$build/bench/bench_shape_$program" 2> /dev/null)
  echo "$program: ${#shape[@]} windows (width,height,labels,images,speed buttons,edits,memos,buttons,radio groups,radio items): ${shape[*]}"
  commands+=("$program" "$build/$program" -- "bare-$program" "$build/bench/bench_bare" "${shape[@]}" --)
  counted+=("$program|$build/$program" "bare-$program|$build/bench/bench_bare ${shape[*]}")
done
unset 'commands[${#commands[@]}-1]'

start_desktop
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"; kill ${WM_PID:-} ${XVFB_PID:-} 2> /dev/null || true' EXIT
export QT_QPA_FONTDIR=/usr/share/fonts XDG_RUNTIME_DIR="$runtime"
"$build/bench/bench_startup" "$rounds" "${commands[@]}"

if command -v valgrind > /dev/null; then
  for entry in "${counted[@]}"; do
    # shellcheck disable=SC2086
    printf '%-18s %s instructions to the mapped main window, %s in its first paint\n' "${entry%%|*}" \
      "$(instructions_to_map ${entry#*|})" "$(instructions_of_first_paint ${entry#*|})"
  done
fi
