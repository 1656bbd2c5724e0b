#!/usr/bin/env bash
# Runs a Windows program of the cross build under Debian's wine64, the way the
# tests need it: a wine prefix of its own in a scratch folder, made once and
# without any dialog, and no debug chatter. Run as root, it runs the program
# as the unprivileged user "nobody": root passes every folder right, and the
# store's tests take rights away.
#   wine_run.sh PROGRAM.exe [ARGUMENTS...]   (or a program of wine's own, as reg)
set -euo pipefail
wine=${LOMBERHAL_WINE:-/usr/lib/wine/wine64}
as=()
user=$(id -u)
if [ "$user" -eq 0 ]; then
  nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # Only where "nobody" may reach the program and the folder it runs in; a
  # build under root's home stays root's, and the rights tests say they skip.
  if "${nobody[@]}" test -x . -a \( ! -e "$1" -o -x "$1" \) 2>/dev/null; then
    as=("${nobody[@]}")
    user=65534
  else
    echo "wine_run.sh: $1 is out of reach of user nobody; running as root, which passes every folder right" >&2
  fi
fi
scratch=${LOMBERHAL_WINE_SCRATCH:-${TMPDIR:-/tmp}/lomberhal-wine-$user}
if [ ! -d "$scratch" ]; then
  mkdir -p "$scratch"
  [ "$user" = "$(id -u)" ] || chown "$user" "$scratch"
fi
export WINEPREFIX=$scratch/prefix HOME=$scratch WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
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
