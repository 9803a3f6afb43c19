# Run by cpack on the tree it is about to pack: Debian keeps the commands of
# games in /usr/games, by its policy, and that is on every user's PATH, so
# the link moves there from usr/bin. Its relative target still holds, since
# usr/games sits beside usr/bin.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(RENAME ${usr}/bin ${usr}/games)
