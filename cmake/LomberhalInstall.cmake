# What a player's machine gets: the game in bin/, its pictures and sounds in
# share/lomberhal/, the desktop entry, the icon in six sizes, the AppStream
# metadata, the manual page and the package's copyright and changelog; the
# headless driver rides along in libexec/lomberhal/ so that an installed game
# can be played by script, and the renderer probe the game starts. `cpack -G DEB` packs the same tree, with the game
# moved to /usr/games as Debian keeps games.
include(GNUInstallDirs)

set(LOMBERHAL_ID nl.lomberhal.Lomberhal)
set(LOMBERHAL_HOMEPAGE "https://lomberhal.nl" CACHE STRING "the game's home page, named in the AppStream metadata")
set(LOMBERHAL_VENDOR "Tourbrix Zorvan")
set(LOMBERHAL_MAINTAINER "Lomberhal <spel@lomberhal.nl>" CACHE STRING
    "who answers for the Debian package: a name and an address in angle brackets")
set(LOMBERHAL_LICENSE "LicenseRef-proprietary" CACHE STRING
    "the game's licence as an SPDX identifier, named in the metadata and the package's copyright file")
set(LOMBERHAL_SCREENSHOT_URL "${LOMBERHAL_HOMEPAGE}/screenshots" CACHE STRING
    "where the README's screenshots (docs/screenshots) are published")

install(TARGETS lomberhal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS lomberhal_driver RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/lomberhal)
# The game asks it, for a moment at start, which renderer suits the machine.
install(TARGETS lomberhal_renderer_probe RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/lomberhal)
install(DIRECTORY ${LOMBERHAL_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lomberhal
        FILES_MATCHING PATTERN "*.png" PATTERN "*.wav")
install(FILES ${LOMBERHAL_ROOT}/packaging/${LOMBERHAL_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LOMBERHAL_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The copyright file and the changelog, where Debian looks for them; the
# changelog is compressed without a time stamp, so that builds compare.
configure_file(${LOMBERHAL_ROOT}/packaging/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${LOMBERHAL_ROOT}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                   COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog VERBATIM)
add_custom_target(lomberhal_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lomberhal)
foreach(size ${LOMBERHAL_ICON_SIZES})
  install(FILES ${LOMBERHAL_ICON_DIR}/${size}/${LOMBERHAL_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The store page shows the README's screenshots, in the README's order, with
# its captions: a screenshot added there reaches the metadata at the next
# configure.
file(READ ${LOMBERHAL_ROOT}/README.md readme)
string(REGEX MATCHALL "!\\[[^]\n]*\\]\\(docs/screenshots/[^)\n]+\\.png\\)" shots "${readme}")
set(LOMBERHAL_METAINFO_SCREENSHOTS "")
set(LOMBERHAL_METAINFO_SHOT_FILES "")
set(kind " type=\"default\"")
foreach(shot ${shots})
  string(REGEX REPLACE "^!\\[([^]]*)\\]\\(docs/screenshots/([^)]+)\\)$" "\\1;\\2" parts "${shot}")
  list(GET parts 0 caption)
  list(GET parts 1 file)
  string(APPEND LOMBERHAL_METAINFO_SCREENSHOTS
         "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
         "      <image>${LOMBERHAL_SCREENSHOT_URL}/${file}</image>\n    </screenshot>\n")
  list(APPEND LOMBERHAL_METAINFO_SHOT_FILES ${file})
  set(kind "")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LOMBERHAL_ROOT}/README.md)
configure_file(${LOMBERHAL_ROOT}/packaging/${LOMBERHAL_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${LOMBERHAL_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${LOMBERHAL_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package: the shared libraries' packages come from dpkg-shlibdeps
# (SDL2, SDL2_ttf, SDL2_image, fontconfig and the C++ runtime); the font the
# desk falls back to is named by hand, since no library links it.
set(CPACK_PACKAGE_NAME lomberhal)
set(CPACK_PACKAGE_VENDOR "${LOMBERHAL_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${LOMBERHAL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LOMBERHAL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Verhuur evenementtechniek aan de Rotterdamse kade (Dutch business simulation)")
# cpack puts the summary above it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lomberhal is a single-player business simulation in Dutch. From a garage on
the Rotterdam quay you run a rental company for event sound, light and stage
gear: deliver productions (load the van, drive, build up, run the show from
the mixer, strike and bring it home) and pickup rentals (the customer
collects at the counter and brings the kit back for inspection). A season
lasts fourteen game days and ends with the festival on the quay.
.
The game is played in a 3D garage with an on-screen phone, by mouse and
keys or by touch; a flat desk board is a second, simpler front-end.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LOMBERHAL_HOMEPAGE}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${LOMBERHAL_ROOT}/cmake/package_games_dir.cmake)
include(CPack)
