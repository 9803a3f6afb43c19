# shellcheck shell=bash disable=SC2034
# A window manager on the private X server that DISPLAY names: openbox with
# its own settings, as a new user has them, so that window frames, title bar
# buttons and placement are those a player meets. It reads no settings of
# the person running the tests. It is ready once it has taken the display
# and named itself on the root window.
source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

# Whether a window manager has taken the display.
openbox_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts openbox with its files in DIR (see server.sh).
openbox_start() { # DIR
  local dir=$1
  server_require openbox openbox || return 1
  server_require xprop x11-utils || return 1
  mkdir -p "$dir/home" "$dir/config" "$dir/cache"
  server_launch TERM "$dir/openbox.log" "$dir/openbox.log" \
    env HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" openbox || return 1
  server_wait_ready openbox "$dir/openbox.log" openbox_running || return 1
  SERVER_ADDRESS=$DISPLAY
}
