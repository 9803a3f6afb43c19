#!/usr/bin/env bash
# Builds the game for 64-bit Windows in the folder $2, against the Windows
# builds of Qt and giflib (windows-libraries.sh), taking the card faces, the
# sound and the catalogues from the native build in the folder $1, and makes
# of it Zarimbo-<version>-windows-x64.zip and a per-user installer,
# Zarimbo-<version>-windows-x64-setup.exe, in $2.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(dirname "$here")
native=$(cd "${1:?the native build}" && pwd)
build=${2:?the Windows build folder}
jobs=${JOBS:-$(nproc)}

libraries=$("$here/windows-libraries.sh")
# Run by make, which hands down a job server that this build cannot reach.
unset MAKEFLAGS MFLAGS
cmake -S "$source_root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$source_root/cmake/mingw-w64-x86_64.cmake" \
  -DZARIMBO_WINDOWS_LIBRARIES="$libraries" -DQT_HOST_PATH=/usr \
  -DZARIMBO_NATIVE_BUILD="$native" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$build" -j "$jobs"
(cd "$build" && cpack -G ZIP)

# The installer takes the same folder, laid out as the zip holds it, and
# removes on uninstalling exactly what it holds, deepest first.
package=$(sed -n 's/^ZARIMBO_WINDOWS_PACKAGE:INTERNAL=//p' "$build/CMakeCache.txt")
stage=$build/$package
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
(
  cd "$stage"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$build/installed_files.nsh"
makensis -V2 "$build/zarimbo.nsi"
