# The browser build with Debian's emscripten: its own toolchain file, the
# libraries built for the page (LOMBERHAL_WEB_PREFIX, see scripts/web.sh)
# and the build machine's header-only libraries (cmake/cross).
#   emcmake is not needed: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten-web.cmake
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH ${LOMBERHAL_WEB_PREFIX})
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/cross CACHE PATH "")
set(glm_DIR ${CMAKE_CURRENT_LIST_DIR}/cross CACHE PATH "")
# emscripten's own sysroot holds a package for its downloadable SDL port,
# which cannot be fetched here; ours comes first.
set(SDL2_DIR ${LOMBERHAL_WEB_PREFIX}/lib/cmake/SDL2 CACHE PATH "")
