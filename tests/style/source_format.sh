#!/usr/bin/env bash
# Every C++ source is formatted as `make format` formats it, and the check
# fails whenever the formatter itself fails.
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

"$format" --check
