# The Windows installer and the zip of the Windows folder, made on Debian.
#   source scripts/windows_installer.sh
#   windows_installer FOLDER VERSION ICON OUT_DIR   # -> OUT_DIR/Lomberhal-VERSION-setup.exe
#   windows_zip FOLDER VERSION OUT_DIR              # -> OUT_DIR/Lomberhal-VERSION-windows.zip
# The installer's lists of files to install and to remove are made from the
# folder itself (packaging/windows/lomberhal.nsi includes them).

# Writes the install list (SetOutPath and File lines) and the removal list
# (Delete lines, then the folders deepest first) of FOLDER.
windows_installer_lists() {  # windows_installer_lists FOLDER FILES_OUT REMOVE_OUT
  local folder=$1 files=$2 remove=$3 dir rel file
  : >"$files"
  : >"$remove"
  if grep -q '[^A-Za-z0-9._/ -]' <<<"$(find "$folder" -mindepth 1)"; then
    echo "windows_installer: $folder holds names the installer lists cannot carry" >&2
    return 1
  fi
  while IFS= read -r dir; do
    rel=${dir#"$folder"}
    rel=${rel//\//\\}
    echo "SetOutPath \"\$INSTDIR$rel\"" >>"$files"
    while IFS= read -r file; do
      echo "File \"$file\"" >>"$files"
      echo "Delete \"\$INSTDIR$rel\\$(basename "$file")\"" >>"$remove"
    done < <(find "$dir" -maxdepth 1 -type f | sort)
  done < <(find "$folder" -type d | sort)
  find "$folder" -mindepth 1 -type d | sort -r | while IFS= read -r dir; do
    rel=${dir#"$folder"}
    echo "RMDir \"\$INSTDIR${rel//\//\\}\"" >>"$remove"
  done
}

windows_installer() {
  local folder=$1 version=$2 icon=$3 out=$4 lists
  lists=$out/installer-lists
  mkdir -p "$lists"
  windows_installer_lists "$folder" "$lists/files.nsh" "$lists/remove.nsh" || return 1
  makensis -V2 -DVERSION="$version" -DSIZE_KB="$(du -sk "$folder" | cut -f1)" -DFILES="$lists/files.nsh" -DREMOVE="$lists/remove.nsh" -DICON="$icon" \
    -DOUTFILE="$out/Lomberhal-$version-setup.exe" "$(dirname "${BASH_SOURCE[0]}")/../packaging/windows/lomberhal.nsi"
}

windows_zip() {
  local folder=$1 version=$2 out=$3
  rm -f "$out/Lomberhal-$version-windows.zip"
  (cd "$(dirname "$folder")" && zip -q -r -X "$out/Lomberhal-$version-windows.zip" "$(basename "$folder")")
}
