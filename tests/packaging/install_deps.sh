#!/usr/bin/env bash
# What scripts/install-deps.sh installs for the Makefile's commands: for
# make run only what building and running the game take, none of the
# tests' servers, screen reader, validators or tools for Windows; make test
# adds those to it. The README's build by hand names the packages of make
# run.
set -euo pipefail
root=$(dirname "$0")/../..
deps=$root/scripts/install-deps.sh

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

run=$("$deps" --list run)
test=$("$deps" --list test)

# What only the tests, the packaging, the fuzzing or the Windows build take.
for package in xvfb xdotool weston mutter openbox pulseaudio pipewire orca speech-dispatcher at-spi2-core \
  lintian appstream desktop-file-utils qt6-svg-dev clang libclang-rt-dev clang-format libbenchmark-dev \
  g++-mingw-w64-x86-64-posix nsis wine wine64 locales; do
  ! grep -qx "$package" <<<"$run" || fail "make run installs $package, which the game does not need"
  grep -qx "$package" <<<"$test" || fail "make test does not install $package"
done

left_out=$(comm -23 <(sort <<<"$run") <(sort <<<"$test"))
[[ -z $left_out ]] || fail "make test does not install what make run does: $left_out"

# The words of the README's apt install, in its section on building by hand.
readme=$(sed -n '/^## Building by hand/,/^## /p' "$root/README.md" |
  sed -n '/^sudo apt install/,/[^\\]$/p' | tr -d '\\' | tr -s ' ' '\n' | sed '1,3d' | sort)
[[ $readme == "$(sort <<<"$run")" ]] ||
  fail "the README's build by hand names other packages than make run installs:" \
    "$(diff <(echo "$readme") <(sort <<<"$run"))"
echo "PASS"
