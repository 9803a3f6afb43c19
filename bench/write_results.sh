#!/usr/bin/env bash
# Writes RESULTS.md, on standard output, from the "name value" lines that
# the benchmarks printed: each figure beside its floor or budget, the ratio,
# and whether the goal is met. The choice of the card reader, measured once
# against a candidate that is no longer built, is carried over as it stands
# from the results before, if they are given.
#
#   bench/write_results.sh FIGURES-FILE [RESULTS-BEFORE]
set -euo pipefail

declare -A f
while read -r name value; do f[$name]=$value; done <"${1:?the figures file}"
before=${2:-}
reader_heading="## Choosing the card reader"

# A click may cost this many times the bare decoding of a face, and this
# much more.
click_most=1.3
click_extra_us=100
# From a click to its frame, at most.
click_frame_most_ms=2
# From Ctrl+N to the dealt pyramid on the screen: at most this many times
# the floor, and within one frame at 60 Hz.
new_game_frame_most=2.5
frame_ms=16.7
# Start-up and New Game's CPU may cost this much more than their floors.
startup_most=1.1
new_game_most=1.2
# Peak memory may lie this much above the floor's.
memory_most_extra_kib=2048
# Waiting costs no timer: beyond a handful of wake-ups in the span there is
# one, and under a millisecond of CPU.
idle_most_wakeups=5
idle_most_cpu_us=1000
# Resident size may move by this many percent between the 10th and the
# 100th game without counting as growth: the allocator's own bookkeeping.
memory_slack_percent=1

calc() { awk "BEGIN { print $* }"; }
ratio() { calc "sprintf(\"%.2f\", $1 / $2)"; }
ms() { calc "sprintf(\"%.1f ms\", $1)"; }
us() { calc "sprintf(\"%.0f µs\", $1)"; }
met() { [[ $(calc "($*) ? 1 : 0") == 1 ]] && echo "met" || echo "**missed**"; }
row() { local IFS='|'; echo "|$*|"; }

startup_ratio=$(ratio "${f[startup_game_ms]}" "${f[startup_floor_ms]}")
new_game_ratio=$(ratio "${f[NewGame_cpu_us]}" "${f[DecodeFacesFloor_cpu_us]}")
new_game_frame_ratio=$(ratio "${f[frames_new_game_ms]}" "${f[frames_new_game_floor_ms]}")
click_budget_us=$(calc "${f[DecodeFaceFloor_cpu_us]} * $click_most + $click_extra_us")

cat <<EOF
# Benchmark results

