#!/usr/bin/env bash
# Registers the editor with the desktop: a launcher and the MIME type of *.tqz documents.
set -euo pipefail
exe="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$data/applications" "$data/mime/packages"
cp "$root/res/tessaline-mime.xml" "$data/mime/packages/tessaline.xml"
sed "s|@EXEC@|$exe|" "$root/res/tessaline.desktop.in" > "$data/applications/tessaline.desktop"
command -v update-mime-database >/dev/null && update-mime-database "$data/mime" >/dev/null 2>&1 || true
command -v update-desktop-database >/dev/null && update-desktop-database "$data/applications" >/dev/null 2>&1 || true
