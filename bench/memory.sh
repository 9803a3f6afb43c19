#!/usr/bin/env bash
# Memory: the peak resident size (VmHWM) of the game and of the floor program
# once their window is up, and of the game through 100 New Games typed as
# Ctrl+N, with its resident size after the 10th and the 100th; then the same
# counted deal by deal in a window on the offscreen platform. Prints "name
# value" lines, sizes in KiB.
#
#   bench/memory.sh BUILD-FOLDER
source "$(dirname "$0")/session.sh"

build=$(cd "${1:?the build folder}" && pwd)
BENCH_FIRST_FRAME=$build/bench/first_frame

bench_start_display

# Starts a program and waits until its table is up and it has come to rest.
start_at_rest() { # PROGRAM
  bench_start "$1"
  bench_wait_table
  bench_wait_idle "$BENCH_PID"
}

start_at_rest "$build/floor_window"
echo "memory_floor_startup_peak_kib $(bench_status_kib "$BENCH_PID" VmHWM)"
kill -TERM "$BENCH_PID"
wait "$BENCH_PID" || true

start_at_rest "$build/zarimbo"
echo "memory_game_startup_peak_kib $(bench_status_kib "$BENCH_PID" VmHWM)"
bench_find_table '^Zarimbo$'
# Each deal decodes 28 faces, milliseconds of CPU: what the typing cost
# shows that the keys were taken.
cpu_before=$(bench_cost "$BENCH_PID")
new_games() { # COUNT
  bench_keys --repeat "$1" --delay 40 ctrl+n
  bench_wait_idle "$BENCH_PID"
}
new_games 10
echo "memory_game_rss_after_10_kib $(bench_status_kib "$BENCH_PID" VmRSS)"
new_games 90
echo "memory_game_rss_after_100_kib $(bench_status_kib "$BENCH_PID" VmRSS)"
echo "memory_game_peak_after_100_kib $(bench_status_kib "$BENCH_PID" VmHWM)"
cpu_after=$(bench_cost "$BENCH_PID")
echo "memory_game_100_new_games_cpu_ms $(((${cpu_after%% *} - ${cpu_before%% *}) / 1000000))"

"$build/memory_new_games" 2>>"$BENCH_DIR/program.log" | sed 's/^/memory_offscreen_/'
