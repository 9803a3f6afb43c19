#!/usr/bin/env bash
# Builds the game and its benchmarks in Release, runs every benchmark and
# writes the figures to bench/RESULTS.md. Each figure is set beside its floor
# or its budget from the same run: absolute times drift on a shared machine,
# their ratios much less.
#
#   bench/run.sh            (or: make bench)
#
# ZARIMBO_BENCH_BUILD names the build folder (build-bench), JOBS the jobs
# that build it (as many as there are cores),
# ZARIMBO_BENCH_RUNS the start-ups of each program (20), and
# ZARIMBO_BENCH_FRAME_RUNS the inputs timed to their frames (21).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${ZARIMBO_BENCH_BUILD:-$root/build-bench}
runs=${ZARIMBO_BENCH_RUNS:-20}
frame_runs=${ZARIMBO_BENCH_FRAME_RUNS:-21}
results=$here/RESULTS.md
# Google Benchmark: repetitions in random order, so that a slow spell of the
# machine falls on the figure and on its floor alike.
gbench_flags=(--benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
  --benchmark_report_aggregates_only=true --benchmark_format=csv --benchmark_min_time=0.3)

for tool in cmake Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is missing; make deps installs it" >&2; exit 1; }
done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZARIMBO_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target zarimbo floor_window first_frame input_to_frame bench_new_game bench_clicks \
  memory_new_games >/dev/null

figures=$(mktemp)
trap 'rm -f "$figures" "$figures.results"' EXIT
load() { cut -d' ' -f1-3 /proc/loadavg; }
# The processors' time counters: all of it, and the share a hypervisor gave
# to other machines (steal).
cpu_times() { awk '$1 == "cpu" { print $2 + $3 + $4 + $5 + $6 + $7 + $8 + $9, $9 }' /proc/stat; }
read -r total_start steal_start <<<"$(cpu_times)"
{
  echo "machine_cores $(nproc)"
  echo "machine_cpu $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
  echo "machine_kernel $(uname -r)"
  echo "machine_qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo unknown)"
  echo "machine_load_start $(load)"
} >>"$figures"

# Google Benchmark's medians as "Name_real_us value" (wall clock) and
# "Name_cpu_us value" (all the threads of the process).
gbench() { # PROGRAM
  "$build/$1" "${gbench_flags[@]}" 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ { name = $1; gsub(/"/, "", name); sub(/^BM_/, "", name); sub(/(\/process_time)?_median$/, "", name)
      print name "_real_us", $3; print name "_cpu_us", $4 }'
}

echo "bench: start-up, $runs runs of each program" >&2
"$here/startup.sh" "$build" "$runs" >>"$figures"
echo "bench: input to frame" >&2
"$here/frames.sh" "$build" "$frame_runs" >>"$figures"
echo "bench: New Game" >&2
gbench bench_new_game >>"$figures"
echo "bench: clicks" >&2
gbench bench_clicks >>"$figures"
echo "bench: idle" >&2
"$here/idle.sh" "$build" >>"$figures"
echo "bench: memory" >&2
"$here/memory.sh" "$build" >>"$figures"

read -r total_end steal_end <<<"$(cpu_times)"
echo "machine_load_end $(load)" >>"$figures"
echo "machine_steal_percent $(((steal_end - steal_start) * 100 / (total_end - total_start)))" >>"$figures"
"$here/write_results.sh" "$figures" "$results" >"$figures.results"
mv "$figures.results" "$results"
echo "bench: wrote $results" >&2
