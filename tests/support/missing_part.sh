# shellcheck shell=bash
# What a test does when a part it needs cannot run on this machine: a server
# that does not start, a tool or a plugin that is not installed. On a
# developer's machine the test is skipped, with the reason, by ending with
# CTest's skip code; on CI (CI=true or CI=1) the deps script has installed
# every part and each must start, so there the test fails with the reason
# instead.
#
# A test skips only before its first check: once it has checked something, a
# part that then cannot run fails it, since a skip would hide what ran.
#
# Sourced by the shell tests; the C++ tests run it as
#   missing_part.sh REASON
# (missing_part.h), so the one rule serves both.

MISSING_PART_SKIP_CODE=77

# Whether the tests run on CI, where nothing may be skipped: CI services set
# CI to true or to 1.
on_ci() { [[ ${CI:-} == true || ${CI:-} == 1 ]]; }

# Ends the test as skipped, or on CI as failed, saying why.
missing_part() { # REASON...
  if on_ci; then
    echo "FAIL: $*; on CI every part the tests need is installed and must run" >&2
    exit 1
  fi
  echo "SKIP: $*"
  exit "$MISSING_PART_SKIP_CODE"
}

# Ends the test as missing_part does unless every tool is on PATH.
require_tools() { # TOOL...
  local tool
  for tool; do
    command -v "$tool" >/dev/null 2>&1 || missing_part "$tool is not installed (make deps installs it)"
  done
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  missing_part "$@"
fi
