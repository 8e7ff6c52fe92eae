#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer and runs each for a while,
# starting from its corpus in tests/fixtures/fuzz/<target>/. What a run finds is kept in
# build-fuzz/findings/<target>/; once minimised and mended, an input goes into the corpus
# folder, where every test run replays it.
#
#   bash scripts/fuzz.sh [seconds per target (default 60)] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
shift || true
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSALINE_FUZZ=ON -DTESSALINE_TESTS=OFF
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  mapfile -t TARGETS < <(sed -n 's/^TESSALINE_FUZZ_TARGET(\([A-Za-z0-9_]*\)).*/\1/p' fuzz/targets/*.cpp)
fi
cmake --build build-fuzz --target "${TARGETS[@]/#/fuzz_}"
export QT_QPA_PLATFORM=offscreen
# Hostile inputs too large to keep in the repository seed the targets they are for.
python3 tests/fixtures/make-hostile-inputs.py build-fuzz/generated
# A small quarantine: fresh pages for every freed work bitmap would cost most of the time.
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${TARGETS[@]}"; do
  corpus=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  echo "== $target ($SECONDS_EACH s)"
  seeds=("tests/fixtures/fuzz/$target")
  [ -d "build-fuzz/generated/$target" ] && seeds+=("build-fuzz/generated/$target")
  # A growing working corpus of its own, seeded from the repository's. The memory limits
  # are the programs' own (fuzz/FuzzerMain.cpp), by the document picture budget.
  build-fuzz/fuzz/fuzz_$target -max_total_time="$SECONDS_EACH" -timeout=10 \
    -artifact_prefix="$findings/" -print_final_stats=1 \
    "$corpus" "${seeds[@]}" 2>&1 | tail -n 20 || true
done
