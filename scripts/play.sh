#!/usr/bin/env bash
# Everything from a fresh Debian 12 machine to playing: packages, build, start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ -x build/src/app/lomberhal ]; then
  exec build/src/app/lomberhal "$@"
fi
# Until a window front-end is built, the headless demo plays a whole season.
exec build/tools/demo/lomberhal_demo "$@"
