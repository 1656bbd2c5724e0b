# The game's Windows icon (.ico) from the PNG icons the Linux install draws:
# an icon directory whose entries are the PNG files themselves, as Windows
# reads them since Vista.
#   source scripts/windows_icon.sh; windows_icon OUT.ico ICON.png...
windows_icon() {
  local out=$1 f offset width height
  shift
  le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
  le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
  png_byte() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }
  offset=$((6 + 16 * $#))
  {
    le16 0; le16 1; le16 $#
    for f in "$@"; do
      # IHDR's width and height, big-endian at bytes 16 and 20; 256 is written as 0.
      width=$(($(png_byte "$f" 18) * 256 + $(png_byte "$f" 19)))
      height=$(($(png_byte "$f" 22) * 256 + $(png_byte "$f" 23)))
      if [ "$width" -gt 256 ] || [ "$height" -gt 256 ]; then
        echo "windows_icon: $f is larger than 256 pixels" >&2
        return 1
      fi
      le16 $((width & 255 | (height & 255) << 8))
      le16 0; le16 1; le16 32
      le32 "$(stat -c %s "$f")"; le32 "$offset"
      offset=$((offset + $(stat -c %s "$f")))
    done
    cat "$@"
  } >"$out"
}
