#!/usr/bin/env bash
# Formats the project's C++ sources with clang-format and the style in
# .clang-format:
#   scripts/format.sh           rewrites every file that is not formatted yet
#   scripts/format.sh --check   only names them, and fails if there are any
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The sources: those git knows of in a clone, every one below the source
# folders in an unpacked tree.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h' '*.h.in'
  else
    find artwork bench game sound tests window -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' \) -print0
  fi
}

case ${1:-} in
  --check)
    # clang-format names each file it would change, at every place in it.
    unformatted=$(sources | xargs -0 -P "$(nproc)" -n 16 clang-format --style=file --dry-run -Werror 2>&1 |
      sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u || true)
    if [[ -n $unformatted ]]; then
      echo "Not formatted (make format rewrites them):" >&2
      sed 's/^/  /' <<<"$unformatted" >&2
      exit 1
    fi
    ;;
  "") sources | xargs -0 clang-format --style=file -i ;;
  *)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
