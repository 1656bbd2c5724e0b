#!/usr/bin/env bash
# Builds the Debian package of the build, checks that it holds every file of
# the install and names the runtime packages it needs, then unpacks it into a
# scratch folder and plays the unpacked game.
#   debian_package.sh BUILD_DIR PREFIX SCRATCH PNG_PIXEL SOURCE_ASSETS
set -euo pipefail
build=$1 prefix=$2 scratch=$3 pixel=$4 source_assets=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >/dev/null
debs=("$scratch"/lomberhal_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "cpack made no .deb"; exit 1; }
fail=0

# Every file of the install, under /usr in the package.
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./|./usr/|' | sort >"$scratch/installed.txt"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$scratch/packaged.txt"
if missing=$(comm -23 "$scratch/installed.txt" "$scratch/packaged.txt") && [ -n "$missing" ]; then
  echo "installed but not in the package:"
  echo "$missing"
  fail=1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libfontconfig1 fonts-dejavu-core; do
  if ! grep -Eq "(^|, )$p( |,|$)" <<<"$depends"; then
    echo "Depends lacks $p: $depends"
    fail=1
  fi
done

dpkg-deb -x "$deb" "$scratch/root"
bash "$here/played_from_elsewhere.sh" "$scratch/root/usr" "$scratch/play" "$pixel" "$source_assets" || fail=1
echo "$(basename "$deb"): $(wc -l <"$scratch/packaged.txt") files; Depends: $depends"
exit $fail
