# shellcheck shell=bash disable=SC2034
# A private Wayland compositor as GNOME has it: mutter, nested in a window
# of the X server that DISPLAY names, as a Wayland display server only (no
# XWayland), with its socket in a runtime folder of its own. It needs a
# session bus, which it gets from session_bus.sh, and keeps its settings in
# memory, so that nothing of the person running the tests takes part. mutter
# draws the pointer into its window. On SIGTERM it removes its socket.
source "$(dirname "${BASH_SOURCE[0]}")/session_bus.sh"

# The size of mutter's one output, the window it shows on the X server.
MUTTER_OUTPUT=1024x600
MUTTER_SOCKET=wayland-private


# Starts a session bus and mutter, and exports WAYLAND_DISPLAY, the
# socket's full path (see server.sh). The X server must be up.
mutter_start() { # DIR
  local dir=$1
  server_require mutter mutter || return 1
  server_require wayland-info wayland-utils || return 1
  if [[ -z ${DISPLAY:-} ]]; then
    SERVER_PROBLEM="mutter's nested mode needs an X server, and DISPLAY is not set"
    return 1
  fi
  mkdir -p "$dir/home" "$dir/runtime" "$dir/config"
  chmod 700 "$dir/runtime"
  session_bus_start "$dir/bus" || return 1
  local bus=$SERVER_ADDRESS
  server_launch TERM "$dir/mutter.out" "$dir/mutter.log" \
    env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" \
    XDG_CONFIG_HOME="$dir/config" DBUS_SESSION_BUS_ADDRESS="$bus" GSETTINGS_BACKEND=memory \
    MUTTER_DEBUG_DUMMY_MODE_SPECS="$MUTTER_OUTPUT" \
    mutter --nested --wayland --no-x11 --wayland-display="$MUTTER_SOCKET" || return 1
  SERVER_ADDRESS=$dir/runtime/$MUTTER_SOCKET
  server_wait_ready mutter "$dir/mutter.log" wayland_shell_ready "$SERVER_ADDRESS" || return 1
  export WAYLAND_DISPLAY=$SERVER_ADDRESS
}
