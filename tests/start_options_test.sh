#!/usr/bin/env bash
# What a program says at the start when it shows no window: its version and its options, asked
# for, a switch option it cannot take, and the display it lacks, started where there is none (a
# terminal over the network, say).
# Usage: start_options_test.sh <executable> <version>
set -uo pipefail
program="$1" version="$2"
name=$(basename "$program")
fail() { echo "FAIL: $name: $*" >&2; exit 1; }

out=$("$program" --version 2> /dev/null)
rc=$?
[ "$rc" -eq 0 ] || fail "--version ended with $rc"
[ "$out" = "$name $version" ] || fail "--version said '$out', not '$name $version'"

out=$("$program" --help 2> /dev/null)
rc=$?
[ "$rc" -eq 0 ] || fail "--help ended with $rc"
for option in --scan --scan-interval=SECS --step --version; do
  printf '%s\n' "$out" | grep -q -- " $option " || fail "--help does not list $option: $out"
done
# A scanning interval out of its range is told, before any window.
for interval in 0.4 11 fast; do
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --scan "--scan-interval=$interval" 2>&1 > /dev/null)
  rc=$?
  [ "$rc" -eq 2 ] || fail "--scan-interval=$interval ended with $rc, not 2"
  case "$err" in
    "$name: --scan-interval takes seconds from 0.5 to 10, not '$interval'") ;;
    *) fail "--scan-interval=$interval said: $err" ;;
  esac
done

# No display named at all, then one named that is not there.
for display in "" ":97"; do
  err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>&1 > /dev/null)
  rc=$?
  [ "$rc" -eq 1 ] || fail "with DISPLAY='$display' it ended with $rc, not 1"
  lines=$(printf '%s\n' "$err" | grep -c .)
  [ "$lines" -eq 1 ] || fail "with DISPLAY='$display' it said $lines lines: $err"
  case "$err" in
    "$name: "*DISPLAY*WAYLAND_DISPLAY*) ;;
    *) fail "with DISPLAY='$display' it said: $err" ;;
  esac
done
echo "PASS: $name answers --version and names the display it lacks"
