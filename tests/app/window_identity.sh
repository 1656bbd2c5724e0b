#!/usr/bin/env bash
# The game's window as a desktop sees it, in a real X server (Xvfb): its class
# is the desktop entry's id, so that a dock matches the two, and it carries
# the game's icon.
#   window_identity.sh GAME
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill "${game_pid:-}" "${x_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
source "$(dirname "$0")/own_display.sh"
own_display "$scratch"
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "$game" --data-dir "$scratch/data" 2>"$scratch/errors" &
game_pid=$!
# The window is made first and given its icon a moment later: wait for both.
window= class= icon=
# A loaded machine may take its time: a minute before giving up.
for _ in $(seq 600); do
  kill -0 "$game_pid" 2>/dev/null || { echo "the game ended:"; cat "$scratch/errors"; exit 1; }
  [ -n "$window" ] || window=$(xwininfo -root -tree 2>/dev/null | awk '/"Lomberhal"/ {print $1; exit}')
  if [ -n "$window" ]; then
    class=$(xprop -id "$window" WM_CLASS 2>/dev/null || true)
    icon=$(xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -o "Icon (64 x 64)" || true)
    [ -n "$icon" ] && break
  fi
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "no Lomberhal window appeared; the server's windows:"
  xwininfo -root -tree 2>&1 | head -n 20
  cat "$scratch/errors"
  exit 1
fi
fail=0
grep -q '"nl.lomberhal.Lomberhal"' <<<"$class" || { echo "window class: $class"; fail=1; }
[ -n "$icon" ] || { echo "the window carries no 64 × 64 icon"; fail=1; }
exit $fail
