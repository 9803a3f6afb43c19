# Run at install time (cmake -P): installs into the installation's top folder
# every DLL that the given program files import, directly or through another
# DLL, and that lies in one of the given folders: Qt's and the compiler's
# libraries. A DLL found in none of them is Windows' own. (CMake's own
# resolver looks for the names in lower case, which a Linux file system
# does not match.) Windows compares DLL names without regard to case, so this
# does too.
#
#   ZARIMBO_OBJDUMP    mingw-w64's objdump
#   ZARIMBO_STRIP      mingw-w64's strip, for an installation that strips
#   ZARIMBO_PROGRAMS   the program and its plugins
#   ZARIMBO_DLL_FOLDERS where the DLLs to ship are looked for
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

# Every DLL in the folders, by its name in lower case; the first folder that
# holds a name gives it.
foreach(folder IN LISTS ZARIMBO_DLL_FOLDERS)
  file(GLOB dlls "${folder}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" key)
    if(NOT DEFINED dll_${key})
      set(dll_${key} "${dll}")
    endif()
  endforeach()
endforeach()

# The DLL names a program file imports, as objdump reads them.
function(imports file result)
  execute_process(COMMAND "${ZARIMBO_OBJDUMP}" -p "${file}" OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
  list(TRANSFORM lines REPLACE "DLL Name: " "")
  set(${result} ${lines} PARENT_SCOPE)
endfunction()

set(pending ${ZARIMBO_PROGRAMS})
set(shipped)
while(pending)
  list(POP_FRONT pending file)
  imports("${file}" names)
  foreach(name IN LISTS names)
    string(TOLOWER "${name}" key)
    if(DEFINED dll_${key} AND NOT "${dll_${key}}" IN_LIST shipped)
      list(APPEND shipped "${dll_${key}}")
      list(APPEND pending "${dll_${key}}")
    endif()
  endforeach()
endwhile()

file(INSTALL ${shipped} DESTINATION "${CMAKE_INSTALL_PREFIX}" FOLLOW_SYMLINK_CHAIN)
# The compiler's libraries come with their debugging information.
if(CMAKE_INSTALL_DO_STRIP)
  foreach(dll IN LISTS shipped)
    get_filename_component(name "${dll}" NAME)
    execute_process(COMMAND "${ZARIMBO_STRIP}" --strip-unneeded "${CMAKE_INSTALL_PREFIX}/${name}"
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
cmake_policy(POP)
