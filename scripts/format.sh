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
    find artwork bench faces game program sound tests window -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' \) -print0
  fi
}

case ${1:-} in
  --check)
    # clang-format names each file it would change, and fails on a file it
    # would change or cannot read; any failure of its own fails the check
    # as well, with what it said.
    said=$(mktemp)
    trap 'rm -f "$said"' EXIT
    if ! sources | xargs -0 -P "$(nproc)" -n 16 clang-format --style=file --dry-run -Werror >"$said" 2>&1; then
      unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' "$said" | sort -u)
      if [[ -n $unformatted ]]; then
        echo "Not formatted (make format rewrites them):" >&2
        sed 's/^/  /' <<<"$unformatted" >&2
      else
        echo "clang-format failed:" >&2
        head -n 20 "$said" >&2
      fi
      exit 1
    fi
    ;;
  "") sources | xargs -0 clang-format --style=file -i ;;
  *)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
