#!/usr/bin/env bash
# The game as a web page: SDL2, SDL2_image, freetype and SDL2_ttf are built
# for the browser with Debian's emscripten from Debian's source packages into
# a cache outside the repository (made again whenever it is missing), then
# the game, its data (pictures, sounds, the DejaVu fonts) and the page
# around it (web/) go into build-web/site/.
#
#   bash scripts/web.sh                 # builds build-web/site/
#   bash scripts/web.sh --serve [PORT]  # builds, then serves it (default port 8022)
#
# LOMBERHAL_WEB_CACHE (default ~/.cache/lomberhal/web) holds the sources,
# their builds and the installed libraries; LOMBERHAL_JOBS caps the jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
serve=no
port=8022
if [ "${1:-}" = "--serve" ]; then
  serve=yes
  port=${2:-$port}
fi
bash scripts/setup.sh
# shellcheck source=scripts/debian_sources.sh
source scripts/debian_sources.sh
jobs=${LOMBERHAL_JOBS:-$(nproc)}
cache=${LOMBERHAL_WEB_CACHE:-$HOME/.cache/lomberhal/web}
prefix=$cache/prefix
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
mkdir -p "$prefix"

# emcc's JavaScript optimiser needs Debian's acorn, which a node from
# elsewhere on the path does not see on its own.
if [ -d /usr/share/nodejs/acorn ]; then
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi

# The libraries, static, each built once into the prefix (scripts/debian_sources.sh).
debian_sdl_libraries "$cache" "$prefix" "$toolchain" "the browser" OFF -DCMAKE_FIND_ROOT_PATH="$prefix"

# The page's data: the game's pictures and sounds, and the last-resort font
# (a page sees no system fonts) from the machine's fonts-dejavu-core, with
# its licence. The contents list changes when any file does, and the page
# links again.
data=$root/build-web/data
mkdir -p "$data"
find "$data" -mindepth 1 ! -name .contents -delete
cp -r assets/. "$data/"
mkdir -p "$data/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$data/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$data/fonts/DejaVu-LICENSE.txt"
contents=$(cd "$data" && find . -type f ! -name .contents | sort | xargs md5sum)
if [ ! -f "$data/.contents" ] || [ "$(cat "$data/.contents")" != "$contents" ]; then
  echo "$contents" >"$data/.contents"
fi

echo "== the game for the browser"
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-$(command -v ccache || true)}
cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$root/cmake/emscripten-web.cmake" \
  -DLOMBERHAL_WEB_PREFIX="$prefix" -DLOMBERHAL_WEB_DATA="$data" -DLOMBERHAL_TESTS=OFF -DLOMBERHAL_BENCH=OFF >/dev/null
cmake --build build-web -j "$jobs" --target lomberhal

# The icons of the manifest, drawn by the desktop icon's own program.
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target lomberhal_icon_art >/dev/null
site=$root/build-web/site
rm -rf "$site"
mkdir -p "$site"
for size in 192 512; do build/tools/icon_art/lomberhal_icon_art "$size" "$site/icon-$size.png"; done
cp web/index.html web/shell.js web/manifest.webmanifest "$site/"
cp build-web/src/app/lomberhal.js build-web/src/app/lomberhal.wasm build-web/src/app/lomberhal.data "$site/"

# The service worker keeps every file of this build under the build's name.
files=(./ index.html shell.js manifest.webmanifest icon-192.png icon-512.png lomberhal.js lomberhal.wasm lomberhal.data)
build_id=$(cd "$site" && cat "${files[@]:1}" | md5sum | cut -c1-12)
list=$(printf '"%s", ' "${files[@]}")
sed -e "s|@BUILD@|$build_id|" -e "s|@FILES@|${list%, }|" web/sw.js >"$site/sw.js"

wasm=$(gzip -9c "$site/lomberhal.wasm" | wc -c)
packed=$(gzip -9c "$site/lomberhal.data" | wc -c)
script=$(cat "$site/lomberhal.js" "$site/shell.js" "$site/index.html" | gzip -9 | wc -c)
echo "page: $site (gzip: wasm $wasm, data $packed, script and page $script bytes; $(( (wasm + packed + script) / 1024 )) KiB in all)"

if [ "$serve" = yes ]; then
  echo "open http://localhost:$port/ (the desk: http://localhost:$port/?scene=desk); Ctrl-C stops"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
