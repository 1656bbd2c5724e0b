#!/usr/bin/env bash
# The whole game for Windows: SDL2, SDL2_image, freetype and SDL2_ttf are
# cross-built with mingw-w64 from Debian's source packages into a cache
# outside the repository (made again whenever it is missing), then the game
# and its headless driver, which plays the desk under wine and writes the
# board as a screenshot. Not part of the test command: it fetches sources.
#
#   bash scripts/windows_game.sh            # shots in build-windows-game/shots/
#
# LOMBERHAL_WINDOWS_CACHE (default ~/.cache/lomberhal/windows) holds the
# private apt configuration, the sources, their builds and the installed
# libraries; LOMBERHAL_JOBS caps the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh
jobs=${LOMBERHAL_JOBS:-$(nproc)}
cache=${LOMBERHAL_WINDOWS_CACHE:-$HOME/.cache/lomberhal/windows}
prefix=$cache/prefix
toolchain=$root/cmake/mingw-w64-x86_64.cmake
mkdir -p "$cache/src" "$prefix"

# The libraries' Debian sources, through a private apt configuration made
# from the machine's own entries (scripts/debian_sources.sh).
source scripts/debian_sources.sh
fetch() {  # fetch SOURCE_PACKAGE -> prints the unpacked folder
  debian_source "$cache" "$1"
}

# Each library is built once with CMake and installed into the prefix; a
# stamp names the source it came from and the options it was built with.
build() {  # build SOURCE_PACKAGE CMAKE_OPTIONS...
  local package=$1 src stamp
  shift
  src=$(fetch "$package")
  stamp=$prefix/.built-$(basename "$src")-$(echo "$*" | md5sum | cut -c1-8)
  [ -f "$stamp" ] && return 0
  echo "== $package for Windows"
  rm -rf "$cache/build/$package"
  PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig cmake -S "$src" -B "$cache/build/$package" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLOMBERHAL_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=ON "$@" >/dev/null
  cmake --build "$cache/build/$package" -j "$jobs" >/dev/null
  cmake --install "$cache/build/$package" >/dev/null
  touch "$stamp"
}

build libsdl2 -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
# PNG only, with its own reader (stb_image) and writer (miniz): no libpng.
build libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

echo "== the game for Windows"
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig cmake -S . -B build-windows-game -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLOMBERHAL_WINDOWS_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DLOMBERHAL_TESTS=OFF -DLOMBERHAL_BENCH=OFF >/dev/null
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig cmake --build build-windows-game -j "$jobs"

# The Windows folder a player gets: the programs, the libraries' DLLs beside
# them and the pictures and sounds in assets/, where the game looks first.
dist=$root/build-windows-game/Lomberhal
rm -rf "$dist"
mkdir -p "$dist"
cp build-windows-game/src/app/lomberhal.exe build-windows-game/tools/driver/lomberhal_driver.exe "$prefix"/bin/*.dll "$dist/"
cp -r assets "$dist/assets"
# The engine's last-resort font, which a stock Windows lacks, from the
# machine's fonts-dejavu-core, with its licence.
mkdir -p "$dist/assets/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$dist/assets/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$dist/assets/fonts/DejaVu-LICENSE.txt"

# A wine prefix of its own. Wine lists the machine's fonts (DejaVu among
# them) in the registry's font list, where the game looks them up.
export LOMBERHAL_WINE_SCRATCH=${TMPDIR:-/tmp}/lomberhal-wine-game-$(id -u)
wine_run=$root/cmake/wine_run.sh
"$wine_run" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v 'DejaVu Sans (TrueType)' >/dev/null
shots=$LOMBERHAL_WINE_SCRATCH/shots
rm -rf "$shots"
mkdir -p "$shots"

# One season for both boards: the native driver starts it, and the Windows
# game and the native one each load a copy.
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target lomberhal_driver lomberhal_png_pixel >/dev/null
pixel=$root/build/tools/png_pixel/lomberhal_png_pixel
native=$root/build-windows-game/native
rm -rf "$native"
mkdir -p "$native/first"
echo "frames 1" | build/tools/driver/lomberhal_driver --scene desk --data-dir "$native/first" --out "$native" - >/dev/null
mkdir -p "$native/season"
cp "$native/first/seizoen.xml" "$native/season/"
chown -R --reference="$LOMBERHAL_WINE_SCRATCH" "$shots"

# On Windows both front-ends keep their season in the file store of the
# local application-data folder, whatever --data-dir says.
local_app=$("$wine_run" cmd /c echo %LOCALAPPDATA% | tr -d '\r')
store=$("$wine_run" winepath -u "$local_app\\Lomberhal\\Tourbrix Zorvan" | tr -d '\r')

echo "== the garage under wine"
rm -rf "$store"
mkdir -p "$shots/garage-data"
chown --reference="$LOMBERHAL_WINE_SCRATCH" "$shots/garage-data"
printf 'frames 3\nscreenshot garage\n' | (cd "$dist" && "$wine_run" ./lomberhal_driver.exe --scene garage \
  --size 1280x800 --data-dir "$shots/garage-data" --out "$shots" -)
if [ ! -s "$store/seizoen.xml" ] || grep -qs "Lomberhal.Garage.v1" "$shots/garage-data/preferences.json"; then
  echo "the garage on Windows did not start its season in the file store ($store)"
  exit 1
fi
echo "the garage's new season: $local_app\Lomberhal\Tourbrix Zorvan\seizoen.xml, no save slot in the preferences"

board='frames 2
screenshot desk'
echo "== the desk under wine"
cp "$native/first/seizoen.xml" "$store/seizoen.xml"
rm -f "$store/seizoen.xml.bak"
chown -R --reference="$LOMBERHAL_WINE_SCRATCH" "$store"
echo "$board" | (cd "$dist" && "$wine_run" ./lomberhal_driver.exe --scene desk --size 1280x800 --out "$shots" -)
echo "$board" | build/tools/driver/lomberhal_driver --scene desk --size 1280x800 --data-dir "$native/season" \
  --out "$native" - >/dev/null
mkdir -p build-windows-game/shots
cp "$shots/desk.png" build-windows-game/shots/desk-windows.png
cp "$native/desk.png" build-windows-game/shots/desk-linux.png
cp "$shots/garage.png" build-windows-game/shots/garage-windows.png
echo "board: build-windows-game/shots/desk-windows.png (beside it the same season on Linux: desk-linux.png)"

# The "Depot" picture must be where the board draws it (the spot the install
# checks look at), and the board must look as it does on Linux: the same SDL,
# SDL_ttf and freetype releases draw both, apart from the shaping of the
# Linux build's SDL_ttf (HarfBuzz), under 1% of the pixels; a board without
# its texts differs in about 4%.
read -r er eg eb < <("$pixel" assets/Depot.png 1034 256)
read -r r g b < <("$pixel" build-windows-game/shots/desk-windows.png 543 299)
for d in $((r - er)) $((g - eg)) $((b - eb)); do
  if [ "${d#-}" -gt 6 ]; then
    echo "the Windows desk draws $r $g $b where the Depot picture shows $er $eg $eb"
    exit 1
  fi
done
differing=$("$pixel" --differing build-windows-game/shots/desk-windows.png build-windows-game/shots/desk-linux.png)
echo "Depot picture on the Windows desk: $r $g $b; pixels unlike the Linux board: $differing of 1024000"
if [ "$differing" -gt 20480 ]; then
  echo "the Windows board differs from the Linux one in more than 2% of its pixels"
  exit 1
fi
