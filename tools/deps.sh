#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, when missing.
# Run as root (or with sudo available).
set -euo pipefail
packages=(build-essential cmake ninja-build clang libclang-rt-dev libgtest-dev
          libncurses-dev tmux libsdl2-dev fonts-dejavu-core
          libpng-dev libfreetype-dev libfontconfig-dev libx11-dev xvfb xdotool x11-utils imagemagick grep
          coreutils procps dpkg-dev man-db desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
