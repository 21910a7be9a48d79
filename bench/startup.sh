#!/usr/bin/env bash
# Start-up measure, run by hand: starts the game and a bare window with the
# same two text lines (bare_window.cpp) alternately under Xvfb and prints the
# medians of the time from spawn to the mapped window and of the resident
# memory half a second later, each with its ratio to the bare window.
#   bench/startup.sh [build folder] [program ...]
# The build folder must hold the benchmarks (ZUPEL_BENCH, on with the tests);
# the program defaults to its zupel. More programs are measured side by side.
# RUNS sets the number of starts of each (15 or more; default 15).
set -euo pipefail

build=$(realpath "${1:-build-bench}")
shift || true
programs=("${@:-$build/zupel}")
runs=${RUNS:-15}
((runs >= 15)) || { echo "RUNS must be at least 15: fewer make no steady median"; exit 2; }
settle_ms=500

if [ -z "${ZUPEL_STARTUP_INSIDE:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "missing xvfb-run (scripts/setup.sh installs it)"; exit 1; }
  for tool in "$build/bench/map_time" "$build/bench/bare_window" "${programs[@]}"; do
    [ -x "$tool" ] || { echo "missing $tool: build with -DZUPEL_BENCH=ON"; exit 1; }
  done
  export ZUPEL_STARTUP_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$build" "${programs[@]}"
fi

names=("bare window" "${programs[@]}")
commands=("$build/bench/bare_window")
for program in "${programs[@]}"; do commands+=("$(realpath "$program")"); done
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
# Qt wants a private runtime folder; without one it warns at every start.
export XDG_RUNTIME_DIR=$results/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Where ./play.sh starts the game.
cd "$(dirname "$0")/../data"

start() { # index
  "$build/bench/map_time" "$settle_ms" "${commands[$1]}"
}

# One unmeasured start each fills the caches the first start would pay for.
for i in "${!commands[@]}"; do start "$i" >/dev/null; done
for ((run = 0; run < runs; ++run)); do
  for i in "${!commands[@]}"; do start "$i" >>"$results/$i.txt"; done
done

median() { # column file
  cut -d' ' -f"$1" "$2" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "$runs starts each, alternating, under Xvfb; resident memory ${settle_ms} ms after mapping"
printf '%-32s %12s %7s %14s %7s\n' program "spawn to map" ratio resident ratio
base_ms=$(median 1 "$results/0.txt")
base_kib=$(median 2 "$results/0.txt")
for i in "${!commands[@]}"; do
  ms=$(median 1 "$results/$i.txt")
  kib=$(median 2 "$results/$i.txt")
  awk -v name="${names[$i]}" -v ms="$ms" -v kib="$kib" -v bms="$base_ms" -v bkib="$base_kib" \
    'BEGIN { printf "%-32s %9.1f ms %7.3f %10.1f MiB %7.3f\n", name, ms, ms / bms, kib / 1024, kib / bkib }'
done
