# Cross-compiling for 64-bit Windows with Debian's mingw-w64
# (g++-mingw-w64-x86-64 and binutils-mingw-w64-x86-64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(zarimbo_mingw_target x86_64-w64-mingw32)
# The POSIX thread model, as in the MinGW toolchains that Windows developers
# use, so that the standard library's threads are there.
set(CMAKE_C_COMPILER ${zarimbo_mingw_target}-gcc-posix)
set(CMAKE_CXX_COMPILER ${zarimbo_mingw_target}-g++-posix)
set(CMAKE_RC_COMPILER ${zarimbo_mingw_target}-windres)

# Headers and libraries come from the Windows side only; programs that run
# during the build come from this machine.
# ZARIMBO_WINDOWS_LIBRARIES: the folder of the Windows builds of Qt and giflib
# (scripts/windows-libraries.sh), for the game; the build of those libraries
# leaves it unset.
set(CMAKE_FIND_ROOT_PATH /usr/${zarimbo_mingw_target} ${ZARIMBO_WINDOWS_LIBRARIES})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZARIMBO_WINDOWS_LIBRARIES)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
