# The installer's checks under wine, as a player meets the game on a stock
# Windows: a fresh prefix in which wine finds none of the machine's fonts, a
# silent install, the game started from its Start menu entry's target on a
# screen of its own (Xvfb) showing its title with its texts, a season played,
# saved and continued in a second start, and a silent uninstall that removes
# the program and keeps the season. Also the time from start to the first
# title frame, under wine and on Linux in the same run.
#   source scripts/windows_install_checks.sh   (from windows_game.sh, which
#   sets root, out, pixel and wine_run)
#   windows_install_checks SETUP.exe VERSION

install_fail() {
  echo "windows install check: $*" >&2
  exit 1
}

# The whole screen as a PNG.
install_screenshot() {  # install_screenshot OUT.png
  import -display "$LOMBERHAL_WINE_DISPLAY" -window root "png24:$1" 2>/dev/null
}

# Starts a program in the background (its pid in install_program) and waits
# until the screen shows the title as REFERENCE does, apart from at most LIMIT
# pixels (or, with LIMIT "picture", until the title's picture alone is there).
# Sets install_seconds to the time from the start to that frame, left in SHOT.
install_title_frame() {  # install_title_frame REFERENCE LIMIT SHOT COMMAND...
  local reference=$1 limit=$2 shot=$3 start now differing=-1
  shift 3
  "$@" >/dev/null 2>&1 &
  install_program=$!
  start=$(date +%s.%N)
  for _ in $(seq 1 300); do
    if install_screenshot "$shot.new"; then
      if [ "$limit" = picture ]; then
        install_picture_matches "$reference" "$shot.new" && break
      else
        differing=$("$pixel" --differing "$shot.new" "$reference")
        [ "$differing" -le "$limit" ] && break
      fi
    fi
    kill -0 "$install_program" 2>/dev/null || install_fail "$* ended before its title showed"
    sleep 0.05
  done
  now=$(date +%s.%N)
  mv "$shot.new" "$shot"
  if [ "$limit" = picture ]; then
    install_picture_matches "$reference" "$shot" || install_fail "$* showed no title picture"
  elif [ "$differing" -lt 0 ] || [ "$differing" -gt "$limit" ]; then
    install_fail "$* showed no title like Linux's ($differing pixels unlike it)"
  fi
  install_seconds=$(echo "$start $now" | awk '{ printf "%.2f", $2 - $1 }')
}

# The workshop picture of the title (three spots of it, no text there) is
# where REFERENCE shows it.
install_picture_matches() {  # install_picture_matches REFERENCE SHOT
  local spot r g b er eg eb d
  for spot in "900 300" "700 600" "1200 400"; do
    read -r er eg eb < <("$pixel" "$1" $spot)
    read -r r g b < <("$pixel" "$2" $spot)
    for d in $((r - er)) $((g - eg)) $((b - eb)); do
      [ "${d#-}" -le 12 ] || return 1
    done
  done
}

install_stop_wine() {
  kill "$install_program" 2>/dev/null || true
  WINEPREFIX=$LOMBERHAL_WINE_SCRATCH/prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  WINEPREFIX=$LOMBERHAL_WINE_SCRATCH/prefix /usr/lib/wine/wineserver -w 2>/dev/null || true
}

# Ends the program started last, and only that one.
install_stop_program() {
  kill "$install_program" 2>/dev/null || true
  wait "$install_program" 2>/dev/null || true
}

install_median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The garage's working minutes in the season the store keeps.
install_work_minutes() {  # install_work_minutes SEASON_FILE
  grep -o 'WorkMinutes[^0-9-]*[0-9.]*' "$1" | head -n1 | grep -o '[0-9.]*$'
}

