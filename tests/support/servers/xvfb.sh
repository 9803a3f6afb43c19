# shellcheck shell=bash disable=SC2034
# A private X server: Xvfb on a display number it picks itself, so that
# parallel tests never race for one, and writes to -displayfd once it takes
# connections. Its lock file and socket lie in /tmp, where every X client
# looks; on SIGTERM it removes them, so that is the signal it gets when its
# owner dies.
source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

# One screen, deep enough for the table's colours and large enough for the
# window at its usual size.
XVFB_SCREEN=1024x768x24

# Starts the server and exports DISPLAY (see server.sh).
xvfb_start() { # DIR [SCREEN]
  local dir=$1 screen=${2:-$XVFB_SCREEN}
  server_require Xvfb xvfb || return 1
  mkdir -p "$dir"
  : >"$dir/display"
  server_launch TERM "$dir/display" "$dir/xvfb.log" \
    Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 "$screen" || return 1
  server_wait_ready Xvfb "$dir/xvfb.log" grep -qx '[0-9][0-9]*' "$dir/display" || return 1
  SERVER_ADDRESS=:$(head -n 1 "$dir/display")
  export DISPLAY=$SERVER_ADDRESS
}
