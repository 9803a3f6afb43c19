# shellcheck shell=bash disable=SC2034
# A private PulseAudio daemon: one null sink, whose monitor source hears
# everything played on it, reached through a socket in the server's folder,
# so that nothing needs a sound card or touches anyone else's server. Its
# runtime files, state and cookie stay in that folder as well, and it finds
# no session bus to announce itself on; as root it only warns that it is
# meant for a user. Its clients need pactl and parec, which come with it.
source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

# Starts the daemon with a null sink of the name given as the default sink,
# and exports PULSE_SERVER (see server.sh). It is ready once pactl gets an
# answer through the socket.
pulse_start() { # DIR SINK
  local dir=$1 sink=$2
  server_require pulseaudio pulseaudio || return 1
  server_require pactl pulseaudio-utils || return 1
  server_require parec pulseaudio-utils || return 1
  mkdir -p "$dir/home" "$dir/runtime" "$dir/state"
  chmod 700 "$dir/runtime"
  printf '%s\n' "load-module module-null-sink sink_name=$sink" \
    "load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
    "set-default-sink $sink" >"$dir/start.pa"
  # A stopped (SIGSTOP) daemon takes no SIGTERM; all its files are in the
  # folder, so SIGKILL leaves nothing behind elsewhere.
  server_launch KILL "$dir/log" "$dir/log" \
    env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" \
    PULSE_RUNTIME_PATH="$dir/runtime" PULSE_STATE_PATH="$dir/state" \
    pulseaudio -n --daemonize=no --system=false --use-pid-file=no --exit-idle-time=-1 \
    --disallow-exit=yes --log-target=stderr -F "$dir/start.pa" || return 1
  SERVER_ADDRESS=unix:$dir/native
  server_wait_ready PulseAudio "$dir/log" env PULSE_SERVER="$SERVER_ADDRESS" pactl info || return 1
  export PULSE_SERVER=$SERVER_ADDRESS
}
