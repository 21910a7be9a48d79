#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the sample word list.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZUPEL_TESTS=OFF -DZUPEL_TOOLS=OFF >/dev/null
cmake --build build -j "$(nproc)"
# The game reads TypeQv.DAT from the folder it is started in.
cd data
exec ../build/zupel
