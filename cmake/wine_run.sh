#!/usr/bin/env bash
# Runs a Windows program of the cross build under Debian's wine64, the way the
# tests need it: a wine prefix of its own in a scratch folder, made once and
# without any dialog, and no debug chatter. Run as root, the program runs
# without the capabilities that pass over the files' modes: root passes every
# folder right, and the store's tests take rights away. The user stays the
# same, so a build in a folder only its owner can enter (root's home, a
# private temporary folder) stays in reach.
#   wine_run.sh PROGRAM.exe [ARGUMENTS...]   (or a program of wine's own, as reg)
set -euo pipefail
wine=${LOMBERHAL_WINE:-/usr/lib/wine/wine64}
as=()
user=$(id -u)
if [ "$user" -eq 0 ]; then
  as=(setpriv --inh-caps=-all --bounding-set=-all)
fi
scratch=${LOMBERHAL_WINE_SCRATCH:-${TMPDIR:-/tmp}/lomberhal-wine-$user}
# Wine refuses a prefix of another user (one left by an older run as
# "nobody"): the scratch is disposable, so it is made again.
if [ -e "$scratch/prefix" ] && [ "$(stat -c %u "$scratch/prefix")" != "$user" ]; then
  echo "wine_run.sh: $scratch belongs to another user; making it again" >&2
  rm -rf "$scratch"
fi
mkdir -p "$scratch"
# No screen unless a check gives one (LOMBERHAL_WINE_DISPLAY, an Xvfb of its own).
export WINEPREFIX=$scratch/prefix HOME=$scratch WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  DISPLAY=${LOMBERHAL_WINE_DISPLAY:-}
# The first start makes the prefix; parallel tests wait for it instead of
# making it twice.
if [ ! -f "$scratch/ready" ]; then
  (
    flock 9
    if [ ! -f "$scratch/ready" ]; then
      "${as[@]}" "$wine" wineboot --init >/dev/null 2>&1 || true
      "${as[@]}" /usr/lib/wine/wineserver -w || true
      "${as[@]}" touch "$scratch/ready"
    fi
  ) 9>>"$scratch/prefix.lock"
fi
exec "${as[@]}" "$wine" "$@"
