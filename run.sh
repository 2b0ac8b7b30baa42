#!/usr/bin/env bash
# Builds the programs and starts one: ./run.sh [seriesgames|spellquiz|storygame]
# It prints one line a stage (installing, building, starting) and nothing when there is nothing
# to build; the whole output goes to run.log in the build folder, which a failure names.
#   BUILD_DIR      the build folder (build/ by default)
#   RUN_LAUNCHER   a command that is given the program's path and runs in its place
#                  (the scripts' tests give a stand-in that starts no window)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

program="${1:-seriesgames}"
case "$program" in
  seriesgames | spellquiz | storygame) ;;
  *) echo "usage: $0 [seriesgames|spellquiz|storygame]" >&2; exit 2 ;;
esac

start_log "$build/run.log"
ensure_packages "${build_packages[@]}"
build_all OFF
# After a build the window takes a moment: say it is coming.
[ "$said" -eq 1 ] && say "Starting $program"
read -ra launcher <<< "${RUN_LAUNCHER:-}"
exec "${launcher[@]}" "$build/$program"
