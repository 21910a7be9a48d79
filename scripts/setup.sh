#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested,
# skipping those already present.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev
  libgtest-dev libgmock-dev
  libbenchmark-dev
  fonts-ipafont-gothic
  xvfb xauth xdotool x11-xserver-utils imagemagick
  binutils-mingw-w64-x86-64
  g++-mingw-w64-x86-64-posix googletest wine wine64 locales ninja-build
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
