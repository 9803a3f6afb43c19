#!/usr/bin/env bash
# Every C++ source is formatted as `make format` formats it.
set -euo pipefail
here=$(dirname "$0")
source "$here/../support/missing_part.sh"
require_tools clang-format
"$here/../../scripts/format.sh" --check
