# Install rules and the two Debian packages (make package).
#
#   game:   novagates, novagates-docs, the shipped data, menu entry, icons,
#           metainfo, man pages               -> novagates_<version>_amd64.deb
#   server: novagates-server, its service unit and configuration
#                                             -> novagates-server_<version>_amd64.deb
include(GNUInstallDirs)

set(NOVAGATES_HOMEPAGE "https://novagates.example" CACHE STRING "Home page named by the metainfo and the packages")
set(NOVAGATES_MAINTAINER "Nova Gates developers <developers@novagates.example>" CACHE STRING
    "Maintainer field of the Debian packages")
set(novagates_pkg ${CMAKE_BINARY_DIR}/packaging)
set(novagates_python /usr/bin/python3)

# Icons at the usual hicolor sizes, drawn from the craft's vector art.
add_executable(novagates-icons ${CMAKE_SOURCE_DIR}/src/app/icons/main.cpp)
novagates_use(novagates-icons novagates_scenes novagates_sdl)
set(novagates_icon_sizes 16 22 24 32 48 64 128 256 512)
add_custom_command(
  OUTPUT ${novagates_pkg}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${novagates_pkg}/icons
  COMMAND novagates-icons ${novagates_pkg}/icons ${novagates_icon_sizes}
  COMMAND ${CMAKE_COMMAND} -E touch ${novagates_pkg}/icons.stamp
  DEPENDS novagates-icons
  COMMENT "Drawing the application icons" VERBATIM)

# Screenshots for the metainfo and the README, by the game's own headless mode.
add_custom_command(
  OUTPUT ${novagates_pkg}/screenshots/start.png ${novagates_pkg}/screenshots/hangar.png
         ${novagates_pkg}/screenshots/battle.png
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${novagates_pkg}/screenshot-data
  COMMAND novagates --headless --screenshot ${novagates_pkg}/screenshots/start.png --after 1 --lang en
          --data-dir ${novagates_pkg}/screenshot-data/start
  COMMAND novagates --headless --screenshot ${novagates_pkg}/screenshots/hangar.png --scene battle --after 1 --lang en
          --data-dir ${novagates_pkg}/screenshot-data/hangar
  COMMAND novagates --headless --screenshot ${novagates_pkg}/screenshots/battle.png --battle --after 6 --lang en
          --data-dir ${novagates_pkg}/screenshot-data/battle
  DEPENDS novagates novagates_assets
  COMMENT "Taking the metainfo screenshots" VERBATIM)

# Man pages from each program's --help.
set(novagates_manpages)
function(novagates_manpage program section summary)
  set(page ${novagates_pkg}/man/${program}.${section}.gz)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${novagates_pkg}/man
    COMMAND ${novagates_python} ${CMAKE_SOURCE_DIR}/scripts/manpage.py $<TARGET_FILE:${program}> ${section}
            "${summary}" ${PROJECT_VERSION} ${page}
    DEPENDS ${program} ${CMAKE_SOURCE_DIR}/scripts/manpage.py
    COMMENT "Writing the man page of ${program}" VERBATIM)
  set(novagates_manpages ${novagates_manpages} ${page} PARENT_SCOPE)
endfunction()
novagates_manpage(novagates 6 "portrait space shooter with a hangar and twenty gates")
novagates_manpage(novagates-docs 1 "check, decipher and encipher the Nova Gates documents")

# The Debian changelogs, from CHANGELOG.md.
function(novagates_debian_changelog package)
  add_custom_command(
    OUTPUT ${novagates_pkg}/doc/${package}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${novagates_pkg}/doc/${package}
    COMMAND ${novagates_python} ${CMAKE_SOURCE_DIR}/scripts/debian_changelog.py ${CMAKE_SOURCE_DIR}/CHANGELOG.md
            ${package} "${NOVAGATES_MAINTAINER}" ${novagates_pkg}/doc/${package}/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/scripts/debian_changelog.py
    COMMENT "Writing the Debian changelog of ${package}" VERBATIM)
endfunction()
novagates_debian_changelog(novagates)
novagates_debian_changelog(novagates-server)

