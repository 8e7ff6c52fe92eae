#!/usr/bin/env bash
# Redraws the PNG icons of res/icons from scripts/make-icons.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
tool="$(mktemp -d)/make-icons"
g++ -std=c++20 -O1 -fPIC scripts/make-icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o "$tool"
"$tool" res/icons
rm -f "$tool"
