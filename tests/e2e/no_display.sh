#!/usr/bin/env bash
# When no display opens, the game says so in one line that names each
# platform Qt tried and why it failed, and ends with status 1, without an
# abort's core dump, with a control character in a name it gives escaped.
# When Qt falls back from one platform to one that opens, nothing at all is
# written.
source "$(dirname "$0")/session.sh"

# A display number no X server holds: no lock file, no socket.
absent=987
while [[ -e /tmp/.X$absent-lock || -e /tmp/.X11-unix/X$absent ]]; do
  absent=$((absent + 1))
done
runtime=$E2E_DIR/wayland-runtime
mkdir -m 700 "$runtime"

# Qt's platform plugins, and a copy of the folder without the Wayland ones:
# a machine without qt6-wayland, as the game sees it.
qt_plugins=$(dirname "$(ldd "$ZARIMBO_PROGRAM" | sed -n 's/.*libQt6Core.so.6 => \(.*\) (.*/\1/p')")/qt6/plugins
[[ -d $qt_plugins/platforms ]] || e2e_fail "no Qt platform plugins at $qt_plugins/platforms"
no_wayland=$E2E_DIR/platforms
mkdir "$no_wayland"
for plugin in "$qt_plugins"/platforms/*.so; do
  [[ $(basename "$plugin") == libqwayland* ]] || cp "$plugin" "$no_wayland/"
done

# Runs the game with the environment given (NAME=VALUE words; "-" for none)
# and no display variables of its own. With no_wayland the system's platform
# folder is hidden behind the copy without Wayland, which takes a mount
# namespace of the test's own.
run_game() { # no_wayland|with_wayland SETTINGS...
  local plugins=$1
  shift
  local settings=()
  [[ $* == - ]] || settings=("$@")
  local command=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM
    "${settings[@]}" "$ZARIMBO_PROGRAM")
  if [[ $plugins == no_wayland ]]; then
    command=(unshare --mount -- sh -c 'mount --bind "$0" "$1" && shift && exec "$@"' "$no_wayland" "$qt_plugins/platforms"
      "${command[@]}")
  fi
  e2e_start_program "${command[@]}"
}

hide_wayland_or_skip() {
  (($(id -u) == 0)) || missing_part "hiding Qt's Wayland plugin takes a mount namespace, which needs root"
  require_tools unshare
}

# The game started by run_game must end with status 1 and the one line
# whose end is given, and write nothing to stdout.
expect_report() { # NAME REASONS
  e2e_wait_exit 30
  ((E2E_STATUS == 1)) || e2e_fail "$1: the game ended with status $E2E_STATUS, not 1"
  [[ ! -s $E2E_OUT.stdout ]] || e2e_fail "$1: the game wrote to stdout: $(head -c 300 "$E2E_OUT.stdout")"
  said=$(<"$E2E_OUT.stderr")
  [[ $said == "zarimbo: cannot open a display: $2" ]] || e2e_fail "$1: stderr is not the one line expected: $said"
}

while IFS='|' read -r name plugins settings expected; do
  e2e_note "$name"
  [[ $plugins == with_wayland ]] || hide_wayland_or_skip
  # shellcheck disable=SC2086 # the settings are words
  run_game "$plugins" $settings
  expect_report "$name" "${expected//@RUNTIME@/$runtime}"
done <<EOF_CASES
no display named|with_wayland|-|X11: DISPLAY is not set
an X display nobody holds|with_wayland|DISPLAY=:$absent|X11: cannot connect to the X server at DISPLAY :$absent
Wayland asked for, no runtime folder|with_wayland|QT_QPA_PLATFORM=wayland|Wayland: XDG_RUNTIME_DIR is not set
Wayland asked for, no display named|with_wayland|QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$runtime|Wayland: WAYLAND_DISPLAY is not set, and no compositor at @RUNTIME@/wayland-0 (No such file or directory)
a dead Wayland display|with_wayland|QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-9|Wayland: no compositor at @RUNTIME@/wayland-9 (No such file or directory)
a Wayland session, nothing reachable|with_wayland|XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-9 DISPLAY=:$absent|Wayland: no compositor at @RUNTIME@/wayland-9 (No such file or directory); X11: cannot connect to the X server at DISPLAY :$absent
no Wayland plugin, asked for|no_wayland|QT_QPA_PLATFORM=wayland|Wayland: Qt's Wayland plugin is not installed (package qt6-wayland)
no Wayland plugin, a Wayland session|no_wayland|XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-0|Wayland: Qt's Wayland plugin is not installed (package qt6-wayland); X11: DISPLAY is not set
a platform Qt does not have|with_wayland|QT_QPA_PLATFORM=nosuch|nosuch: no such Qt platform plugin
EOF_CASES

# A folder named with a control character, escaped as the command line
# escapes a refused word, so that the report stays one line.
e2e_note "a runtime folder with a newline in its name"
odd_runtime=$E2E_DIR/wayland$'\n'runtime
mkdir -m 700 "$odd_runtime"
run_game with_wayland QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$odd_runtime" WAYLAND_DISPLAY=wayland-9
expect_report "a runtime folder with a newline in its name" \
  "Wayland: no compositor at $E2E_DIR/wayland\u000aruntime/wayland-9 (No such file or directory)"

# Falling back to X11 that opens: a normal start, with nothing on stderr.
e2e_start_display
while IFS='|' read -r name plugins settings; do
  e2e_note "$name"
  [[ $plugins == with_wayland ]] || hide_wayland_or_skip
  # shellcheck disable=SC2086 # the settings are words
  run_game "$plugins" $settings
  e2e_wait_table
  e2e_probe close "$E2E_MAIN"
  e2e_wait_exit 10
  ((E2E_STATUS == 0)) || e2e_fail "$name: the game ended with status $E2E_STATUS"
  [[ ! -s $E2E_OUT.stderr ]] || e2e_fail "$name: the game wrote to stderr: $(head -c 500 "$E2E_OUT.stderr")"
done <<EOF_CASES
a Wayland session with a dead display, X11 open|with_wayland|XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-9 DISPLAY=$DISPLAY
a Wayland session without the plugin, X11 open|no_wayland|XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-0 DISPLAY=$DISPLAY
a Wayland session without a runtime folder, X11 open|with_wayland|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 DISPLAY=$DISPLAY
EOF_CASES
echo "PASS"
