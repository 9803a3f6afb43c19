# shellcheck shell=bash disable=SC2034
# What the window managers on the private X server that DISPLAY names have
# in common (openbox.sh, fluxbox.sh, icewm.sh): each runs with its own
# settings, as a new user has them, so that window frames, title bar buttons,
# panels and placement are those a player meets, and reads no settings of the
# person running the tests. One is ready once it has taken the display and
# named itself on the root window.
source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

# Whether a window manager has taken the display.
window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts the window manager PROGRAM (of PACKAGE) by COMMAND..., with its
# home and settings in DIR/home, DIR/config and DIR/cache (see server.sh).
window_manager_start() { # DIR PROGRAM PACKAGE COMMAND...
  local dir=$1 program=$2 package=$3
  shift 3
  server_require "$program" "$package" || return 1
  server_require xprop x11-utils || return 1
  mkdir -p "$dir/home" "$dir/config" "$dir/cache"
  server_launch TERM "$dir/$program.log" "$dir/$program.log" \
    env HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" "$@" || return 1
  server_wait_ready "$program" "$dir/$program.log" window_manager_running || return 1
  SERVER_ADDRESS=$DISPLAY
}
