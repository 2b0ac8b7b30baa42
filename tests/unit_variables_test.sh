#!/usr/bin/env bash
# Checks a program's units for variables with external linkage: a unit's own variables live in
# its .cpp (an anonymous namespace), so two units may use the same name. Only the counters that
# several units share may be external.
# Usage: unit_variables_test.sh <nm> <units library> <shared name...>
set -euo pipefail
nm="$1" library="$2"
shift 2
symbols=$("$nm" -C --defined-only --extern-only "$library")
stray=()
while read -r _ type name; do
  case "$type" in
    B | D | R | G | S) ;;
    *) continue ;;
  esac
  # Class members, vtables and the like, and names inside a namespace of their own, are not
  # unit variables at file scope.
  [[ "$name" == *::* || "$name" == *" for "* || "$name" == DW.ref.* ]] && continue
  # AddressSanitizer's own marker beside each global it watches.
  [[ "$name" == __odr_asan.* ]] && continue
  shared=0
  for allowed in "$@"; do [ "$name" != "$allowed" ] || shared=1; done
  [ "$shared" -eq 1 ] || stray+=("$name")
done < <(printf '%s\n' "$symbols" | grep -E '^[0-9a-f]+ [A-Za-z] ')
if [ ${#stray[@]} -gt 0 ]; then
  echo "FAIL: variables with external linkage in $(basename "$library"): ${stray[*]}" >&2
  exit 1
fi
echo "PASS: $(basename "$library") shares only: $*"
