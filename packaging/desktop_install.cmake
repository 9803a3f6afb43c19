# The layout of a freedesktop.org system: the program with its files in
# lib/zarimbo, a link to it in bin for the command line and the desktop
# entry, and what a software centre or a menu shows of it under share.

set(program_dir ${ZARIMBO_INSTALL_PROGRAM_DIR})
install(TARGETS zarimbo RUNTIME DESTINATION ${program_dir})
install(FILES ${card_faces} ${card_sound} DESTINATION ${program_dir})
install(FILES ${catalogues} DESTINATION ${ZARIMBO_INSTALL_TRANSLATIONS_DIR})

# Made here, installed as a link: relative, so that it holds wherever the
# tree is unpacked.
file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${program_dir}/zarimbo)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin)
file(CREATE_LINK ${link_target} ${CMAKE_CURRENT_BINARY_DIR}/bin/zarimbo SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/bin/zarimbo DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${ZARIMBO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)

configure_file(${ZARIMBO_APP_ID}.metainfo.xml.in ${ZARIMBO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZARIMBO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Icons ----------------------------------------------------------------------

# The build lays the PNG images out as the theme is installed.
get_target_property(icon_pngs icon_pngs ZARIMBO_FILES)
get_target_property(icon_theme icon_pngs ZARIMBO_ICON_THEME_DIR)
set(icon_dir ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
foreach(png IN LISTS icon_pngs)
  file(RELATIVE_PATH installed ${icon_theme} ${png})
  get_filename_component(folder ${installed} DIRECTORY)
  install(FILES ${png} DESTINATION ${icon_dir}/${folder})
endforeach()
install(FILES ${ZARIMBO_APP_ID}.svg DESTINATION ${icon_dir}/scalable/apps)

# Manual page ----------------------------------------------------------------

configure_file(zarimbo.6.in zarimbo.6 @ONLY)
zarimbo_gzip(${CMAKE_CURRENT_BINARY_DIR}/zarimbo.6 ${CMAKE_CURRENT_BINARY_DIR}/zarimbo.6.gz)
add_custom_target(manual_page ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zarimbo.6.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zarimbo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
