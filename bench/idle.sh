#!/usr/bin/env bash
# What the waiting game costs: the CPU time and the wake-ups of all its
# threads over 10 s of nobody touching it, after start-up, after a New Game
# and, where a sound server can be had, after a turn of the stock that plays
# the card sound. Prints "name value" lines.
#
#   bench/idle.sh BUILD-FOLDER
source "$(dirname "$0")/session.sh"

build=$(cd "${1:?the build folder}" && pwd)
BENCH_FIRST_FRAME=$build/bench/first_frame
span=10
# What a deal draws first, the apex card, and the deck, from the table's
# top-left corner.
apex=(291 80)
deck=(43 56)

bench_start_display
sound=no
bench_start_sound_server && sound=yes
echo "idle_sound_server $sound"

# Prints the cost of the next $span seconds, from one second on, so that the
# tail of what came before is left out, and which threads woke.
measure() { # NAME
  sleep 1
  bench_thread_costs "$BENCH_PID" >"$BENCH_DIR/before"
  sleep "$span"
  bench_thread_costs "$BENCH_PID" >"$BENCH_DIR/after"
  awk -v name="$1" -v main="$BENCH_PID" '
    NR == FNR { cpu[$1] = $3; switches[$1] = $4; next }
    {
      threads++
      dcpu = $3 - cpu[$1]; dswitches = $4 - switches[$1]
      total_cpu += dcpu; total_switches += dswitches
      if (dswitches > 0) { woke = woke sep ($1 == main ? "main thread" : $2) " " dswitches; sep = ", " }
    }
    END {
      printf "idle_%s_cpu_us %d\n", name, total_cpu / 1000
      printf "idle_%s_wakeups %d\n", name, total_switches
      printf "idle_%s_threads %d\n", name, threads
      printf "idle_%s_woken %s\n", name, woke == "" ? "none" : woke
    }' "$BENCH_DIR/before" "$BENCH_DIR/after"
}

bench_start "$build/zarimbo"
bench_wait_table
measure startup

bench_find_table '^Zarimbo$'
bench_keys ctrl+n
"$BENCH_FIRST_FRAME" wait-not $((BENCH_TX + apex[0])) $((BENCH_TY + apex[1])) "$BENCH_TABLE_GREEN" 30 ||
  bench_fail "Ctrl+N dealt nothing"
measure new_game

if [[ $sound == yes ]]; then
  xdotool mousemove $((BENCH_TX + deck[0])) $((BENCH_TY + deck[1])) click 1
  # The sound library holds the file open until the server has played it
  # out, which into a null sink takes a second or two; the end of the sound
  # is part of the click, not of the wait.
  playing() {
    local fd
    for fd in /proc/"$BENCH_PID"/fd/*; do
      [[ $(readlink "$fd") == */card.wav ]] && return 0
    done
    return 1
  }
  for ((i = 0; i < 500; i++)); do
    playing && break
    sleep 0.02
  done
  playing || bench_fail "the turn played no sound"
  bench_poll 30 eval '! playing' || bench_fail "the card sound never ended"
  measure sound
fi
echo "idle_span_s $span"
