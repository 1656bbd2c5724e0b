#!/usr/bin/env bash
# Everything from a fresh Debian 12 machine to playing: the packages the game
# needs (the tests' toolchains are left to scripts/test.sh), a build of the
# game alone in build-play/, start. A second start with nothing changed
# configures nothing and builds nothing: it starts the game at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
jobs=${LOMBERHAL_JOBS:-$(nproc)}  # LOMBERHAL_JOBS caps parallel work on a shared machine
# Configured once; afterwards the build itself notices a changed CMakeLists.
[ -f build-play/build.ninja ] ||
  cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOMBERHAL_TESTS=OFF -DLOMBERHAL_BENCH=OFF
# The game and the libraries it links; its pictures and sounds are read from assets/.
cmake --build build-play -j "$jobs" --target lomberhal
exec build-play/src/app/lomberhal "$@"
