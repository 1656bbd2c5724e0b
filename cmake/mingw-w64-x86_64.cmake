# Cross build for 64-bit Windows with Debian's mingw-w64 (the POSIX thread
# flavour, whose C++ library has every thread and file piece of C++20).
# Programs are linked statically, so they run without any DLL beside them;
# tests run under wine through cmake/wine_run.sh.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers of the target only; the Windows libraries built for
# the game (when there are any) are searched as well.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${LOMBERHAL_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Header-only, so the build machine's copies serve every target (cmake/cross).
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/cross CACHE PATH "")
set(glm_DIR ${CMAKE_CURRENT_LIST_DIR}/cross CACHE PATH "")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh)
