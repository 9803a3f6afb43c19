# On Windows the game is one folder: Zarimbo.exe with its card faces, its
# sound and its catalogues beside it, the Qt plugins it loads, and every DLL
# that these import and Windows itself does not have. `cpack` zips that
# folder; scripts/build-windows.sh also makes an installer of it.

install(TARGETS zarimbo RUNTIME DESTINATION .)
install(FILES ${card_faces} ${card_sound} DESTINATION .)
install(FILES ${catalogues} DESTINATION ${ZARIMBO_TRANSLATIONS_FOLDER})

# Qt's own catalogues, for the texts of its message box, lie with the
# game's; they are the same on every system, so this machine's Qt gives them.
foreach(language IN LISTS ZARIMBO_LANGUAGES)
  find_file(qt_catalogue_${language} qtbase_${language}.qm
    PATHS ${QT_HOST_PATH}/share/qt6/translations ${QT_HOST_PATH}/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  install(FILES ${qt_catalogue_${language}} DESTINATION ${ZARIMBO_TRANSLATIONS_FOLDER})
endforeach()

# The plugins the game loads, each in the folder Qt looks for its kind in:
# the window system, the native look of the menus and the message box, and
# the reader of the icon (ICO). The card pictures are read by the game
# itself, with giflib linked in.
set(qt_plugins
  platforms Qt6::QWindowsIntegrationPlugin
  styles Qt6::QWindowsVistaStylePlugin
  imageformats Qt6::QICOPlugin)
set(plugin_files)
while(qt_plugins)
  list(POP_FRONT qt_plugins folder plugin)
  install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
  list(APPEND plugin_files "$<TARGET_FILE:${plugin}>")
endwhile()

# The DLLs to ship are read from what the program and its plugins import.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-search-dirs
  OUTPUT_VARIABLE search_dirs COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "libraries: =([^\n]*)" _ "${search_dirs}")
string(REPLACE ":" ";" compiler_dll_folders "${CMAKE_MATCH_1}")
install(CODE "
  set(ZARIMBO_OBJDUMP \"${CMAKE_OBJDUMP}\")
  set(ZARIMBO_STRIP \"${CMAKE_STRIP}\")
  set(ZARIMBO_PROGRAMS \"$<TARGET_FILE:zarimbo>;${plugin_files}\")
  set(ZARIMBO_DLL_FOLDERS \"$<TARGET_FILE_DIR:Qt6::Core>;${compiler_dll_folders}\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/windows_dlls.cmake\")
")

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${ZARIMBO_WINDOWS_PACKAGE})

# The installer's script. The game's folder as installed is laid out in
# ZARIMBO_WINDOWS_PACKAGE in the build folder, and what the uninstaller
# removes of it is listed beside it, both by scripts/build-windows.sh.
set(installer ${CMAKE_BINARY_DIR}/${ZARIMBO_WINDOWS_PACKAGE}-setup.exe)
set(stage ${CMAKE_BINARY_DIR}/${ZARIMBO_WINDOWS_PACKAGE})
set(installed_files ${CMAKE_BINARY_DIR}/installed_files.nsh)
configure_file(zarimbo.nsi.in ${CMAKE_BINARY_DIR}/zarimbo.nsi @ONLY)
