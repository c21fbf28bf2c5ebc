#!/usr/bin/env bash
# Installs the Debian packages Tessaly builds and tests with, only those that are missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev libpng-dev
  libopenmpt-dev libsdl2-dev libxmp-dev
  nlohmann-json3-dev libcli11-dev
  imagemagick unifont
  qt6-base-dev libgl-dev
  xvfb xdotool openbox x11-utils
  clang-14 libclang-rt-14-dev
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
