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

# The sources keep the style of Debian 12's clang-format; another major
# version formats some lines otherwise, and the check would then name files
# that are formatted. It is said, and the formatter run all the same.
written_for=14
say_version() {
  local version
  version=$(clang-format --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p' || true)
  [[ $version != "$written_for" ]] || return 0
  echo "format.sh: written for clang-format $written_for, but the clang-format on the PATH is" \
    "${version:-of a version it does not name}${version:+.x}: it may format otherwise" >&2
}

case ${1:-} in
  --check)
    say_version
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
  "")
    say_version
    sources | xargs -0 clang-format --style=file -i
    ;;
  *)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