Written by \`make bench\` (bench/run.sh), which builds in Release and runs
everything again; these figures are from $(date -u '+%Y-%m-%d %H:%M UTC').

Machine: ${f[machine_cores]} cores, ${f[machine_cpu]}, Linux ${f[machine_kernel]}, Qt ${f[machine_qt]};
load average ${f[machine_load_start]} at the start and ${f[machine_load_end]} at the end; the hypervisor
gave ${f[machine_steal_percent]} % of the processors' time to others (steal) during the run.

Times are medians. A ratio compares figures taken side by side in this one
run: start-ups of the game and of its floor alternate, and Google Benchmark
repeats its benchmarks in random order. Start-up is judged on the wall
clock, which is all that a player sees of it. The benchmarks inside one
process are judged on their CPU time, summed over all the threads: on a
shared virtual machine the wall clock also runs while the processor serves
others. Their wall-clock medians are beside them.

## Speed

EOF
row " What " " Zarimbo " " Floor or budget " " Ratio " " Goal " " "
row "---" "---:" "---:" "---:" "---" "---"
row " Start-up: exec to the first frame of the table on the screen, ${f[startup_runs]} runs each " \
  " $(ms "${f[startup_game_ms]}") " " $(ms "${f[startup_floor_ms]}") (floor_window) " " $startup_ratio " \
  " at most ${startup_most}x " " $(met "$startup_ratio <= $startup_most") "
row " ... CPU used by then " " $(ms "${f[startup_game_cpu_ms]}") " " $(ms "${f[startup_floor_cpu_ms]}") " \
  " $(ratio "${f[startup_game_cpu_ms]}" "${f[startup_floor_cpu_ms]}") " " " " "
row " New Game: Ctrl+N to the dealt pyramid on the screen, ${f[frames_runs]} runs " \
  " $(ms "${f[frames_new_game_ms]}") " " $(ms "${f[frames_new_game_floor_ms]}") (floor_window --deal) " \
  " $new_game_frame_ratio " " at most ${new_game_frame_most}x and ${frame_ms} ms " \
  " $(met "$new_game_frame_ratio <= $new_game_frame_most && ${f[frames_new_game_ms]} <= $frame_ms") "
row " New Game: deal, 28 faces read and decoded, CPU " " $(us "${f[NewGame_cpu_us]}") " \
  " $(us "${f[DecodeFacesFloor_cpu_us]}") (28 faces read and decoded by giflib alone) " " $new_game_ratio " \
  " at most ${new_game_most}x " " $(met "$new_game_ratio <= $new_game_most") "
row " ... wall clock " " $(us "${f[NewGame_real_us]}") " " $(us "${f[DecodeFacesFloor_real_us]}") " \
  " $(ratio "${f[NewGame_real_us]}" "${f[DecodeFacesFloor_real_us]}") " " " " "
for click in PairClick TurnClick; do
  case $click in
    PairClick) what="Click that removes a pair, with the repaint, CPU" ;;
    TurnClick) what="Click on the deck (a turn), with the repaint, CPU" ;;
  esac
  row " $what " " $(us "${f[${click}_cpu_us]}") " \
    " $(us "$click_budget_us") (${click_most} x $(us "${f[DecodeFaceFloor_cpu_us]}"), giflib's bare decode of a face, + ${click_extra_us} µs) " \
    " $(ratio "${f[${click}_cpu_us]}" "$click_budget_us") " " within the budget " \
    " $(met "${f[${click}_cpu_us]} <= $click_budget_us") "
  row " ... wall clock " " $(us "${f[${click}_real_us]}") " " " \
    " $(ratio "${f[${click}_real_us]}" "$click_budget_us") " " " " "
done
row " Click on the deck to the turned card on the screen, ${f[frames_runs]} runs " " $(ms "${f[frames_turn_ms]}") " \
  " ${click_frame_most_ms} ms " " $(ratio "${f[frames_turn_ms]}" "$click_frame_most_ms") " " at most ${click_frame_most_ms} ms " \
  " $(met "${f[frames_turn_ms]} <= $click_frame_most_ms") "
row " ... against a bare window that shows a decoded picture " " " " $(ms "${f[frames_turn_floor_ms]}") (floor_window --deal) " \
  " $(ratio "${f[frames_turn_ms]}" "${f[frames_turn_floor_ms]}") " " " " "

cat <<EOF

## Waiting

The real game on a private X server, left alone for ${f[idle_span_s]} s from
one second after each event. Wake-ups are the context switches of all its
threads. A sound server for the card sound: ${f[idle_sound_server]}.

EOF
row " After " " CPU " " Wake-ups " " Threads " " Threads that woke " " Goal " " "
row "---" "---:" "---:" "---:" "---" "---" "---"
for phase in startup new_game sound; do
  [[ -n ${f[idle_${phase}_cpu_us]:-} ]] || continue
  case $phase in
    startup) what="start-up" ;;
    new_game) what="a New Game (Ctrl+N)" ;;
    sound) what="a turn that played the card sound, once it ended" ;;
  esac
  row " $what " " ${f[idle_${phase}_cpu_us]} µs " " ${f[idle_${phase}_wakeups]} " " ${f[idle_${phase}_threads]} " \
    " ${f[idle_${phase}_woken]} " " under ${idle_most_cpu_us} µs, at most $idle_most_wakeups wake-ups " \
    " $(met "${f[idle_${phase}_cpu_us]} < $idle_most_cpu_us && ${f[idle_${phase}_wakeups]} <= $idle_most_wakeups") "
done

growth() { # AFTER-10 AFTER-100
  echo " $(($2 - $1)) KiB: $(met "$2 - $1 <= $1 * $memory_slack_percent / 100") "
}
cat <<EOF

## Memory

Resident sizes in KiB. The goals: a peak once the window is up at most
${memory_most_extra_kib} KiB above the floor's, and no growth from the 10th New Game to the
100th (within ${memory_slack_percent} % for the allocator's bookkeeping).

EOF
row " What " " Zarimbo " " Floor " " Goal "
row "---" "---:" "---:" "---"
row " Peak (VmHWM) once the window is up, on X " " ${f[memory_game_startup_peak_kib]} " \
  " ${f[memory_floor_startup_peak_kib]} " \
  " $((f[memory_game_startup_peak_kib] - f[memory_floor_startup_peak_kib])) KiB above: $(met "${f[memory_game_startup_peak_kib]} - ${f[memory_floor_startup_peak_kib]} <= $memory_most_extra_kib") "
row " Resident after 10 New Games typed as Ctrl+N, on X " " ${f[memory_game_rss_after_10_kib]} " " " " "
row " Resident after 100 New Games, on X " " ${f[memory_game_rss_after_100_kib]} " " " \
  "$(growth "${f[memory_game_rss_after_10_kib]}" "${f[memory_game_rss_after_100_kib]}")"
row " Peak after 100 New Games, on X (their CPU: ${f[memory_game_100_new_games_cpu_ms]} ms) " \
  " ${f[memory_game_peak_after_100_kib]} " " " " "
row " Resident once shown, offscreen (memory_new_games) " " ${f[memory_offscreen_shown_rss_kib]} " " " " "
row " Resident after 10 New Games, offscreen " " ${f[memory_offscreen_rss_after_10_kib]} " " " " "
row " Resident after 100 New Games, offscreen " " ${f[memory_offscreen_rss_after_100_kib]} " " " \
  "$(growth "${f[memory_offscreen_rss_after_10_kib]}" "${f[memory_offscreen_rss_after_100_kib]}")"
row " Peak after 100 New Games, offscreen " " ${f[memory_offscreen_peak_kib]} " " " " "

cat <<EOF

## What is measured against what

- Start-up: bench/first_frame starts the program and asks the X server every
  millisecond for one pixel of the table until it is the table's green. The
  floor, bench/floor_window.cpp, is a bare QMainWindow of the same size and
  place with 30 picture labels (two showing the card back) and a menu bar.
  The first three start-ups of each are left out: they fill the caches.
- New Game on the screen: bench/input_to_frame types Ctrl+N through the X
  server's XTEST extension and takes the time of the last drawing into the
  window that the server reports through its DAMAGE extension before the
  window falls quiet. The floor, floor_window --deal, is the start-up floor
  showing 28 of the 52 faces, decoded when it started, in its picture
  labels, which smooth them to their size. The game and the floor take
  turns, three rounds of each, the first input of a round left out.
- New Game's CPU: Form1::mnuGame_Click on a shown window, offscreen, against
  28 faces read from their files and decoded by giflib into their colour
  indices (DGifSlurp), as the game decodes them, all 52 taken in turn.
- Clicks: offscreen, the handler and then the event loop until the table is
  repainted; the pair is put back and its first card selected outside the
  timing. Their floor is giflib's DGifSlurp of one face from its bytes in
  memory, all 52 taken in turn. The turn on the screen is timed as New Game
  is, with a click of the deck through XTEST; in the floor the click shows
  the next of its decoded faces in the stock place. A sound server for the
  game's card sound: ${f[frames_sound_server]}.
- Waiting and memory: the real game, typed to with xdotool, its threads read
  from /proc; and a window on the offscreen platform dealt 100 times.

EOF
# The section from its heading to the next one.
if [[ -n $before && -f $before ]]; then
  awk -v heading="$reader_heading" '$0 == heading { on = 1; print; next } on && /^## / { exit } on' "$before"
fi
cat <<EOF
## Reproduce

    make bench
EOF
