#!/usr/bin/env bash
# From the player's input to the frame painted in answer, on a private X
# server: New Game (Ctrl+N) and a turn of the stock (a click on the deck),
# in the game and in its floor (floor_window --deal, which shows pictures
# decoded beforehand). The programs take turns, a few rounds each, so that a
# slow spell of the machine falls on both. A sound server plays the game's
# card sound, as on a player's desktop: with none, the sound library tries
# to connect at every cue, beside the window's thread. Prints the medians as
# "name value" lines.
#
#   bench/frames.sh BUILD-FOLDER RUNS
source "$(dirname "$0")/session.sh"

build=$(cd "${1:?the build folder}" && pwd)
runs=${2:?how many inputs of each kind}
BENCH_FIRST_FRAME=$build/bench/first_frame
input_to_frame=$build/bench/input_to_frame
rounds=3
# The deck, from the table's top-left corner.
deck=(43 56)

bench_start_display
sound=no
bench_start_sound_server && sound=yes

median() { # FILE
  sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Starts a program, waits for its table, and sets BENCH_WINDOW and the
# table's corner inside the window in TABLE_X, TABLE_Y.
start_table() { # TITLE PROGRAM [ARG...]
  local title=$1 WINDOW X Y WIDTH HEIGHT SCREEN
  shift
  bench_start "$@"
  bench_wait_table
  bench_find_table "$title"
  eval "$(xdotool getwindowgeometry --shell "$BENCH_WINDOW")"
  TABLE_X=$((BENCH_TX - X))
  TABLE_Y=$((BENCH_TY - Y))
}

stop() {
  kill -TERM "$BENCH_PID"
  wait "$BENCH_PID" || true
}

# Each round's first input fills the caches; it is left out.
measure() { # FILE INPUT...
  local file=$BENCH_DIR/$1 times
  shift
  times=$("$input_to_frame" "$BENCH_WINDOW" $((per_round + 1)) "$@") ||
    bench_fail "no frame in answer to $*: $(tail -n 3 "$BENCH_DIR/program.log")"
  tail -n +2 <<<"$times" >>"$file"
}

per_round=$(((runs + rounds - 1) / rounds))
for ((round = 0; round < rounds; round++)); do
  start_table '^Zarimbo$' "$build/zarimbo"
  measure new_game key ctrl+n
  measure turn click $((TABLE_X + deck[0])) $((TABLE_Y + deck[1]))
  stop
  start_table '^Floor$' "$build/floor_window" --deal
  measure floor key ctrl+n
  measure turn_floor click $((TABLE_X + deck[0])) $((TABLE_Y + deck[1]))
  stop
done

echo "frames_runs $((per_round * rounds))"
echo "frames_new_game_ms $(median "$BENCH_DIR/new_game")"
echo "frames_new_game_floor_ms $(median "$BENCH_DIR/floor")"
echo "frames_turn_ms $(median "$BENCH_DIR/turn")"
echo "frames_turn_floor_ms $(median "$BENCH_DIR/turn_floor")"
echo "frames_sound_server $sound"