windows_install_checks() (
  set -euo pipefail
  setup=$1
  scratch=${TMPDIR:-/tmp}/lomberhal-wine-install-$(id -u)
  rm -rf "$scratch"
  mkdir -p "$scratch/shots"
  shots=$scratch/shots
  export LOMBERHAL_WINE_SCRATCH=$scratch
  # None of the machine's fonts: fontconfig finds none, so wine lists only its own.
  printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$scratch/fonts.conf"
  export FONTCONFIG_FILE=$scratch/fonts.conf
  local_app=$("$wine_run" cmd /c echo %LOCALAPPDATA% | tr -d '\r')
  roaming=$("$wine_run" cmd /c echo %APPDATA% | tr -d '\r')
  if "$wine_run" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v 'DejaVu Sans (TrueType)' \
    >/dev/null 2>&1; then
    install_fail "the fresh prefix lists the machine's DejaVu Sans"
  fi

  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb=$!
  install_program=
  trap 'install_stop_wine; kill $xvfb 2>/dev/null || true' EXIT
  for _ in $(seq 1 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
  done
  [ -s "$scratch/display" ] || install_fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
  export LOMBERHAL_WINE_DISPLAY=:$(cat "$scratch/display")

  echo "-- a silent install, for this user only"
  "$wine_run" "$setup" /S
  WINEPREFIX=$scratch/prefix /usr/lib/wine/wineserver -w
  installed=$("$wine_run" winepath -u "$local_app\\Programs\\Lomberhal" | tr -d '\r')
  installed=${installed%/}
  entry=$("$wine_run" winepath -u "$roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Lomberhal.lnk" | tr -d '\r')
  for file in "$installed/lomberhal.exe" "$installed/uninstall.exe" "$installed/assets/fonts/DejaVuSans.ttf" "$entry"; do
    [ -f "$file" ] || install_fail "the install left no $file"
  done
  target=$(strings -n 8 "$entry" | grep -i -m1 '\\lomberhal\.exe$' || true)
  [ -n "$target" ] || install_fail "the Start menu entry names no lomberhal.exe"
  [ "$("$wine_run" winepath -u "$target" | tr -d '\r')" = "$installed/lomberhal.exe" ] ||
    install_fail "the Start menu entry starts $target, not the installed game"
  echo "installed into $local_app\\Programs\\Lomberhal: $(du -sb "$installed" | cut -f1) bytes;" \
    "the Start menu entry starts $target"

  echo "-- the title, on Linux and from the Start menu entry under wine"
  # Linux's title, once settled, is the picture both are held to.
  linux_data=$scratch/linux-data
  mkdir -p "$linux_data"
  env -u FONTCONFIG_FILE DISPLAY="$LOMBERHAL_WINE_DISPLAY" "$root/build/src/app/lomberhal" --data-dir "$linux_data" >/dev/null 2>&1 &
  install_program=$!
  sleep 5
  install_screenshot "$shots/linux-title.png"
  install_stop_program
  # The Linux build shapes with HarfBuzz, the Windows build does not: under 1%
  # of the pixels (about 0.7%); a title without its texts differs in about 2%.
  limit=10240
  # Wine's server and desktop stay up for the timed starts, as a running
  # Windows' do: a program started while a fresh desktop still sets up its
  # display takes the screen for 1024 x 768 and centres its window there.
  WINEPREFIX=$scratch/prefix /usr/lib/wine/wineserver -p
  "$wine_run" "$target" >/dev/null 2>&1 &
  install_program=$!
  sleep 5
  install_stop_program
  linux_times=()
  wine_times=()
  for run in 1 2 3; do
    install_title_frame "$shots/linux-title.png" "$limit" "$shots/linux-$run.png" \
      env -u FONTCONFIG_FILE DISPLAY="$LOMBERHAL_WINE_DISPLAY" "$root/build/src/app/lomberhal" --data-dir "$linux_data"
    linux_times+=("$install_seconds")
    install_stop_program
    install_title_frame "$shots/linux-title.png" "$limit" "$shots/windows-$run.png" "$wine_run" "$target"
    wine_times+=("$install_seconds")
    install_stop_program
  done
  windows_text=$("$pixel" --differing "$shots/windows-1.png" "$shots/linux-title.png")
  # The same game without the shipped font: the title's picture, no texts,
  # and the log in the data folder says which font is missing.
  cp -r "$installed" "$scratch/without-font"
  rm -r "$scratch/without-font/assets/fonts"
  install_title_frame "$shots/linux-title.png" picture "$shots/without-font.png" \
    "$wine_run" "$scratch/without-font/lomberhal.exe"
  sleep 2
  install_screenshot "$shots/without-font.png"
  install_stop_wine
  without_text=$("$pixel" --differing "$shots/without-font.png" "$shots/linux-title.png")
  drawn=$("$pixel" --differing "$shots/without-font.png" "$shots/windows-1.png")
  log=$("$wine_run" winepath -u "$roaming\\Lomberhal\\Tourbrix Zorvan\\lomberhal.log" | tr -d '\r')
  grep -q '"DejaVu Sans" not found' "$log" || install_fail "the log ($log) says nothing of the missing font"
  echo "title pixels unlike Linux's: $windows_text with the shipped font, $without_text without a font;" \
    "the shipped font's texts: $drawn pixels (of 1024000)"
  [ "$without_text" -gt "$limit" ] && [ "$drawn" -gt "$limit" ] ||
    install_fail "the title without a font is hardly unlike the one with it: its texts are not drawn"
  echo "start to the first title frame: Linux $(printf '%s\n' "${linux_times[@]}" | install_median) s," \
    "wine $(printf '%s\n' "${wine_times[@]}" | install_median) s (medians of 3: Linux ${linux_times[*]}, wine ${wine_times[*]})"
  mkdir -p "$out/shots"
  cp "$shots/windows-1.png" "$out/shots/title-installed-windows.png"
  cp "$shots/linux-title.png" "$out/shots/title-linux.png"
  cp "$shots/without-font.png" "$out/shots/title-windows-without-font.png"

  echo "-- a game that cannot start says why, in a message box and in its log"
  # Wine finds no font at all in this prefix, so the box shows its icon and
  # frame without words (a stock Windows has its own fonts for it).
  install_screenshot "$shots/empty.png"
  : >"$log"
  "$wine_run" "$installed/lomberhal.exe" --scene nergens >/dev/null 2>&1 &
  install_program=$!
  boxed=0
  for _ in $(seq 1 200); do
    if grep -q 'unknown scene "nergens"' "$log" && install_screenshot "$shots/cannot-start.png"; then
      boxed=$("$pixel" --differing "$shots/cannot-start.png" "$shots/empty.png")
      [ "$boxed" -gt 1000 ] && break
    fi
    kill -0 "$install_program" 2>/dev/null || install_fail "the game that cannot start ended without a message box"
    sleep 0.05
  done
  [ "$boxed" -gt 1000 ] || install_fail "the game that cannot start showed no message box ($boxed pixels drawn)"
  kill -0 "$install_program" 2>/dev/null || install_fail "the message box did not wait for its OK"
  install_stop_wine
  echo "the log says: $(tr -d '\r' <"$log")"
  cp "$shots/cannot-start.png" "$out/shots/cannot-start-windows.png"

  echo "-- a season played, saved and continued by the installed game"
  store=$("$wine_run" winepath -u "$local_app\\Lomberhal\\Tourbrix Zorvan" | tr -d '\r')
  store=${store%/}
  printf 'frames 2\nkey return\nwait 0.4\nkey tab\nwait 3\nscreenshot played\n' |
    (cd "$installed" && "$wine_run" ./lomberhal_driver.exe --seed 2026 --out "$shots" -) >"$scratch/played.txt"
  [ -s "$store/seizoen.xml" ] || install_fail "the played season is not in $store"
  played=$(install_work_minutes "$store/seizoen.xml")
  printf 'frames 2\nkey return\nwait 0.4\nscreenshot continued\n' |
    (cd "$installed" && "$wine_run" ./lomberhal_driver.exe --out "$shots" -) >"$scratch/continued.txt"
  continued=$(install_work_minutes "$store/seizoen.xml")
  echo "the garage's clock: $played working minutes after the first start, $continued after the second"
  awk -v a="$played" -v b="$continued" 'BEGIN { exit !(a >= 20 && b >= a) }' ||
    install_fail "the second start did not continue the season ($played, then $continued working minutes)"
  cp "$shots/continued.png" "$out/shots/continued-installed-windows.png"
  season=$(md5sum <"$store/seizoen.xml")

  echo "-- a silent uninstall"
  key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lomberhal'
  quiet=$("$wine_run" reg query "$key" /v QuietUninstallString | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
  uninstaller=${quiet#\"}
  uninstaller=${uninstaller%%\"*}
  [ -n "$uninstaller" ] || install_fail "the install registered no uninstaller"
  estimated=$("$wine_run" reg query "$key" /v EstimatedSize | tr -d '\r' | sed -n 's/.*REG_DWORD *//p')
  [ $((estimated)) -gt 1024 ] || install_fail "the install registered no size ($estimated)"
  "$wine_run" "$uninstaller" /S
  WINEPREFIX=$scratch/prefix /usr/lib/wine/wineserver -w
  [ ! -e "$installed" ] || install_fail "the uninstall left $(find "$installed" | head -n 5 | tr '\n' ' ')"
  [ ! -e "$entry" ] || install_fail "the uninstall left the Start menu entry"
  if "$wine_run" reg query "$key" >/dev/null 2>&1; then install_fail "the uninstall left $key"; fi
  [ "$(md5sum <"$store/seizoen.xml")" = "$season" ] || install_fail "the uninstall changed the season"
  echo "uninstalled: the program folder, the Start menu entry and the registration are gone;" \
    "the season in $local_app\\Lomberhal\\Tourbrix Zorvan is kept"
)
