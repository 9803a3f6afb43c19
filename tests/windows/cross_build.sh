#!/usr/bin/env bash
# Compiles every part of the game that needs no Qt for 64-bit Windows with
# mingw-w64, in a build folder of its own that is removed afterwards. Any
# compile error, or any warning, fails.
set -euo pipefail
here=$(dirname "$0")
source "$here/../support/missing_part.sh"
cmake=${ZARIMBO_CMAKE:?} toolchain=${ZARIMBO_MINGW_TOOLCHAIN:?} version=${ZARIMBO_VERSION:?}

for program in ${ZARIMBO_MINGW_PROGRAMS:?}; do
  command -v "$program" >/dev/null ||
    missing_part "$program is not installed (g++-mingw-w64-x86-64, binutils-mingw-w64-x86-64)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zarimbo-windows.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Run by make under make test, which hands down a job server this build
# cannot reach; it keeps to its own few jobs instead.
unset MAKEFLAGS MFLAGS
"$cmake" -S "$here/cross_build" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DZARIMBO_VERSION="$version" >"$work/configure.log" 2>&1 ||
  {
    cat "$work/configure.log" >&2
    echo "FAIL: the Windows cross build did not configure" >&2
    exit 1
  }
"$cmake" --build "$work" -j 4 >"$work/build.log" 2>&1 ||
  {
    cat "$work/build.log" >&2
    echo "FAIL: the Windows cross build did not compile" >&2
    exit 1
  }
# The version information carries the game's version and its file's name,
# in UTF-16 as Windows keeps its strings.
resources=$(find "$work" -name 'zarimbo.rc.res' -o -name 'zarimbo.rc.obj' | head -n 1)
for said in "$version" Zarimbo.exe; do
  utf16=$(printf '%s' "$said" | iconv -t UTF-16LE | od -An -tx1 | tr -d ' \n')
  od -An -tx1 "$resources" | tr -d ' \n' | grep -q "$utf16" ||
    {
      echo "FAIL: the program file's version information does not say $said" >&2
      exit 1
    }
done
echo "Compiled for Windows:"
sed -n 's/.*Building \(CXX\|RC\) object //p' "$work/build.log" | sort
