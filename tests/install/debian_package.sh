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

# Every file of the install, under /usr in the package; the game itself in
# /usr/games, as Debian keeps games.
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./|./usr/|; s|^\./usr/bin/lomberhal$|./usr/games/lomberhal|' |
  sort >"$scratch/installed.txt"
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

# Debian's own package checker, with every tag it prints an error or warning
# of; it dislikes running as root, which CI does, and says so on stderr.
if ! lintian --allow-root --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>"$scratch/lintian.err"; then
  grep -q . "$scratch/lintian.txt" || { echo "lintian failed:"; cat "$scratch/lintian.err"; fail=1; }
fi
if grep -E '^(E|W):' "$scratch/lintian.txt"; then
  echo "lintian finds the package wanting (above)"
  fail=1
fi

dpkg-deb -x "$deb" "$scratch/root"
[ -x "$scratch/root/usr/games/lomberhal" ] || { echo "the package has no /usr/games/lomberhal"; fail=1; }
"$scratch/root/usr/games/lomberhal" --version >/dev/null || { echo "the packaged game does not start"; fail=1; }
bash "$here/played_from_elsewhere.sh" "$scratch/root/usr" "$scratch/play" "$pixel" "$source_assets" || fail=1
echo "$(basename "$deb"): $(wc -l <"$scratch/packaged.txt") files; Depends: $depends"
exit $fail
