# Debian source packages for the builds that need a library's own source
# (the Windows libraries, the browser's): fetched through a private apt
# configuration into a cache folder, so that the machine's own apt state stays
# as it is. The source entries are the machine's own binary entries turned
# into deb-src ones (their options, signed-by among them, kept), so the build
# follows whatever mirror the machine uses and this repository names none.
#
#   source scripts/debian_sources.sh
#   dir=$(debian_source CACHE PACKAGE)   # prints the unpacked source folder
#   debian_sdl_libraries CACHE PREFIX TOOLCHAIN WHERE SHARED [CMAKE_OPTIONS...]
#                                        # SDL2, SDL2_image, freetype, SDL2_ttf
#
# CACHE holds apt/ (the private configuration, lists and archives) and src/
# (the unpacked sources); a source already unpacked there is not fetched
# again. LOMBERHAL_APT_ETC (default /etc/apt) is where the machine's entries
# are read.

# Prints the machine's source entries as deb-src entries: one-line "deb"
# lines of sources.list and sources.list.d/*.list as a sources.list, and, for
# each deb822 stanza of sources.list.d/*.sources whose Types name "deb", the
# stanza with Types: deb-src, in deb822 (written into PARTS_DIR/NAME.sources).
debian_source_entries() {  # debian_source_entries LIST_FILE PARTS_DIR
  local list=$1 parts=$2 etc=${LOMBERHAL_APT_ETC:-/etc/apt} f
  : >"$list"
  rm -f "$parts"/*.sources
  for f in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n -E 's/^[[:space:]]*deb([[:space:]]+)/deb-src\1/p' "$f" >>"$list"
  done
  for f in "$etc"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v out="$parts/$(basename "$f")" '
      function flush() {
        if (stanza != "" && binary) printf "%s\n", stanza >> out
        stanza = ""; binary = 0
      }
      /^[[:space:]]*$/ { flush(); next }
      /^[Tt]ypes:/ {
        n = split(substr($0, 7), types, /[[:space:]]+/)
        for (i = 1; i <= n; i++) if (types[i] == "deb") binary = 1
        stanza = stanza "Types: deb-src\n"
        next
      }
      { stanza = stanza $0 "\n" }
      END { flush() }' "$f"
  done
  if [ ! -s "$list" ] && ! ls "$parts"/*.sources >/dev/null 2>&1; then
    echo "debian_sources.sh: no deb entries in $etc/sources.list or $etc/sources.list.d" >&2
    return 1
  fi
}

debian_source() {  # debian_source CACHE PACKAGE -> prints the unpacked folder
  local cache=$1 package=$2 dir apt entries
  apt=$cache/apt
  dir=$(find "$cache/src" -maxdepth 1 -type d -name "$package-[0-9]*" 2>/dev/null | sort | tail -n1)
  if [ -n "$dir" ]; then
    echo "$dir"
    return 0
  fi
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$apt/new-parts" "$cache/src"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "Dir::State::status=/var/lib/dpkg/status")
  # apt downloads as _apt where it can drop to it; a cache in root's home is
  # out of that user's reach.
  [ "$(id -u)" -eq 0 ] && opts+=(-o APT::Sandbox::User=root)
  # The lists are fetched again whenever the machine's entries changed.
  debian_source_entries "$apt/new-sources.list" "$apt/new-parts" || return 1
  entries=$(cat "$apt/new-sources.list" "$apt"/new-parts/*.sources 2>/dev/null | md5sum | cut -c1-32)
  if [ ! -f "$apt/lists/ready" ] || [ "$(cat "$apt/lists/ready")" != "$entries" ]; then
    mv "$apt/new-sources.list" "$apt/sources.list"
    rm -f "$apt"/parts/*.sources
    cp "$apt"/new-parts/*.sources "$apt/parts/" 2>/dev/null || true
    rm -f "$apt/lists/ready"
    apt-get "${opts[@]}" update >&2 || return 1
    echo "$entries" >"$apt/lists/ready"
  fi
  (cd "$cache/src" && apt-get "${opts[@]}" source "$package" >&2) || return 1
  dir=$(find "$cache/src" -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -n1)
  [ -n "$dir" ] || { echo "debian_sources.sh: apt-get source $package unpacked nothing" >&2; return 1; }
  echo "$dir"
}

# One library from its Debian source, built with CMake for another system and
# installed into PREFIX, once: a stamp there names the source and the options.
debian_cmake_library() {  # debian_cmake_library CACHE PREFIX TOOLCHAIN WHERE PACKAGE [CMAKE_OPTIONS...]
  local cache=$1 prefix=$2 toolchain=$3 where=$4 package=$5 src stamp
  shift 5
  src=$(debian_source "$cache" "$package") || return 1
  stamp=$prefix/.built-$(basename "$src")-$(echo "${package_options[*]}" | md5sum | cut -c1-8)
  [ -f "$stamp" ] && return 0
  echo "== $package for $where"
  rm -rf "$cache/build/$package"
  cmake -S "$src" -B "$cache/build/$package" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" "$@" "${package_options[@]}" >/dev/null || return 1
  cmake --build "$cache/build/$package" -j "${LOMBERHAL_JOBS:-$(nproc)}" >/dev/null || return 1
  cmake --install "$cache/build/$package" >/dev/null || return 1
  touch "$stamp"
}

# The four libraries the game's engine links, for Windows or the browser:
# SHARED (ON or OFF) says DLLs or static libraries; the options after it are
# the system's own and go to every library.
debian_sdl_libraries() {  # debian_sdl_libraries CACHE PREFIX TOOLCHAIN WHERE SHARED [CMAKE_OPTIONS...]
  local cache=$1 prefix=$2 toolchain=$3 where=$4 shared=$5 static=ON
  shift 5
  [ "$shared" = ON ] && static=OFF
  local package_options
  package_options=(-DSDL_SHARED="$shared" -DSDL_STATIC="$static" -DSDL_TEST=OFF)
  debian_cmake_library "$cache" "$prefix" "$toolchain" "$where" libsdl2 -DBUILD_SHARED_LIBS="$shared" "$@" || return 1
  # PNG only, with its own reader (stb_image) and writer (miniz): no libpng.
  package_options=(-DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF
    -DSDL2IMAGE_WEBP=OFF)
  debian_cmake_library "$cache" "$prefix" "$toolchain" "$where" libsdl2-image -DBUILD_SHARED_LIBS="$shared" "$@" ||
    return 1
  package_options=(-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON
    -DFT_DISABLE_BROTLI=ON)
  debian_cmake_library "$cache" "$prefix" "$toolchain" "$where" freetype -DBUILD_SHARED_LIBS="$shared" "$@" || return 1
  package_options=(-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF)
  debian_cmake_library "$cache" "$prefix" "$toolchain" "$where" libsdl2-ttf -DBUILD_SHARED_LIBS="$shared" "$@"
}
