# shellcheck shell=bash disable=SC2034
# Sourced by the packaging tests: the checks that they run on the game as
# they installed it, each a script of its own beside this file, and the
# tools those need.
source "$(dirname "${BASH_SOURCE[0]}")/../support/missing_part.sh"

# installed_tree.sh's validators, and the X server and hands of
# play_installed.sh.
PACKAGING_STEP_TOOLS=(desktop-file-validate appstreamcli gzip Xvfb xdotool xprop)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a step. Every tool was there before the test's first check, so a step
# that still cannot run (a server that does not start) fails the test: a
# skip now would hide the checks that have run.
packaging_step() { # SCRIPT ARGS...
  local status=0
  bash "$(dirname "${BASH_SOURCE[0]}")/$1" "${@:2}" || status=$?
  ((status == 0)) || fail "$1 ended with status $status"
}
