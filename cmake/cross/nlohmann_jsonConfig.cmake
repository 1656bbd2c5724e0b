# nlohmann_json for cross builds: the build machine's headers, which serve
# every target, seen through a folder of their own, since the package's own
# configuration would put the whole of /usr/include (the build machine's C
# library) on the target's include path.
if(NOT TARGET nlohmann_json::nlohmann_json)
  set(_lomberhal_json_include ${CMAKE_BINARY_DIR}/cross-include)
  if(NOT EXISTS ${_lomberhal_json_include}/nlohmann)
    file(MAKE_DIRECTORY ${_lomberhal_json_include})
    file(CREATE_LINK /usr/include/nlohmann ${_lomberhal_json_include}/nlohmann SYMBOLIC)
  endif()
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                                ${_lomberhal_json_include})
endif()
set(nlohmann_json_FOUND TRUE)
