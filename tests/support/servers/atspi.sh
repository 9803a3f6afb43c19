# shellcheck shell=bash disable=SC2034
# What assistive technology needs of a desktop session: AT-SPI's bus
# launcher on a session bus (session_bus.sh), the accessibility bus it
# starts, and AT-SPI's registry on that bus. A program's accessibility
# bridge and an AT-SPI client find each other through them.
source "$(dirname "${BASH_SOURCE[0]}")/session_bus.sh"

# Debian's at-spi2-core keeps its daemons here.
ATSPI_LAUNCHER=/usr/libexec/at-spi-bus-launcher
ATSPI_REGISTRY=/usr/libexec/at-spi2-registryd

# The accessibility bus's address, once the launcher gives it out.
atspi_bus_address() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    2>/dev/null | grep -o 'unix:[^ ]*'
}

# Starts a session bus, the launcher and the registry, each waited for by
# its own sign: the bus's address, the launcher's answer with the
# accessibility bus, the registry's name on that bus. Exports
# DBUS_SESSION_BUS_ADDRESS; SERVER_ADDRESS is the accessibility bus.
atspi_start() { # DIR
  local dir=$1
  server_require dbus-send dbus || return 1
  if [[ ! -x $ATSPI_LAUNCHER || ! -x $ATSPI_REGISTRY ]]; then
    SERVER_PROBLEM="AT-SPI's daemons are not installed (package at-spi2-core; make deps installs it)"
    return 1
  fi
  session_bus_start "$dir" || return 1
  export DBUS_SESSION_BUS_ADDRESS=$SERVER_ADDRESS
  # The launcher keeps whether accessibility is on (what a screen reader sets
  # as it starts, and what Qt asks before it opens its bridge) in GSettings;
  # on a bus with no settings daemon only settings held in memory take it.
  server_launch TERM /dev/null "$dir/at-spi-launcher.log" \
    env GSETTINGS_BACKEND=memory "$ATSPI_LAUNCHER" --launch-immediately || return 1
  server_wait_ready "AT-SPI's bus launcher" "$dir/at-spi-launcher.log" atspi_bus_address || return 1
  local bus
  bus=$(atspi_bus_address)
  server_launch TERM /dev/null "$dir/at-spi-registry.log" "$ATSPI_REGISTRY" || return 1
  server_wait_ready "AT-SPI's registry" "$dir/at-spi-registry.log" \
    session_bus_name_owned "$bus" org.a11y.atspi.Registry || return 1
  SERVER_ADDRESS=$bus
}
