#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program,
# and only those that are missing, so that a machine set up once stays fast.
set -euo pipefail

packages=(
  g++ cmake make pkg-config git
  qt6-base-dev qt6-svg-dev
  fonts-liberation2 fonts-dejavu-core fontconfig
  libbenchmark-dev
  qt6-wayland
  xvfb xauth xdotool
  xclip poppler-utils e2fsprogs
  dbus-daemon dbus-bin at-spi2-core
  desktop-file-utils
  valgrind clang-format clang-tidy
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
