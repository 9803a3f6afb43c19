#!/usr/bin/env bash
# Builds the libraries that the Windows game links, Qt and giflib, for 64-bit
# Windows with mingw-w64, from Debian's own source packages of the versions
# this machine's Qt and giflib come from. Each is built once per machine into
# a cache outside the clone, keyed by its source version, so that a second run
# costs nothing. Prints the folder that holds both.
#
# The sources come through apt with deb-src lines of their own, in a private
# lists folder: the system's apt set-up is left as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(dirname "$here")
toolchain=$source_root/cmake/mingw-w64-x86_64.cmake
cache=${ZARIMBO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zarimbo}/windows
jobs=${JOBS:-$(nproc)}

# What this script says goes to standard error: its one line of standard
# output is the folder.
say() { echo "windows-libraries: $*" >&2; }

# The source version of the Debian package that a binary package came from.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

qt_version=$(source_version qt6-base-dev)
gif_version=$(source_version libgif-dev)
prefix=$cache/qt6-base-$qt_version+giflib-$gif_version

# The private apt: the system's own archives, as deb-src.
apt_dir=$cache/apt
private_apt() {
  apt-get -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/sources.list.d" \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User=root "$@"
}
prepare_private_apt() {
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : >"$apt_dir/sources.list"
  rm -f "$apt_dir/sources.list.d"/*
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt_dir/sources.list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
  done
  private_apt update -qq >&2
}

# Unpacks the source package NAME=VERSION into the folder given, with
# Debian's patches applied.
unpack_source() {
  local package=$1 folder=$2
  rm -rf "$folder" && mkdir -p "$folder"
  (cd "$folder" && private_apt source -qq "$package" >&2)
}

build_qt() {
  local work=$1
  say "building Qt $qt_version for Windows (once per machine)"
  unpack_source "qt6-base=$qt_version" "$work/qt-source"
  local source host_cmake
  source=$(find "$work/qt-source" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  # This machine's Qt supplies the tools that run during the build (moc,
  # rcc, uic): the folder of its CMake packages.
  host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev-tools qt6-base-dev | grep -m 1 '/Qt6HostInfoConfig.cmake$')")")
  # Only what the game uses: Core, Gui and Widgets, with the Windows platform
  # plugin and the ICO reader; Qt's GIF reader, on by default, comes along
  # and is not shipped, since the game reads its GIFs with giflib. The rest
  # is off, also where the trimmed Debian tarball or the missing Windows SDK
  # parts would fail it: wintab (tablet events), dynamic OpenGL and
  # DirectWrite 3 with Direct2D.
  cmake -S "$source" -B "$work/qt-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_freetype=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF >"$work/qt-configure.log" 2>&1 ||
    {
      tail -n 40 "$work/qt-configure.log" >&2
      say "Qt did not configure; the whole log is $work/qt-configure.log"
      exit 1
    }
  cmake --build "$work/qt-build" -j "$jobs" >"$work/qt-build.log" 2>&1 ||
    {
      tail -n 40 "$work/qt-build.log" >&2
      say "Qt did not build; the whole log is $work/qt-build.log"
      exit 1
    }
  cmake --install "$work/qt-build" >"$work/qt-install.log" 2>&1
}

# giflib's own makefile names the library's sources; only the static library
# is built, so the game carries no giflib DLL.
build_giflib() {
  local work=$1
  say "building giflib $gif_version for Windows"
  unpack_source "giflib=$gif_version" "$work/gif-source"
  local source
  source=$(find "$work/gif-source" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  make -C "$source" -j "$jobs" libgif.a CC=x86_64-w64-mingw32-gcc-posix AR=x86_64-w64-mingw32-ar \
    CFLAGS="-O2 -Wall" >"$work/gif-build.log" 2>&1 ||
    {
      tail -n 40 "$work/gif-build.log" >&2
      say "giflib did not build"
      exit 1
    }
  install -D -m 644 "$source/libgif.a" "$prefix/lib/libgif.a"
  install -D -m 644 "$source/gif_lib.h" "$prefix/include/gif_lib.h"
}

if [ ! -f "$prefix/.complete" ]; then
  # Run by make, which hands down a job server that these builds cannot reach.
  unset MAKEFLAGS MFLAGS
  work=$cache/work
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  prepare_private_apt
  build_qt "$work"
  build_giflib "$work"
  touch "$prefix/.complete"
  rm -rf "$work"
fi
echo "$prefix"
