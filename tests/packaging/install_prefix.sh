#!/usr/bin/env bash
# `cmake --install` of the build into a fresh prefix gives a tree the desktop
# takes and a game that plays from it.
set -euo pipefail
source "$(dirname "$0")/steps.sh"
build=${ZARIMBO_BUILD_DIR:?} cmake=${ZARIMBO_CMAKE:?}

require_tools "${PACKAGING_STEP_TOOLS[@]}"

work=$(mktemp -d "${TMPDIR:-/tmp}/zarimbo-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A root with usr in it, as a package would give, so that the whole tree can
# be validated as the system would see it.
timeout 120 "$cmake" --install "$build" --prefix "$work/root/usr" >"$work/install.log" ||
  {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
  }
packaging_step installed_tree.sh "$work/root" bin
ZARIMBO_PROGRAM=$work/root/usr/bin/zarimbo packaging_step play_installed.sh
