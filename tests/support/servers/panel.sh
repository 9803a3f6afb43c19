# shellcheck shell=bash disable=SC2034
# A desktop panel on the private X server that DISPLAY names: a dock window
# that reserves a strip along an edge of the screen, as a task bar does
# (tests/e2e/panel.cpp, which ZARIMBO_PANEL names). It is ready once the
# window manager has taken it and mapped it.
source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

# Starts a panel along EDGE (top, bottom, left or right) at X Y, W by H
# pixels, with its output in DIR (see server.sh).
panel_start() { # DIR EDGE X Y W H
  local dir=$1
  shift
  mkdir -p "$dir"
  : >"$dir/panel.out"
  server_launch TERM "$dir/panel.out" "$dir/panel.log" "$ZARIMBO_PANEL" "$@" || return 1
  server_wait_ready panel "$dir/panel.log" grep -qx ready "$dir/panel.out" || return 1
  SERVER_ADDRESS=$DISPLAY
}
