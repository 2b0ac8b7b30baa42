#!/usr/bin/env bash
# Builds the programs and starts one: ./run.sh [seriesgames|spellquiz|storygame]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

program="${1:-seriesgames}"
case "$program" in
  seriesgames | spellquiz | storygame) ;;
  *) echo "usage: $0 [seriesgames|spellquiz|storygame]" >&2; exit 2 ;;
esac

ensure_packages "${build_packages[@]}"
build_all OFF
exec "$build/$program"
