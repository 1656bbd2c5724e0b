#!/usr/bin/env bash
# Everything from a fresh Debian 12 machine to playing: packages, a build of
# the game alone (its tests and benchmarks are left to scripts/test.sh), start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${LOMBERHAL_JOBS:-$(nproc)}  # LOMBERHAL_JOBS caps parallel work on a shared machine
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The game and the libraries it links; its pictures and sounds are read from assets/.
cmake --build build -j "$jobs" --target lomberhal
exec build/src/app/lomberhal "$@"
