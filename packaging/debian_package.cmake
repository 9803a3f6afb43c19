# The Debian package, `cmake --build build --target package`. dpkg-shlibdeps
# works out the libraries the program needs. The sound driver, Qt's
# Wayland plugin and a font of Chinese, Japanese and Korean characters are
# only recommended: without the first the game plays silently, without the
# second it opens on X11 (through XWayland on a Wayland desktop), and without
# the third it speaks those languages in whatever font the desktop has for
# them. Qt's own catalogues are a dependency: without them the game
# would speak the player's language and its standard buttons and menus
# English.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZARIMBO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, qt6-wayland, fonts-noto-cjk")
# A game's command goes into /usr/games instead of /usr/bin.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian_games_folder.cmake)

# What Debian asks of every package beside its own files: the copyright and
# a changelog, compressed.
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/zarimbo)
install(FILES copyright DESTINATION ${doc_dir})
configure_file(changelog.in changelog @ONLY)
zarimbo_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${doc_dir})
