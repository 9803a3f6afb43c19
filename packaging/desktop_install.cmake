# The layout of a freedesktop.org system: the program with its files in
# lib/zarimbo, a link to it in bin for the command line and the desktop
# entry, and what a software centre or a menu shows of it under share.

set(program_dir lib/zarimbo)
install(TARGETS zarimbo RUNTIME DESTINATION ${program_dir})
install(FILES ${ZARIMBO_CARD_FILES} ${ZARIMBO_SOUND_FILE} DESTINATION ${program_dir})

# Made here, installed as a link: relative, so that it holds wherever the
# tree is unpacked.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin)
file(CREATE_LINK ../${program_dir}/zarimbo ${CMAKE_CURRENT_BINARY_DIR}/bin/zarimbo SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/bin/zarimbo DESTINATION bin)

install(FILES ${ZARIMBO_APP_ID}.desktop DESTINATION share/applications)

configure_file(${ZARIMBO_APP_ID}.metainfo.xml.in ${ZARIMBO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZARIMBO_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# Icons ----------------------------------------------------------------------

add_executable(make_icon_pngs make_icon_pngs.cpp)
target_link_libraries(make_icon_pngs PRIVATE Qt6::Gui)

set(window_icon ${PROJECT_SOURCE_DIR}/assets/zarimbo.ico)
set(icon_theme ${CMAKE_CURRENT_BINARY_DIR}/hicolor)
set(ZARIMBO_ICON_THEME_DIR ${icon_theme} PARENT_SCOPE)
set(icon_requests)
set(icon_pngs)
foreach(size IN ITEMS 16 32)
  set(png ${icon_theme}/${size}x${size}/apps/${ZARIMBO_APP_ID}.png)
  list(APPEND icon_requests ${size}=${png})
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND make_icon_pngs ${window_icon} ${icon_requests}
  DEPENDS make_icon_pngs ${window_icon}
  COMMENT "Writing the icon's images as PNG files"
  VERBATIM)
add_custom_target(icon_pngs ALL DEPENDS ${icon_pngs})
install(FILES ${ZARIMBO_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)

# Manual page ----------------------------------------------------------------

# Compressed without a name or time stamp in it, so that the same sources
# give the same file.
function(zarimbo_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

configure_file(zarimbo.6.in zarimbo.6 @ONLY)
zarimbo_gzip(${CMAKE_CURRENT_BINARY_DIR}/zarimbo.6 ${CMAKE_CURRENT_BINARY_DIR}/zarimbo.6.gz)
add_custom_target(manual_page ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zarimbo.6.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zarimbo.6.gz DESTINATION share/man/man6)
