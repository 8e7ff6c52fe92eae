#!/usr/bin/env bash
# Redraws the PNG bitmaps of res/view from scripts/make-view-bitmaps.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
tool="$(mktemp -d)/make-view-bitmaps"
g++ -std=c++20 -O1 -fPIC scripts/make-view-bitmaps.cpp $(pkg-config --cflags --libs Qt6Gui) -o "$tool"
"$tool" res/view
rm -f "$tool"
