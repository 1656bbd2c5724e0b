# fmt and fast_float as header-only libraries from the build machine's
# Debian packages (libfmt-dev, libfast-float-dev), for every build: the
# native one and the cross builds, whose compilers must not see the rest of
# the build machine's /usr/include. Each gets a folder of its own in the
# build tree holding only a link to the package's header folder.
include_guard(GLOBAL)

function(lomberhal_header_library target header_folder probe)
  find_path(${target}_ROOT ${header_folder}/${probe} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${target}_ROOT)
    message(FATAL_ERROR "${header_folder}/${probe} not found: run scripts/setup.sh")
  endif()
  set(folder ${CMAKE_BINARY_DIR}/header-libraries/${target})
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${${target}_ROOT}/${header_folder} ${folder}/${header_folder} SYMBOLIC)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${folder})
endfunction()

if(NOT TARGET lomberhal_fmt)
  lomberhal_header_library(lomberhal_fmt fmt format.h)
  target_compile_definitions(lomberhal_fmt INTERFACE FMT_HEADER_ONLY)
  lomberhal_header_library(lomberhal_fast_float fast_float fast_float.h)
endif()
