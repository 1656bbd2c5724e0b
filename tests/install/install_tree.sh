#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that every piece of the
# install is where a desktop looks for it.
#   install_tree.sh BUILD_DIR PREFIX PNG_PIXEL SOURCE_DIR
set -euo pipefail
build=$1 prefix=$2 pixel=$3 source=$4
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
id=nl.lomberhal.Lomberhal
fail=0
need() {
  if [ ! -s "$prefix/$1" ]; then
    echo "missing from the install: $1"
    fail=1
  fi
}
need bin/lomberhal
need libexec/lomberhal/lomberhal_driver
need libexec/lomberhal/lomberhal_renderer_probe
for f in Depot.png Festival.png HandsetFrame.png BackstageWallpaper.png InspectionGear.png TitleWorkshop.png \
  TestSpeakerGoed.wav TestSpeakerDefect.wav TestSluitingGoed.wav TestSluitingDefect.wav; do
  need "share/lomberhal/$f"
done
need "share/applications/$id.desktop"
need "share/metainfo/$id.metainfo.xml"
need share/man/man6/lomberhal.6.gz
need share/doc/lomberhal/copyright
need share/doc/lomberhal/changelog.gz
# The manual page lists what --help lists.
for option in $("$prefix/bin/lomberhal" --help | grep -o -- '^  --[a-z-]*'); do
  gzip -dc "$prefix/share/man/man6/lomberhal.6.gz" | grep -qF -- "\\fB${option//-/\\-}\\fR" ||
    { echo "the manual page lacks $option"; fail=1; }
done
grep -qx "StartupWMClass=$id" "$prefix/share/applications/$id.desktop" ||
  { echo "the desktop entry names no window class $id"; fail=1; }
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  need "share/icons/hicolor/${size}x${size}/apps/$id.png"
  # Exactly size × size: the last pixel exists, the next one does not.
  if ! "$pixel" "$icon" $((size - 1)) $((size - 1)) >/dev/null || "$pixel" "$icon" "$size" 0 >/dev/null 2>&1; then
    echo "icon $size is not $size x $size pixels"
    fail=1
  fi
done
# The store page shows the README's screenshots: each one it names is there.
shots=$(grep -o '<image>[^<]*</image>' "$prefix/share/metainfo/$id.metainfo.xml" | sed 's|</image>||; s|.*/||')
[ -n "$shots" ] || { echo "the metadata shows no screenshot"; fail=1; }
for shot in $shots; do
  if [ ! -f "$source/docs/screenshots/$shot" ] || ! grep -q "(docs/screenshots/$shot)" "$source/README.md"; then
    echo "screenshot $shot is not one of the README's"
    fail=1
  fi
done
[ -x "$prefix/bin/lomberhal" ] || { echo "bin/lomberhal is not executable"; fail=1; }
"$prefix/bin/lomberhal" --help | grep -q -- "--assets" || { echo "the installed game does not start"; fail=1; }
"$prefix/bin/lomberhal" --version | grep -qx "Lomberhal [0-9.]*" || { echo "the installed game names no version"; fail=1; }
exit $fail
