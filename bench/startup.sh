#!/usr/bin/env bash
# Start-up: from the start of the program to its first frame of the table on
# the screen, for the game and for the floor program, in turns, on a private
# X server. Prints the medians as "name value" lines.
#
#   bench/startup.sh BUILD-FOLDER RUNS
source "$(dirname "$0")/session.sh"

build=$(cd "${1:?the build folder}" && pwd)
runs=${2:?how many runs of each program}
BENCH_FIRST_FRAME=$build/bench/first_frame
# The first starts fill the caches of the file system and of fontconfig;
# they would favour whichever program came second.
warm_ups=3

bench_start_display

launch() { # PROGRAM
  (cd "$BENCH_DIR" && "$BENCH_FIRST_FRAME" launch "${BENCH_TABLE_POINT[@]}" "$BENCH_TABLE_GREEN" -- "$1" \
    2>>"$BENCH_DIR/program.log") || bench_fail "$1 did not start: $(tail -n 3 "$BENCH_DIR/program.log")"
}

median() { # FILE COLUMN
  sort -n -k "$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for ((i = 0; i < warm_ups + runs; i++)); do
  game=$(launch "$build/zarimbo")
  floor=$(launch "$build/floor_window")
  if ((i >= warm_ups)); then
    echo "$game" >>"$BENCH_DIR/game"
    echo "$floor" >>"$BENCH_DIR/floor"
  fi
done

echo "startup_runs $runs"
echo "startup_game_ms $(median "$BENCH_DIR/game" 1)"
echo "startup_floor_ms $(median "$BENCH_DIR/floor" 1)"
echo "startup_game_cpu_ms $(median "$BENCH_DIR/game" 2)"
echo "startup_floor_cpu_ms $(median "$BENCH_DIR/floor" 2)"
