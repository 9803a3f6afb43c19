# shellcheck shell=bash
# Sourced by the end-to-end tests after session.sh: what a desktop session
# gives assistive technology, on private sockets of the test's own. A D-Bus
# session bus, AT-SPI's bus launcher on it with the accessibility bus it
# starts, and AT-SPI's registry on that bus. The game's accessibility bridge
# and an AT-SPI client find each other through them. Everything started here
# is stopped when the test script ends, however it ends.

# Debian's at-spi2-core keeps its daemons here.
E2E_AT_SPI_LAUNCHER=/usr/libexec/at-spi-bus-launcher
E2E_AT_SPI_REGISTRY=/usr/libexec/at-spi2-registryd
# The AT-SPI client's Python: Debian's own, which holds python3-pyatspi,
# whatever python3 comes first on the PATH.
E2E_PYTHON=/usr/bin/python3

# A part that cannot start here: skipped, except on CI, where every part
# must run.
e2e_unavailable() {
  [[ ${CI:-} != true ]] || e2e_fail "$* (on CI nothing may be skipped)"
  e2e_skip "$*"
}

# Starts a daemon in the background with its output in $E2E_DIR/NAME.log and
# records its pid under NAME, for the stop at the end and for the guard.
e2e_start_daemon() { # NAME COMMAND...
  local name=$1
  shift
  "$@" </dev/null >"$E2E_DIR/$name.log" 2>&1 &
  echo "$!" >"$E2E_DIR/pids/$name"
}

e2e_daemon_log() { tail -n 3 "$E2E_DIR/$1.log" 2>/dev/null; }

# Whether a bus has given the name to a client.
e2e_name_owned() { # BUS-ADDRESS NAME
  dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q 'boolean true'
}

# The accessibility bus's address, once the launcher gives it out.
e2e_accessibility_address() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    2>/dev/null | grep -o 'unix:[^ ]*'
}

# Sets DBUS_SESSION_BUS_ADDRESS for what starts after it, the game and the
# client among them, and E2E_A11Y_BUS to the accessibility bus.
e2e_start_accessibility_bus() {
  trap e2e_stop_accessibility_bus EXIT
  local tool
  for tool in dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || e2e_unavailable "$tool is not installed"
  done
  [[ -x $E2E_AT_SPI_LAUNCHER && -x $E2E_AT_SPI_REGISTRY ]] || e2e_unavailable "at-spi2-core is not installed"
  "$E2E_PYTHON" -c 'import pyatspi' 2>/dev/null || e2e_unavailable "python3-pyatspi is not installed"

  # A session bus that starts nothing by itself: each daemon is started
  # here, and a daemon that fails shows as a failure, not as one the bus
  # started behind the test's back.
  cat >"$E2E_DIR/session-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$E2E_DIR/session-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  local address=$E2E_DIR/session-bus.address
  : >"$address"
  e2e_start_daemon session-bus dbus-daemon --config-file="$E2E_DIR/session-bus.conf" --nofork \
    --print-address=3 3>"$address"
  e2e_poll 30 grep -q '^unix:' "$address" ||
    e2e_unavailable "the D-Bus session bus did not start: $(e2e_daemon_log session-bus)"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
  export DBUS_SESSION_BUS_ADDRESS

  e2e_start_daemon at-spi-launcher "$E2E_AT_SPI_LAUNCHER" --launch-immediately
  e2e_poll 30 e2e_accessibility_address >/dev/null ||
    e2e_unavailable "AT-SPI's bus launcher gave no accessibility bus: $(e2e_daemon_log at-spi-launcher)"
  E2E_A11Y_BUS=$(e2e_accessibility_address)
  # The launcher's own bus, for the guard, which may have to stop it alone.
  ps -o pid= --ppid "$(<"$E2E_DIR/pids/at-spi-launcher")" | head -n 1 | tr -d ' ' >"$E2E_DIR/pids/at-spi-bus"

  e2e_start_daemon at-spi-registry "$E2E_AT_SPI_REGISTRY"
  e2e_poll 30 e2e_name_owned "$E2E_A11Y_BUS" org.a11y.atspi.Registry ||
    e2e_unavailable "AT-SPI's registry did not start: $(e2e_daemon_log at-spi-registry)"
  e2e_guard_daemons
}

E2E_DAEMONS=(at-spi-registry at-spi-launcher at-spi-bus session-bus)
E2E_DAEMON_GUARD_PID=

# A test killed outright (SIGKILL, as by a test runner's time limit) runs no
# trap; this guard then stops the daemons. The launcher's bus needs it most:
# it outlives a launcher that is killed so.
e2e_guard_daemons() {
  local pids=() name
  for name in "${E2E_DAEMONS[@]}"; do pids+=("$(<"$E2E_DIR/pids/$name")"); done
  (
    set +e
    sleeper=
    trap 'kill "$sleeper"; exit 0' TERM
    while kill -0 $$; do
      sleep 1 &
      sleeper=$!
      wait "$sleeper"
    done
    kill -KILL "${pids[@]}"
  ) >/dev/null 2>&1 &
  E2E_DAEMON_GUARD_PID=$!
}

# Stops the daemons, the clients of a bus before the bus, then hands on to
# the session's own cleanup.
e2e_stop_accessibility_bus() {
  local status=$? name pid
  if [[ -n $E2E_DAEMON_GUARD_PID ]]; then
    kill -TERM "$E2E_DAEMON_GUARD_PID" 2>/dev/null || true
    wait "$E2E_DAEMON_GUARD_PID" 2>/dev/null || true
  fi
  for name in "${E2E_DAEMONS[@]}"; do
    [[ -s $E2E_DIR/pids/$name ]] || continue
    pid=$(<"$E2E_DIR/pids/$name")
    kill -TERM "$pid" 2>/dev/null || true
    # The launcher's bus is the launcher's child, not this shell's, and
    # cannot be waited for here.
    wait "$pid" 2>/dev/null || true
    rm -f "$E2E_DIR/pids/$name"
  done
  # The session's cleanup takes the test's exit status from $?.
  if (exit "$status"); then e2e_cleanup; else e2e_cleanup; fi
}
