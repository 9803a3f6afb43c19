# The libFuzzer targets. run.sh hands this file to the project's configure
# step as CMAKE_PROJECT_Zarimbo_INCLUDE, so the targets join the game's own
# build, compiled by clang with coverage and the sanitizers, without the
# game's build knowing of them. The file is read right after project(),
# before anything the targets use is defined, so they are made at the end.
set(ZARIMBO_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

function(zarimbo_add_fuzz_targets)
  # Click sequences on a real table window, its invariants checked after
  # each.
  add_executable(fuzz_clicks ${ZARIMBO_FUZZ_DIR}/fuzz_clicks.cpp)
  target_link_libraries(fuzz_clicks PRIVATE zarimbo_window zarimbo_faces zarimbo_program_folder)
  add_dependencies(fuzz_clicks card_faces)

  # Any bytes as a card face, read the way the game reads one.
  add_executable(fuzz_card_gif ${ZARIMBO_FUZZ_DIR}/fuzz_card_gif.cpp)
  target_link_libraries(fuzz_card_gif PRIVATE zarimbo_faces)

  foreach(target fuzz_clicks fuzz_card_gif)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    # Beside the card faces, which the game reads from its own folder.
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZARIMBO_PROGRAM_DIR})
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zarimbo_add_fuzz_targets)
