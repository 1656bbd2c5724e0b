# glm for cross builds: header-only like nlohmann_json, and given the same
# folder of its own for the same reason (see nlohmann_jsonConfig.cmake).
if(NOT TARGET glm::glm)
  set(_lomberhal_glm_include ${CMAKE_BINARY_DIR}/cross-include-glm)
  if(NOT EXISTS ${_lomberhal_glm_include}/glm)
    file(MAKE_DIRECTORY ${_lomberhal_glm_include})
    file(CREATE_LINK /usr/include/glm ${_lomberhal_glm_include}/glm SYMBOLIC)
  endif()
  add_library(glm::glm INTERFACE IMPORTED)
  set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_lomberhal_glm_include})
endif()
set(glm_FOUND TRUE)
