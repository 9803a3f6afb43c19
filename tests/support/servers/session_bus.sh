# shellcheck shell=bash disable=SC2034
# A private D-Bus session bus, what a desktop session gives its programs:
# on a socket in the server's folder, starting nothing by itself, so that a
# daemon the tests need is started (and fails) in plain sight rather than
# behind their back.
source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

# Starts the bus and sets SERVER_ADDRESS to its address (see server.sh); it
# gets DEATH-SIGNAL (TERM unless given) when its owner ends. It is ready once
# it has written its address.
session_bus_start() { # DIR [DEATH-SIGNAL]
  local dir=$1 signal=${2:-TERM}
  server_require dbus-daemon dbus-daemon || return 1
  mkdir -p "$dir"
  cat >"$dir/session-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/session-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  : >"$dir/address"
  server_launch "$signal" "$dir/address" "$dir/session-bus.log" \
    dbus-daemon --config-file="$dir/session-bus.conf" --nofork --print-address=1 || return 1
  server_wait_ready "the D-Bus session bus" "$dir/session-bus.log" grep -q '^unix:' "$dir/address" || return 1
  SERVER_ADDRESS=$(head -n 1 "$dir/address")
}

# Whether the bus has given the name to a client.
session_bus_name_owned() { # BUS-ADDRESS NAME
  dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q 'boolean true'
}
