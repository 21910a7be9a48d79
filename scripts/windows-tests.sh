#!/usr/bin/env bash
# Builds the rules, their tests and a program carrying the version record for
# Windows with MinGW-w64 (platform/windows), and runs the tests under wine:
# once with the Japanese ANSI code page 932, once with the Western 1252.
# Needs the packages of scripts/setup.sh; needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows
jobs=$(nproc)

# Wine takes the ANSI code page from the locale, and opens non-ASCII file
# names only under a UTF-8 one. The locales are made for this folder alone.
export LOCPATH="$PWD/$build/locale"
# A prefix of its own, without debug output or the Mono and Gecko installers,
# and without the menu builder, which writes menus and file types into $HOME.
export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine with a fixed address layout, so that no start fails by chance.
wine=platform/windows/wine-fixed-layout.sh

prepare_wine() {
  for locale in ja_JP en_US; do
    if [ ! -d "$LOCPATH/$locale.UTF-8" ]; then
      rm -rf "$LOCPATH/new"
      localedef -i "$locale" -f UTF-8 "$LOCPATH/new"
      mv "$LOCPATH/new" "$LOCPATH/$locale.UTF-8"
    fi
  done
  if [ ! -e "$WINEPREFIX/.ready" ]; then
    "$wine" wineboot --init
    # The null display driver: nothing waits for an X server.
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
    # The driver is taken when the server starts: let this one end.
    wineserver -w
    touch "$WINEPREFIX/.ready"
  fi
}

setup=
finish() {
  # A set-up still running is let finish; then every wine process of the prefix ends.
  [ -z "$setup" ] || wait "$setup" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
trap finish EXIT

mkdir -p "$LOCPATH" "$WINEPREFIX"
# A server left over from a broken run would keep its old settings.
wineserver -k 2>/dev/null || true

# Wine sets itself up while the build runs.
prepare_wine >"$build/wine-setup.log" 2>&1 &
setup=$!

cmake -S platform/windows -B "$build" -G Ninja -DZUPEL_WERROR=ON
cmake --build "$build" -j "$jobs"
if ! wait "$setup"; then
  cat "$build/wine-setup.log" >&2
  exit 1
fi
# One wine server for all test processes, so none waits for it to stop.
wineserver -p
# The first program of a session starts wine's services, which keep its
# output open for as long as they run: give them the log.
"$wine" "$build/tests/platform/ansi_code_page.exe" >>"$build/wine-setup.log" 2>&1 </dev/null

for run in 932:ja_JP.UTF-8 1252:en_US.UTF-8; do
  codepage=${run%%:*}
  export LC_ALL=${run#*:}
  actual=$("$wine" "$build/tests/platform/ansi_code_page.exe" | tr -d '\r')
  if [ "$actual" != "$codepage" ]; then
    echo "wine runs with ANSI code page '$actual' instead of $codepage" >&2
    exit 1
  fi
  echo "== Windows tests under wine, ANSI code page $codepage"
  status=0
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" || status=$?
  # Programs that wine failed to start and that ran a second time, passed or not.
  grep -h 'started once more' "$build/Testing/Temporary/LastTest.log" || true
  [ "$status" -eq 0 ] || exit "$status"
done
