# shellcheck shell=bash disable=SC2034
# Sourced by the benchmark scripts that watch the real game, which read the
# variables it sets: a private folder and home, an X server of their own
# and, on request, a sound server of their own, both of the tests' private
# kinds. Everything started here is stopped when the script ends.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/servers/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/servers/pulse.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/x_windows.sh"

# Where the window puts its table on the screen: the game and the floor both
# place their window at 203,135, and below a menu bar of any usual height
# this point lies on the bare table.
BENCH_TABLE_POINT=(503 300)
BENCH_TABLE_GREEN=008000

BENCH_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zarimbo-bench.XXXXXX")
BENCH_PIDS=()

bench_cleanup() {
  local status=$? i
  trap - EXIT INT TERM
  for ((i = ${#BENCH_PIDS[@]} - 1; i >= 0; i--)); do
    kill -TERM "${BENCH_PIDS[i]}" 2>/dev/null || true
    wait "${BENCH_PIDS[i]}" 2>/dev/null || true
  done
  server_stop_all
  rm -rf "$BENCH_DIR"
  exit "$status"
}
trap bench_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

bench_fail() {
  echo "bench: $*" >&2
  exit 1
}

# Runs a command until it succeeds, for at most $1 seconds.
bench_poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# No setting, cache or session service of the person running the benchmarks
# takes part, and the sound library finds no server unless one is started.
mkdir -p "$BENCH_DIR/home/.config/pulse" "$BENCH_DIR/runtime"
chmod 700 "$BENCH_DIR/runtime"
echo "autospawn = no" >"$BENCH_DIR/home/.config/pulse/client.conf"
export HOME=$BENCH_DIR/home XDG_RUNTIME_DIR=$BENCH_DIR/runtime QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XAUTHORITY PULSE_SERVER \
  XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME

bench_start_display() {
  xvfb_start "$BENCH_DIR/xvfb" || bench_fail "$SERVER_PROBLEM"
}

# A sound server that plays into a null sink; says false, and why, when there
# can be none.
bench_start_sound_server() {
  pulse_start "$BENCH_DIR/pulse" bench || {
    echo "bench: no sound server: $SERVER_PROBLEM" >&2
    return 1
  }
}

# Starts a program in the background, its output in the private folder;
# sets BENCH_PID.
bench_start() {
  "$@" </dev/null >>"$BENCH_DIR/program.log" 2>&1 &
  BENCH_PID=$!
  BENCH_PIDS+=("$BENCH_PID")
}

bench_wait_table() {
  "$BENCH_FIRST_FRAME" wait "${BENCH_TABLE_POINT[@]}" "$BENCH_TABLE_GREEN" 30 ||
    bench_fail "no table drawn: $(tail -n 3 "$BENCH_DIR/program.log")"
}

# What the threads of a process have cost so far: "CPU-nanoseconds
# context-switches threads". A context switch is a wake-up: the thread slept,
# or was put off the processor.
bench_cost() { # PID
  bench_thread_costs "$1" | awk '{ cpu += $3; switches += $4 } END { printf "%.0f %d %d\n", cpu, switches, NR }'
}

# The same for each thread, one a line: "id name CPU-nanoseconds
# context-switches".
bench_thread_costs() { # PID
  local task on_cpu _ key value switches
  for task in /proc/"$1"/task/*; do
    read -r on_cpu _ <"$task/schedstat"
    switches=0
    while read -r key value _; do
      [[ $key == voluntary_ctxt_switches: || $key == nonvoluntary_ctxt_switches: ]] &&
        switches=$((switches + value))
    done <"$task/status"
    echo "${task##*/} $(<"$task/comm") $on_cpu $switches"
  done
}

# Waits until a process has used no CPU for half a second.
bench_wait_idle() { # PID
  local before after
  after=$(bench_cost "$1")
  for _ in $(seq 120); do
    before=$after
    sleep 0.5
    after=$(bench_cost "$1")
    [[ ${before%% *} == "${after%% *}" ]] && return 0
  done
  bench_fail "process $1 never came to rest"
}

# A field of /proc/PID/status in KiB, such as VmHWM.
bench_status_kib() { # PID FIELD
  awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"
}

# The table window's id, and its client area's top-left corner on the screen
# in BENCH_TX, BENCH_TY.
bench_find_table() { # TITLE
  BENCH_WINDOW=$(x_wait_window "$1" 30) || bench_fail "no window named $1"
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$BENCH_WINDOW")"
  BENCH_TX=$X
  BENCH_TY=$((Y + HEIGHT - 300))
}

# Keys to the table window, which first gets the input focus: with no window
# manager nothing else gives it.
bench_keys() { # KEY-ARGS...
  timeout 120 xdotool windowfocus --sync "$BENCH_WINDOW" key --clearmodifiers "$@" ||
    bench_fail "could not type $* into the window"
}
