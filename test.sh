#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as
# shipped, once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZUPEL_WERROR=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZUPEL_WERROR=ON -DZUPEL_SANITIZE=ON -DZUPEL_TOOLS=OFF
cmake --build build-asan -j "$jobs"
# The end-to-end run plays the real program once; the first build covers it.
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e

# The rules, their tests and the version record, built for Windows and run under wine.
scripts/windows-tests.sh