configure_file(${CMAKE_SOURCE_DIR}/packaging/novagates.metainfo.xml.in
               ${novagates_pkg}/org.novagates.NovaGates.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright ${novagates_pkg}/copyright @ONLY)

add_custom_target(novagates_package_files ALL
  DEPENDS ${novagates_pkg}/icons.stamp ${novagates_pkg}/screenshots/hangar.png ${novagates_manpages}
          ${novagates_pkg}/doc/novagates/changelog.gz ${novagates_pkg}/doc/novagates-server/changelog.gz)

# --- What an install holds ----------------------------------------------------
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS novagates novagates-docs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
# The drawing and network modules are the game's own, not libraries for others.
install(TARGETS novagates_window novagates_http LIBRARY DESTINATION lib/novagates COMPONENT game)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/novagates COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/novagates.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${novagates_pkg}/org.novagates.NovaGates.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
foreach(size IN LISTS novagates_icon_sizes)
  install(FILES ${novagates_pkg}/icons/${size}x${size}/novagates.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT game)
endforeach()
install(FILES ${novagates_pkg}/screenshots/start.png ${novagates_pkg}/screenshots/hangar.png
              ${novagates_pkg}/screenshots/battle.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/novagates/screenshots COMPONENT game)
install(FILES ${novagates_pkg}/man/novagates.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${novagates_pkg}/man/novagates-docs.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT game)
install(FILES ${novagates_pkg}/copyright ${novagates_pkg}/doc/novagates/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/novagates COMPONENT game)

if(TARGET novagates-server)
  novagates_manpage(novagates-server 1 "leaderboard server of Nova Gates")
  add_custom_target(novagates_server_manpage ALL DEPENDS ${novagates_pkg}/man/novagates-server.1.gz)
  install(TARGETS novagates-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
  install(FILES ${novagates_pkg}/man/novagates-server.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT server)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/server/novagates-server.service
          DESTINATION lib/systemd/system COMPONENT server)
  # The unit names /etc, wherever the program goes; install this component with DESTDIR.
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/server/novagates-server.conf
          DESTINATION /etc/novagates-server COMPONENT server)
  install(FILES ${novagates_pkg}/copyright ${novagates_pkg}/doc/novagates-server/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/novagates-server COMPONENT server)
endif()

# --- Packages -------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME novagates)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${NOVAGATES_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NOVAGATES_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NOVAGATES_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME novagates)
# "games" would want the program in /usr/games; it is in bin/ like every install.
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION misc)
# The Chinese labels need a CJK font; the game finds it by its path.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_COMPONENT_GAME_DESCRIPTION "portrait space shooter with a hangar and twenty gates
Fit a craft with weapons in the hangar (drag them on to buy, move, upgrade
and sell them; buy, wear and level three craft bodies), then fight numbered
gates of enemy waves, or an endless chain of random gates. Simplified
Chinese and English. Includes novagates-docs, the tool that checks,
deciphers and enciphers the game's documents.")

if(TARGET novagates-server)
  list(APPEND CPACK_COMPONENTS_ALL server)
  set(CPACK_DEBIAN_SERVER_PACKAGE_NAME novagates-server)
  set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
  set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser")
  set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
      ${CMAKE_SOURCE_DIR}/packaging/server/conffiles ${CMAKE_SOURCE_DIR}/packaging/server/postinst
      ${CMAKE_SOURCE_DIR}/packaging/server/prerm ${CMAKE_SOURCE_DIR}/packaging/server/postrm)
  set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(CPACK_COMPONENT_SERVER_DESCRIPTION "leaderboard server of Nova Gates
Keeps the players' best Normal and Endless scores and serves the two
rankings to the game over HTTP. Runs as a systemd service under its own
system user, on an embedded SQLite database under /var/lib/novagates-server
or on PostgreSQL for deployments with several server processes.")
endif()

set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
include(CPack)

if(BUILD_TESTING)
  add_test(NAME Packaging.InstallAndPackages
           COMMAND ${novagates_python} ${CMAKE_SOURCE_DIR}/tests/package/check_packages.py
                   ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(Packaging.InstallAndPackages PROPERTIES TIMEOUT 900 ENVIRONMENT NOVAGATES_TEST=1)
endif()
