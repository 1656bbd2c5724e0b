#!/usr/bin/env bash
# The game in a real X server (Xvfb, where SDL's accelerated renderer is GL
# on Mesa's llvmpipe) draws with SDL's software renderer, and no GL or LLVM
# is loaded into it; the same game told SDL_RENDER_DRIVER=opengl does load
# them, which shows that the look into its memory sees them.
#   renderer_in_window.sh GAME
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill "${game_pid:-}" "${x_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
source "$(dirname "$0")/own_display.sh"
own_display "$scratch"

# Starts the game with the given environment and waits until its window
# shows a picture (the title's light background at the centre, drawn only
# once the renderer exists); prints whether GL is in the game's memory.
gl_in_game() {
  rm -rf "$scratch/data"
  env SDL_AUDIODRIVER=dummy "$@" "$game" --data-dir "$scratch/data" 2>"$scratch/errors" &
  game_pid=$!
  local window= drawn=
  # A loaded machine may take its time: a minute before giving up.
  for _ in $(seq 600); do
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended:" >&2; cat "$scratch/errors" >&2; exit 1; }
    [ -n "$window" ] || window=$(xwininfo -root -tree 2>/dev/null | awk '/"Lomberhal"/ {print $1; exit}')
    if [ -n "$window" ]; then
      drawn=$(import -window "$window" -gravity center -crop 1x1+0+0 -depth 8 txt:- 2>/dev/null |
        awk -F'[(,)]' 'NR == 2 {print ($2 + $3 + $4 > 300) ? "yes" : ""}')
      [ -n "$drawn" ] && break
    fi
    sleep 0.1
  done
  [ -n "$drawn" ] || { echo "the game's window never showed its title" >&2; exit 1; }
  if grep -qE 'libLLVM|_dri\.so|libGLX_mesa' "/proc/$game_pid/maps"; then echo yes; else echo no; fi
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

fail=0
chosen=$(gl_in_game SDL_RENDER_DRIVER=)
[ "$chosen" = no ] || { echo "GL is loaded in the game on a machine whose GL is llvmpipe"; fail=1; }
forced=$(gl_in_game SDL_RENDER_DRIVER=opengl)
[ "$forced" = yes ] || { echo "told to draw with GL, the game shows no GL in its memory: the check sees nothing"; fail=1; }
exit $fail
