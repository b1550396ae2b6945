#!/usr/bin/env bash
# Installs the Debian packages Quorin needs to build, test and print reports.
# Does nothing when every package is already installed.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6opengl6-dev
  libsodium-dev
  libqpdf-dev zlib1g-dev libdeflate-dev libharfbuzz-dev libfontconfig-dev
  libgtest-dev libgmock-dev
  fonts-noto-cjk fonts-noto-core fonts-dejavu-core qt6-translations-l10n
  python3-fonttools
  poppler-utils
  xvfb xauth
  sqlite3 libsqlite3-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
