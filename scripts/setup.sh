#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those still missing:
#   setup.sh play   what building and running the game needs
#   setup.sh        that and everything the tests need (cross-builds, sanitizers,
#                   package and desktop checks)
set -euo pipefail
play=(
  build-essential cmake ninja-build pkg-config g++
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev libglm-dev
  libpugixml-dev nlohmann-json3-dev libfmt-dev libfast-float-dev fonts-dejavu-core
)
tests=(
  clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev googletest strace
  desktop-file-utils appstream dpkg-dev lintian xvfb x11-utils libxtst6
  g++-mingw-w64-x86-64-posix wine64 nsis zip unzip imagemagick
  emscripten node-acorn chromium python3-websocket
)
packages=("${play[@]}")
[ "${1:-all}" = play ] || packages+=("${tests[@]}")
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
