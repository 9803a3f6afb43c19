# A build for another system cannot run the generators of the card faces and
# the sound, nor Qt's Linguist tools: it takes what they made in the program's
# folder of a native build of the same sources, which lies as its own does.
set(ZARIMBO_NATIVE_BUILD "" CACHE PATH "The native build whose generated program files a cross build takes")
if(NOT IS_DIRECTORY "${ZARIMBO_NATIVE_BUILD}")
  message(FATAL_ERROR "A cross build needs ZARIMBO_NATIVE_BUILD, the folder of a native build of the same sources")
endif()

# Copies the native build's counterparts of the given files of the program's
# folder, as the target NAME, which names them in its property ZARIMBO_FILES.
function(zarimbo_take_program_files name)
  foreach(file IN LISTS ARGN)
    file(RELATIVE_PATH relative ${ZARIMBO_PROGRAM_DIR} ${file})
    add_custom_command(OUTPUT ${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${ZARIMBO_NATIVE_BUILD}/${relative} ${file}
      DEPENDS ${ZARIMBO_NATIVE_BUILD}/${relative}
      VERBATIM)
  endforeach()
  add_custom_target(${name} ALL DEPENDS ${ARGN})
  set_target_properties(${name} PROPERTIES ZARIMBO_FILES "${ARGN}")
endfunction()
