#!/usr/bin/env bash
# Installs the Debian 12 packages Tessaline needs to build, test and run.
# Runs as root (or through sudo when available); does nothing when all are present.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  # The clang check of every source (scripts/clang-check) and the fuzz build.
  clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools qt6-pdf-dev qt6-image-formats-plugins qt6-qpa-plugins
  qt6-translations-l10n
  libgl-dev
  libgcab-dev gcab
  libgif-dev
  # The cabinet's first bytes are read straight from its blocks.
  zlib1g-dev
  # The test build writes its hostile inputs with a script.
  python3
  libfreetype-dev libfontconfig-dev libharfbuzz-dev
  # An animation's frames are sent to the X server straight.
  libxcb1-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-ipaexfont fonts-noto-cjk
  # The question before characters a document cannot keep are dropped shows them, emoji among them.
  fonts-noto-color-emoji
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth shared-mime-info desktop-file-utils
  # The window tests drive the editor on their own X server with its pointer and keys.
  xdotool
  # The start test loads a 2x desktop's resources (Xft.dpi) into its X server with xrdb.
  x11-xserver-utils
  # The image-processing, export and print tests read written images and PDF pages back with these.
  imagemagick poppler-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "setup: need root to install: ${missing[*]}" >&2; exit 1
  fi
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
