#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Tessaline and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALINE_TESTS=OFF
cmake --build build
bash scripts/install-desktop.sh "$PWD/build/tessaline" || true
exec ./build/tessaline "$@"
