#!/usr/bin/env bash
# Everything from a fresh Debian 12 machine to a full test run: packages, a
# normal build with its tests (the install and the Debian package among
# them), the season core built for Windows and tested under wine, the whole
# game for Windows with its installer checked under wine, then the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer (clang), which also
# builds and runs the fuzzers. The garage as a web page is built
# (scripts/web.sh) and played by touch in a headless Chromium after the
# normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${LOMBERHAL_JOBS:-$(nproc)}  # LOMBERHAL_JOBS caps parallel work on a shared machine

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The page in a real browser: its screenshots beside the native driver's and
# its sizes and times (timings.txt) land in build-web/shots.
bash scripts/web.sh
/usr/bin/python3 tests/web/browser_test.py build-web/site build-web/shots --driver build/tools/driver/lomberhal_driver

# The season model and store with their tests, cross-built with mingw-w64 and
# run under wine (cmake/wine_run.sh).
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DLOMBERHAL_FRONTENDS=OFF -DLOMBERHAL_BENCH=OFF
cmake --build build-windows -j "$jobs"
ctest --test-dir build-windows --output-on-failure -j "$jobs"

# The whole game for Windows: its libraries cross-built from Debian's sources
# (cached outside the checkout), the Windows folder, its zip and installer,
# played, installed and uninstalled under wine (scripts/windows_game.sh).
bash scripts/windows_game.sh

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DLOMBERHAL_SANITIZE=ON -DLOMBERHAL_FUZZ=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
