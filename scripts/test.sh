#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Tessaline with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# No folder of src/ includes a header of a folder above it: checked before the long build.
bash scripts/check-layers
bash scripts/setup.sh
# Every source compiles with clang too, which the fuzz build (scripts/fuzz.sh) uses.
bash scripts/clang-check
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSALINE_SANITIZE=ON -DTESSALINE_TESTS=ON \
  -DTESSALINE_WERROR=ON
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
