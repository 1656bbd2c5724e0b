# Run by cpack after the install into its staging folder, before packing:
# Debian keeps games in /usr/games, while `cmake --install` keeps bin/ (where
# a prefix of one's own expects programs). Moves the game there in the package.
file(GLOB_RECURSE games LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/lomberhal")
foreach(game ${games})
  get_filename_component(bin ${game} DIRECTORY)
  get_filename_component(prefix ${bin} DIRECTORY)
  file(MAKE_DIRECTORY ${prefix}/games)
  file(RENAME ${game} ${prefix}/games/lomberhal)
  file(GLOB left ${bin}/*)
  if(NOT left)
    file(REMOVE_RECURSE ${bin})
  endif()
endforeach()
