#!/usr/bin/env bash
# The whole game for Windows, as a player gets it, and its checks under wine:
# SDL2, SDL2_image, freetype and SDL2_ttf cross-built with mingw-w64 from
# Debian's source packages into a cache outside the repository (made again
# whenever it is missing: a cold cache fetches the sources through the
# machine's own apt sources), then the game and its headless driver, the
# Windows folder, its zip and its installer. Under wine: the driver plays the
# garage and the desk; the installer installs silently into a prefix with no
# system fonts, the installed game started from its Start menu entry shows its
# title with its texts, a season is played, saved and continued, and a silent
# uninstall removes the program and keeps the season.
#
#   bash scripts/windows_game.sh   # everything in build-windows-game/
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
out=$root/build-windows-game
mkdir -p "$cache/src" "$prefix" "$out"
started=$SECONDS

# The libraries from their Debian sources, through a private apt
# configuration made from the machine's own entries (scripts/debian_sources.sh),
# as DLLs; pkg-config sees only what the prefix holds.
source scripts/debian_sources.sh
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig debian_sdl_libraries "$cache" "$prefix" "$toolchain" Windows ON \
  -DLOMBERHAL_WINDOWS_PREFIX="$prefix"

# The native programs the checks need (the driver that starts a season, the
# pixel reader, the game for the title's timing) and the drawn icons.
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if ! cmake --build build -j "$jobs" --target lomberhal lomberhal_driver lomberhal_png_pixel lomberhal_icons \
  >"$out/native-build.log"; then
  cat "$out/native-build.log"
  exit 1
fi
pixel=$root/build/tools/png_pixel/lomberhal_png_pixel
source scripts/windows_icon.sh
windows_icon "$out/lomberhal.ico.new" build/tools/icon_art/{64,128,256}/nl.lomberhal.Lomberhal.png
cmp -s "$out/lomberhal.ico.new" "$out/lomberhal.ico" || mv "$out/lomberhal.ico.new" "$out/lomberhal.ico"
rm -f "$out/lomberhal.ico.new"

echo "== the game for Windows"
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLOMBERHAL_WINDOWS_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DLOMBERHAL_TESTS=OFF -DLOMBERHAL_BENCH=OFF -DLOMBERHAL_WINDOWS_ICON="$out/lomberhal.ico" >/dev/null
# Only what the Windows folder ships: the other tools are the build machine's.
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig cmake --build "$out" -j "$jobs" --target lomberhal lomberhal_driver
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")

# The Windows folder a player gets: the programs without their debug
# sections (kept apart in symbols/, linked by name), the libraries' DLLs
# beside them, the pictures and sounds in assets/, where the game looks first,
# the last-resort font a stock Windows lacks (from the machine's
# fonts-dejavu-core) and the licences of what ships.
dist=$out/Lomberhal
rm -rf "$dist" "$out/symbols"
mkdir -p "$dist/assets/fonts" "$dist/licences" "$out/symbols"
for program in src/app/lomberhal.exe tools/driver/lomberhal_driver.exe; do
  name=$(basename "$program" .exe)
  x86_64-w64-mingw32-objcopy --only-keep-debug "$out/$program" "$out/symbols/$name.debug"
  x86_64-w64-mingw32-objcopy --strip-debug --add-gnu-debuglink="$out/symbols/$name.debug" "$out/$program" "$dist/$name.exe"
done
for dll in "$prefix"/bin/*.dll; do
  x86_64-w64-mingw32-strip --strip-debug -o "$dist/$(basename "$dll")" "$dll"
done
(cd assets && find . -maxdepth 1 \( -name '*.png' -o -name '*.wav' \) -exec cp {} "$dist/assets/" \;)
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$dist/assets/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$dist/licences/DejaVu-fonts.txt"
for package in libsdl2 libsdl2-image libsdl2-ttf freetype; do
  cp "$(debian_source "$cache" "$package")/debian/copyright" "$dist/licences/$package.txt"
done
# What Windows reads from the programs: the game a window program with its
# icon, version information and DPI manifest, the driver a console program,
# neither with debug sections.
windows_program_fail() {
  echo "$1: $2"
  exit 1
}
for program in lomberhal lomberhal_driver; do
  headers=$(x86_64-w64-mingw32-objdump -p -h "$dist/$program.exe")
  ! grep -q '\.debug_' <<<"$headers" || windows_program_fail $program.exe "debug sections left"
  subsystem=$(sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*//p' <<<"$headers")
  want="(Windows GUI)"
  [ $program = lomberhal ] || want="(Windows CUI)"
  [ "$subsystem" = "$want" ] || windows_program_fail $program.exe "subsystem $subsystem, not $want"
done
types=$(x86_64-w64-mingw32-objdump -p "$dist/lomberhal.exe" | sed -n 's/^0[0-9a-f]*   Entry: ID: 0x\(0*[0-9a-f]*\),.*/\1/p')
for type in 000003 00000e 000010 000018; do  # icon, icon group, version, manifest
  grep -qx "$type" <<<"$types" || windows_program_fail lomberhal.exe "no resource of type 0x$type"
