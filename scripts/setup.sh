#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those still missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config g++ clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev libglm-dev
  libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev libfast-float-dev
  fonts-dejavu-core strace
  desktop-file-utils appstream dpkg-dev
  g++-mingw-w64-x86-64-posix wine64 googletest
  emscripten node-acorn chromium python3-websocket imagemagick
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
