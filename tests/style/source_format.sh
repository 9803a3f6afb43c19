#!/usr/bin/env bash
# Every C++ source is formatted as `make format` formats it, and the check
# fails whenever the formatter itself fails, and says so when the formatter
# is of another major version than the one the sources were written for.
set -euo pipefail
here=$(dirname "$0")
source "$here/../support/missing_part.sh"
require_tools clang-format
format=$here/../../scripts/format.sh

# A formatter that cannot run, ahead of the real one on the PATH.
broken=$(mktemp -d)
trap 'rm -rf "$broken"' EXIT
printf '#!/bin/sh\necho "clang-format: cannot run" >&2\nexit 3\n' >"$broken/clang-format"
chmod +x "$broken/clang-format"
if PATH=$broken:$PATH "$format" --check 2>/dev/null; then
  echo "FAIL: the check passed with a formatter that fails" >&2
  exit 1
fi

# Another major version of the formatter, which the check names; it runs
# all the same.
real=$(command -v clang-format)
printf '#!/bin/sh\n[ "$1" = --version ] && { echo "clang-format version 15.0.7"; exit 0; }\nexec "%s" "$@"\n' \
  "$real" >"$broken/clang-format"
said=$(PATH=$broken:$PATH "$format" --check 2>&1) || {
  echo "FAIL: the check failed under another version of the formatter: $said" >&2
  exit 1
}
if [[ $said != *"written for clang-format 14, but the clang-format on the PATH is 15.x"* ]]; then
  echo "FAIL: the check did not name the other version of the formatter: $said" >&2
  exit 1
fi

said=$("$format" --check 2>&1) || {
  echo "$said" >&2
  exit 1
}
if [[ -n $said ]]; then
  echo "FAIL: the check with the formatter the sources were written for said: $said" >&2
  exit 1
fi
