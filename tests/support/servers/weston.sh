# shellcheck shell=bash disable=SC2034
# A private Wayland compositor: weston with its desktop shell, showing its one
# output in a window of the X server that DISPLAY names (its X11 backend,
# drawing with pixman, so that no GPU is needed), with its socket in a
# runtime folder of its own. It reads no configuration but its own, which
# turns off its animations, and never blanks the screen. A window that zooms
# in or fades out would show the tests a table half covered, and take no
# clicks while it zooms. Its debug protocol is on: through weston-debug its scene graph
# tells the tests each window's title, owner and place, as xdotool does on X.
# On SIGTERM it removes its socket, and its own clients end with it.
source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

# The output, smaller than the X screen around it so that the pointer can
# leave it and come back in.
WESTON_OUTPUT_WIDTH=1024
WESTON_OUTPUT_HEIGHT=600
WESTON_SOCKET=wayland-private


# Starts the compositor and exports WAYLAND_DISPLAY, the socket's full path
# (see server.sh). The X server must be up.
weston_start() { # DIR
  local dir=$1
  server_require weston weston || return 1
  server_require weston-debug weston || return 1
  server_require wayland-info wayland-utils || return 1
  if [[ -z ${DISPLAY:-} ]]; then
    SERVER_PROBLEM="weston's X11 backend needs an X server, and DISPLAY is not set"
    return 1
  fi
  mkdir -p "$dir/home" "$dir/runtime"
  chmod 700 "$dir/runtime"
  printf '%s\n' "[shell]" "animation=none" "close-animation=none" "startup-animation=none" \
    "focus-animation=none" >"$dir/weston.ini"
  server_launch TERM "$dir/weston.out" "$dir/weston.log" \
    env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" \
    weston --backend=x11-backend.so --use-pixman --config="$dir/weston.ini" --idle-time=0 --debug \
    --width="$WESTON_OUTPUT_WIDTH" --height="$WESTON_OUTPUT_HEIGHT" --socket="$WESTON_SOCKET" || return 1
  SERVER_ADDRESS=$dir/runtime/$WESTON_SOCKET
  server_wait_ready weston "$dir/weston.log" wayland_shell_ready "$SERVER_ADDRESS" || return 1
  export WAYLAND_DISPLAY=$SERVER_ADDRESS
}
