# shellcheck shell=bash disable=SC2034
# A private PipeWire, as today's desktops run it: the PipeWire daemon,
# WirePlumber, which links streams to sinks and picks the default one, and
# pipewire-pulse, which serves the PulseAudio clients (libcanberra, pactl,
# parec) through a socket in the server's folder. WirePlumber ends without a
# session bus, so the three get a D-Bus daemon of their own as well.
#
# The four run as one server, started and stopped together: PipeWire alone
# restarted leaves the others without their link, and WirePlumber alone
# restarted leaves streams unlinked for good. Everything they read and write
# (runtime files and sockets, configuration, state, cache, the bus) is in the
# folder: none of them sees the real session, its bus, its settings or its
# sound devices, so nothing of the test reaches the machine's speakers or the
# user's own sound server.
source "$(dirname "${BASH_SOURCE[0]}")/session_bus.sh"

# Starts the four with a null sink of the name given, made by PipeWire itself
# (a sink loaded through pipewire-pulse, as with pactl load-module, goes when
# pipewire-pulse does), and exports PULSE_SERVER (see server.sh). It is ready
# once pactl names that sink as the default one. SERVER_PID is pipewire-pulse,
# the daemon its clients talk to; WirePlumber's process is in
# DIR/wireplumber.pid, for a test that takes it away.
pipewire_start() { # DIR SINK
  local dir=$1 sink=$2
  server_require pipewire pipewire || return 1
  server_require wireplumber wireplumber || return 1
  server_require pipewire-pulse pipewire-pulse || return 1
  server_require pw-cli pipewire-bin || return 1
  server_require pw-metadata pipewire-bin || return 1
  server_require pactl pulseaudio-utils || return 1
  server_require parec pulseaudio-utils || return 1
  pipewire_write_config "$dir" "$sink"
  # A stopped (SIGSTOP) server takes no SIGTERM; all its files are in the
  # folder, so SIGKILL leaves nothing behind elsewhere.
  session_bus_start "$dir/bus" KILL || return 1
  local bus=$SERVER_ADDRESS
  local daemon_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u PULSE_SERVER -u PIPEWIRE_REMOTE
    -u PIPEWIRE_CONFIG_DIR -u WIREPLUMBER_CONFIG_DIR -u XDG_CONFIG_DIRS
    HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" PIPEWIRE_RUNTIME_DIR="$dir/runtime"
    PULSE_RUNTIME_PATH="$dir/runtime/pulse" XDG_CONFIG_HOME="$dir/config"
    XDG_STATE_HOME="$dir/state" XDG_CACHE_HOME="$dir/cache" XDG_DATA_HOME="$dir/data"
    DBUS_SESSION_BUS_ADDRESS="$bus" DBUS_SYSTEM_BUS_ADDRESS="$bus")

  server_launch KILL "$dir/pipewire.log" "$dir/pipewire.log" "${daemon_env[@]}" pipewire || return 1
  server_wait_ready PipeWire "$dir/pipewire.log" "${daemon_env[@]}" pw-cli info 0 || return 1

  # WirePlumber has taken over once it has made the null sink the default.
  server_launch KILL "$dir/wireplumber.log" "$dir/wireplumber.log" "${daemon_env[@]}" wireplumber || return 1
  echo "$SERVER_PID" >"$dir/wireplumber.pid"
  server_wait_ready WirePlumber "$dir/wireplumber.log" \
    pipewire_metadata_names "$sink" "${daemon_env[@]}" pw-metadata 0 default.audio.sink || return 1

  server_launch KILL "$dir/pipewire-pulse.log" "$dir/pipewire-pulse.log" "${daemon_env[@]}" pipewire-pulse ||
    return 1
  SERVER_ADDRESS=unix:$dir/runtime/pulse/native
  server_wait_ready pipewire-pulse "$dir/pipewire-pulse.log" \
    pipewire_default_sink_is "$sink" env PULSE_SERVER="$SERVER_ADDRESS" || return 1
  export PULSE_SERVER=$SERVER_ADDRESS
}

# The folders and the drop-ins that give PipeWire the null sink and keep
# WirePlumber away from every device of the machine.
pipewire_write_config() { # DIR SINK
  local dir=$1 sink=$2
  mkdir -p "$dir/home" "$dir/runtime" "$dir/state" "$dir/cache" "$dir/data" \
    "$dir/config/pipewire/pipewire.conf.d" "$dir/config/wireplumber/main.lua.d" \
    "$dir/config/wireplumber/bluetooth.lua.d"
  chmod 700 "$dir/runtime"
  cat >"$dir/config/pipewire/pipewire.conf.d/test-null-sink.conf" <<EOF
context.objects = [
  { factory = adapter
    args = {
      factory.name     = support.null-audio-sink
      node.name        = "$sink"
      node.description = "$sink"
      media.class      = Audio/Sink
      audio.position   = [ FL FR ]
    }
  }
]
EOF
  local monitor
  for monitor in alsa v4l2 libcamera; do
    echo "${monitor}_monitor.enabled = false"
  done >"$dir/config/wireplumber/main.lua.d/51-test-no-devices.lua"
  echo "bluez_monitor.enabled = false" >"$dir/config/wireplumber/bluetooth.lua.d/51-test-no-devices.lua"
}

# Whether the command (pw-metadata) names the sink.
pipewire_metadata_names() { # SINK COMMAND...
  local sink=$1
  shift
  "$@" | grep -qF "\"name\":\"$sink\""
}

# Whether pactl, run with the environment given, names the sink as the
# default one.
pipewire_default_sink_is() { # SINK ENV-COMMAND...
  local sink=$1
  shift
  [[ $("$@" pactl get-default-sink) == "$sink" ]]
}
