#!/usr/bin/env bash
# Runs a Windows test program under wine for ctest (the cross-compiling
# emulator). Wine's error messages go to a log of their own; when the program
# fails, its exit status and that log are printed, so a failure explains
# itself. A run that passes prints nothing more than the program does.
set -uo pipefail

wine=$(dirname "$0")/wine-fixed-layout.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/wine-run.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
out=$work/output
log=$work/wine.log
# GoogleTest removes this file once it has done its work. A program that wine
# ends early leaves it behind, even when wine reports status 0 (as it does for
# every program the wine server is told to end).
unfinished=$work/unfinished
export TEST_PREMATURE_EXIT_FILE="Z:${unfinished//\//\\}"

run() {
  : >"$unfinished"
  WINEDEBUG=-all,err+all "$wine" "$@" >"$out" 2>"$log"
}

run "$@"
status=$?
# Where the address layout cannot be fixed, wine may give up before the
# program runs (see wine-fixed-layout.sh): such a start, and only such a
# start, is tried once more.
if [ "$status" -ne 0 ] && [ ! -s "$out" ] && grep -q "failed to map the shared user data" "$log"; then
  echo "== wine failed to start the program (failed to map the shared user data), started once more: $*" >&2
  run "$@"
  status=$?
fi
cat "$out"

if [ "$status" -ne 0 ]; then
  why="exit status $status"
elif [ -e "$unfinished" ]; then
  why="exit status 0, but the program ended before GoogleTest finished"
  status=1
else
  exit 0
fi
{
  echo "== wine $*"
  echo "== $why"
  echo "== wine's messages and the program's error output:"
  cat "$log"
} >&2
exit "$status"
