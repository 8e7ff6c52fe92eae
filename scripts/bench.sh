#!/usr/bin/env bash
# Builds the benchmarks with optimisation and runs them (medians over repetitions).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALINE_TESTS=OFF -DTESSALINE_BENCH=ON
cmake --build build-bench
for b in build-bench/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
