#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a while.
#   run.sh smoke   20 seconds a target, as part of "make test"
#   run.sh long    10 minutes a target, for "make fuzz"
# FUZZ_SECONDS overrides the time of either; FUZZ_BUILD the build folder
# (build-fuzz). A crash, a leak, a broken invariant or an input that takes
# longer than 10 seconds fails the run; what triggered it is kept in
# <build>/fuzz-artifacts.
set -euo pipefail

mode=${1:-smoke}
case "$mode" in
  smoke) seconds=${FUZZ_SECONDS:-20} ;;
  long) seconds=${FUZZ_SECONDS:-600} ;;
  *) echo "usage: $0 smoke|long" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${FUZZ_BUILD:-$root/build-fuzz}")
targets=(fuzz_clicks fuzz_card_gif)

# Everything is built for coverage and the sanitizers, so the fuzzer sees
# into the game's own code; only the targets link libFuzzer's main.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DCMAKE_PROJECT_Zarimbo_INCLUDE="$root/tests/fuzz/fuzz_targets.cmake" >/dev/null
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)"

# Seeds: the card faces just drawn and the card back for the reader; for the
# clicks, a few games by hand. A click input is four bytes of deck, one that
# may cut the stock short, then actions: 0..28 a card place, 29 the deck,
# 30 a new game.
seed_corpora() {
  mkdir -p "$build/fuzz-corpus/fuzz_card_gif" "$build/fuzz-corpus/fuzz_clicks"
  cp "$build"/card*.gif "$root/assets/card_back.gif" "$build/fuzz-corpus/fuzz_card_gif/"
  local clicks="$build/fuzz-corpus/fuzz_clicks"
  printf '\x00\x00\x00\x00\x00%s' "$(printf '\x1d%.0s' {1..40})" >"$clicks/seed-deck-turns"
  printf '\x01\x00\x00\x00\x00\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x15\x1c\x1d\x16\x1c' >"$clicks/seed-bottom-row"
  printf '\x02\x00\x00\x00\x05\x1d\x1d\x1d\x1d\x1c\x1d\x1c\x15\x1d\x1d\x1c' >"$clicks/seed-short-stock"
  printf '\x03\x00\x00\x00\x01\x1d\x1c\x1d\x1c\x15' >"$clicks/seed-empty-stock"
  printf '\x04\x00\x00\x00\x00\x1d\x15\x1e\x1d\x1d\x16\x1e\x1c\x1e' >"$clicks/seed-new-games"
}

# Qt's own leaks at exit are not the game's: the suppressions of the
# sanitized tests apply here too.
run_target() {
  local target=$1 log="$build/fuzz-logs/$1.log"
  mkdir -p "$build/fuzz-logs" "$build/fuzz-artifacts"
  local options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
                 -artifact_prefix="$build/fuzz-artifacts/$target-")
  [ "$target" = fuzz_clicks ] && options+=(-max_len=512)
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
     LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "$build/$target" "${options[@]}" "$build/fuzz-corpus/$target" >"$log" 2>&1; then
    local inputs
    inputs=$(grep -m1 -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || true)
    echo "fuzz: $target passed, $inputs inputs in ${seconds}s"
    return 0
  fi
  tail -n 60 "$log"
  echo "fuzz: $target FAILED; log $log; to run the input again: $build/$target <file in $build/fuzz-artifacts>"
  return 1
}

seed_corpora
passed=0
failed=0
for target in "${targets[@]}"; do
  if run_target "$target"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
