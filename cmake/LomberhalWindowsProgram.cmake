# The game as a Windows program: a window program (no console beside it),
# with the icon the Linux install draws, version information from the
# project's version and a manifest that declares per-monitor DPI awareness.
#   lomberhal_windows_program(TARGET)
# LOMBERHAL_WINDOWS_ICON names the .ico made from the drawn icons (the
# Windows build cannot run the native icon drawer itself).
enable_language(RC)  # the resource script; in file scope, as CMake wants it
set(LOMBERHAL_WINDOWS_ICON "" CACHE FILEPATH "the game's icon as a Windows .ico")

function(lomberhal_windows_program target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  set(LOMBERHAL_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  set(LOMBERHAL_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  if(LOMBERHAL_WINDOWS_ICON)
    set(LOMBERHAL_ICON_LINE "1 ICON \"${LOMBERHAL_WINDOWS_ICON}\"")
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS
                 ${LOMBERHAL_WINDOWS_ICON})
  else()
    message(WARNING "LOMBERHAL_WINDOWS_ICON is not set: ${target}.exe has no icon")
    set(LOMBERHAL_ICON_LINE "")
  endif()
  configure_file(${LOMBERHAL_ROOT}/packaging/windows/lomberhal.manifest.in ${LOMBERHAL_MANIFEST} @ONLY)
  configure_file(${LOMBERHAL_ROOT}/packaging/windows/lomberhal.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${LOMBERHAL_MANIFEST})
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
