#!/usr/bin/env bash
# Runs a Windows program under wine for ctest (the cross-compiling emulator).
# Wine's error messages go to a log of their own; when the program fails, its
# exit status and that log are printed, so a failure explains itself. A run
# that passes prints nothing more than the program does.
set -uo pipefail

log=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX") || exit 1
trap 'rm -f "$log"' EXIT

WINEDEBUG=-all,err+all wine "$@" 2>"$log"
status=$?
if [ "$status" -ne 0 ]; then
  {
    echo "== wine $*"
    echo "== exit status $status"
    echo "== wine's messages and the program's error output:"
    cat "$log"
  } >&2
fi
exit "$status"