done
[ "$(strings -el "$dist/lomberhal.exe" | grep -A1 -x ProductVersion | tail -n1)" = "$version" ] ||
  windows_program_fail lomberhal.exe "its version information does not say $version"
grep -q '<dpiAwareness[^>]*>PerMonitorV2' <<<"$(strings "$dist/lomberhal.exe")" ||
  windows_program_fail lomberhal.exe "its manifest declares no per-monitor DPI awareness"

echo "== the zip and the installer"
source scripts/windows_installer.sh
windows_zip "$dist" "$version" "$out"
# The zip holds the folder as it is, file for file.
zipped=$(unzip -Z1 "$out/Lomberhal-$version-windows.zip" | grep -v '/$' | sort)
[ "$zipped" = "$(cd "$out" && find Lomberhal -type f | sort)" ] ||
  windows_program_fail "Lomberhal-$version-windows.zip" "holds other files than the Windows folder"
windows_installer "$dist" "$version" "$out/lomberhal.ico" "$out"
setup=$out/Lomberhal-$version-setup.exe
built=$SECONDS
echo "built in $((built - started)) s: $(basename "$setup") $(stat -c %s "$setup") bytes," \
  "Lomberhal-$version-windows.zip $(stat -c %s "$out/Lomberhal-$version-windows.zip") bytes," \
  "the folder $(du -sb "$dist" | cut -f1) bytes"
if [ "$(stat -c %s "$setup")" -gt $((15 * 1024 * 1024)) ]; then
  echo "the installer is larger than 15 MB"
  exit 1
fi

# A wine prefix of its own for the driver. Wine lists the machine's fonts
# (DejaVu among them) in the registry's font list, where the game looks them up.
export LOMBERHAL_WINE_SCRATCH=${TMPDIR:-/tmp}/lomberhal-wine-game-$(id -u)
wine_run=$root/cmake/wine_run.sh
"$wine_run" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v 'DejaVu Sans (TrueType)' >/dev/null
shots=$LOMBERHAL_WINE_SCRATCH/shots
rm -rf "$shots"
mkdir -p "$shots"
said=$("$wine_run" "$dist/lomberhal.exe" --version | tr -d '\r')
[ "$said" = "Lomberhal $version" ] || windows_program_fail lomberhal.exe "--version said \"$said\""
echo "lomberhal.exe --version: $said"

# One season for both boards: the native driver starts it, and the Windows
# game and the native one each load a copy.
native=$out/native
rm -rf "$native"
mkdir -p "$native/first"
echo "frames 1" | build/tools/driver/lomberhal_driver --scene desk --data-dir "$native/first" --out "$native" - >/dev/null
mkdir -p "$native/season"
cp "$native/first/seizoen.xml" "$native/season/"

# On Windows both front-ends keep their season in the file store of the
# local application-data folder, whatever --data-dir says.
local_app=$("$wine_run" cmd /c echo %LOCALAPPDATA% | tr -d '\r')
store=$("$wine_run" winepath -u "$local_app\\Lomberhal\\Tourbrix Zorvan" | tr -d '\r')

echo "== the garage under wine"
rm -rf "$store"
mkdir -p "$shots/garage-data"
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
echo "$board" | (cd "$dist" && "$wine_run" ./lomberhal_driver.exe --scene desk --size 1280x800 --out "$shots" -)
echo "$board" | build/tools/driver/lomberhal_driver --scene desk --size 1280x800 --data-dir "$native/season" \
  --out "$native" - >/dev/null
mkdir -p "$out/shots"
cp "$shots/desk.png" "$out"/shots/desk-windows.png
cp "$native/desk.png" "$out"/shots/desk-linux.png
cp "$shots/garage.png" "$out"/shots/garage-windows.png
echo "board: $out/shots/desk-windows.png (beside it the same season on Linux: desk-linux.png)"

# The "Depot" picture must be where the board draws it (the spot the install
# checks look at), and the board must look as it does on Linux: the same SDL,
# SDL_ttf and freetype releases draw both, apart from the shaping of the
# Linux build's SDL_ttf (HarfBuzz), under 1% of the pixels; a board without
# its texts differs in about 4%.
read -r er eg eb < <("$pixel" assets/Depot.png 1034 256)
read -r r g b < <("$pixel" "$out"/shots/desk-windows.png 543 299)
for d in $((r - er)) $((g - eg)) $((b - eb)); do
  if [ "${d#-}" -gt 6 ]; then
    echo "the Windows desk draws $r $g $b where the Depot picture shows $er $eg $eb"
    exit 1
  fi
done
differing=$("$pixel" --differing "$out"/shots/desk-windows.png "$out"/shots/desk-linux.png)
echo "Depot picture on the Windows desk: $r $g $b; pixels unlike the Linux board: $differing of 1024000"
if [ "$differing" -gt 20480 ]; then
  echo "the Windows board differs from the Linux one in more than 2% of its pixels"
  exit 1
fi

echo "== the installer under wine"
source scripts/windows_install_checks.sh
windows_install_checks "$setup" "$version"
echo "the Windows game: built in $((built - started)) s, checked under wine in $((SECONDS - built)) s"
