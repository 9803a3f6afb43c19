# On Windows the game is one folder: Zarimbo.exe with its card faces and its
# sound beside it, and the Qt libraries it needs. `cpack` zips that folder.

install(TARGETS zarimbo RUNTIME DESTINATION bin)
install(FILES ${card_faces} ${card_sound} DESTINATION bin)
install(FILES ${ZARIMBO_CATALOGUES} DESTINATION bin/${ZARIMBO_TRANSLATIONS_FOLDER})

# windeployqt comes with every Qt for Windows, in Qt's own bin folder; it
# copies the Qt libraries and plugins (the GIF and ICO readers among them)
# that the game loads. Without it the folder still runs where Qt's bin
# folder is on PATH.
find_program(ZARIMBO_WINDEPLOYQT windeployqt
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${Qt6_DIR}/../../../bin)
if(ZARIMBO_WINDEPLOYQT)
  install(CODE "
    execute_process(
      COMMAND \"${ZARIMBO_WINDEPLOYQT}\" --no-translations
        \"\${CMAKE_INSTALL_PREFIX}/bin/$<TARGET_FILE_NAME:zarimbo>\"
      COMMAND_ERROR_IS_FATAL ANY)")
else()
  message(STATUS "windeployqt not found: the installed game needs Qt's bin folder on PATH")
endif()

set(CPACK_GENERATOR ZIP)
