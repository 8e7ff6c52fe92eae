#!/usr/bin/env bash
# Registers the editor with the desktop: a launcher, its icons and the MIME type of *.tqz
# documents (opened with the editor by default).
set -euo pipefail
exe="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$data/applications" "$data/mime/packages"
cp "$root/res/tessaline-mime.xml" "$data/mime/packages/tessaline.xml"
# Exec takes the path quoted (a folder with spaces works too), with the launcher format's
# escapes; TryExec takes it as it is.
quoted="\"$(printf '%s' "$exe" | sed -e 's/\\/\\\\\\\\/g' -e 's/["`$]/\\\\&/g' -e 's/%/%%/g')\""
esc_sed() { printf '%s' "$1" | sed -e 's/[\\&|]/\\&/g'; }
sed -e "s|@EXEC@|$(esc_sed "$quoted")|" -e "s|@TRYEXEC@|$(esc_sed "$exe")|" \
  "$root/res/tessaline.desktop.in" > "$data/applications/tessaline.desktop"
for size in 16 24 32 48 64 128 256; do
  apps="$data/icons/hicolor/${size}x${size}/apps"
  mimes="$data/icons/hicolor/${size}x${size}/mimetypes"
  mkdir -p "$apps" "$mimes"
  cp "$root/res/icons/tessaline-$size.png" "$apps/tessaline.png"
  cp "$root/res/icons/tessaline-document-$size.png" "$mimes/application-x-tessaline-document.png"
done
touch "$data/icons/hicolor"
command -v update-mime-database >/dev/null && update-mime-database "$data/mime" >/dev/null 2>&1 || true
command -v update-desktop-database >/dev/null && update-desktop-database "$data/applications" >/dev/null 2>&1 || true
command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t "$data/icons/hicolor" >/dev/null 2>&1 || true
command -v xdg-mime >/dev/null && xdg-mime default tessaline.desktop application/x-tessaline-document >/dev/null 2>&1 || true
