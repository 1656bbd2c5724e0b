#!/usr/bin/env bash
# Plays the desk of an installed tree through its headless driver, started
# from an unrelated folder, and looks for the "Depot" picture where the board
# draws it. The same tree without its share/lomberhal, and the tree with
# --assets pointing at an empty folder, must draw no picture there.
#   played_from_elsewhere.sh ROOT SCRATCH PNG_PIXEL SOURCE_ASSETS
set -euo pipefail
root=$1 scratch=$2 pixel=$3 source_assets=$4
rm -rf "$scratch"
mkdir -p "$scratch/elsewhere" "$scratch/empty"
cd "$scratch/elsewhere"

# Depot.png (1504 × 848) fills the board's box at 26,171 (752 × 424) at half
# size; this spot lies on the gold sign above the warehouse door.
read -r er eg eb < <("$pixel" "$source_assets/Depot.png" 1034 256)
board_x=$((26 + 1034 / 2)) board_y=$((171 + 256 / 2))

shot() {  # shot NAME DRIVER [OPTIONS...] -> "R G B" of the board spot
  local name=$1 driver=$2
  shift 2
  printf 'frames 2\nscreenshot %s\n' "$name" |
    "$driver" --scene desk --size 1280x800 --out "$scratch" "$@" - >/dev/null
  "$pixel" "$scratch/$name.png" "$board_x" "$board_y"
}
near() {  # near R G B: within a few steps of the picture's own colour
  local d
  for d in $(($1 - er)) $(($2 - eg)) $(($3 - eb)); do
    [ "${d#-}" -le 6 ] || return 1
  done
}

read -r r g b < <(shot installed "$root/libexec/lomberhal/lomberhal_driver")
if ! near "$r" "$g" "$b"; then
  echo "the installed game draws $r $g $b where the Depot picture shows $er $eg $eb"
  exit 1
fi

read -r r g b < <(shot override "$root/libexec/lomberhal/lomberhal_driver" --assets "$scratch/empty")
if near "$r" "$g" "$b"; then
  echo "--assets with an empty folder still drew the Depot picture"
  exit 1
fi

cp -a "$root" "$scratch/bare"
rm -rf "$scratch/bare/share/lomberhal"
read -r r g b < <(shot bare "$scratch/bare/libexec/lomberhal/lomberhal_driver")
if near "$r" "$g" "$b"; then
  echo "a tree without share/lomberhal found its pictures elsewhere"
  exit 1
fi
echo "Depot picture drawn at $board_x,$board_y: $er $eg $eb"
