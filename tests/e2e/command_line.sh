#!/usr/bin/env bash
# The game's command line: --help and --version answer without a display and
# end with status 0, an unknown option or argument left once Qt has taken
# its own gives one line and the usage and status 2, Qt's own options
# still reach Qt, and the game opens with its standard streams closed.
source "$(dirname "$0")/session.sh"

version=${ZARIMBO_VERSION:?the version the build gave the game}

# Help and version need no display.
while IFS='|' read -r name arguments first_out; do
  e2e_note "$name"
  # shellcheck disable=SC2086 # the arguments are words
  e2e_start_program env -u DISPLAY -u WAYLAND_DISPLAY "$ZARIMBO_PROGRAM" $arguments
  e2e_wait_exit 30
  ((E2E_STATUS == 0)) || e2e_fail "$name: status $E2E_STATUS, not 0"
  [[ $(head -n 1 "$E2E_OUT.stdout") == "$first_out" ]] ||
    e2e_fail "$name: stdout begins '$(head -n 1 "$E2E_OUT.stdout")', not '$first_out'"
  [[ ! -s $E2E_OUT.stderr ]] || e2e_fail "$name: stderr: $(head -c 300 "$E2E_OUT.stderr")"
  if [[ $arguments != --version && $arguments != -v ]]; then
    grep -q -- '--version' "$E2E_OUT.stdout" || e2e_fail "$name: no usage listing --version"
  fi
done <<EOF_CASES
--help|--help|Usage: $ZARIMBO_PROGRAM [options]
-h|-h|Usage: $ZARIMBO_PROGRAM [options]
--help-all|--help-all|Usage: $ZARIMBO_PROGRAM [options]
--version|--version|Zarimbo $version
-v|-v|Zarimbo $version
EOF_CASES

# What is left once Qt has taken its own options is refused, which takes a
# display: Qt's options are Qt's to know. A refused word is echoed short,
# with what a terminal cannot print escaped.
e2e_start_display
long_word=$(printf 'w%.0s' {1..131000})
while IFS='|' read -r name arguments expected; do
  e2e_note "$name"
  # shellcheck disable=SC2086 # the arguments are words
  e2e_start_program "$ZARIMBO_PROGRAM" $arguments
  e2e_wait_exit 30
  ((E2E_STATUS == 2)) || e2e_fail "$name: status $E2E_STATUS, not 2"
  [[ ! -s $E2E_OUT.stdout ]] || e2e_fail "$name: stdout: $(head -c 300 "$E2E_OUT.stdout")"
  [[ $(head -n 1 "$E2E_OUT.stderr") == "$expected" ]] ||
    e2e_fail "$name: stderr begins '$(head -c 300 "$E2E_OUT.stderr")', not '$expected'"
  grep -q -- '--version' "$E2E_OUT.stderr" || e2e_fail "$name: no usage listing --version"
done <<EOF_CASES
an unknown option|--deal-for-me|zarimbo: unknown option 'deal-for-me'
an argument|saved-game|zarimbo: unexpected argument 'saved-game'
a long argument|$long_word|zarimbo: unexpected argument '$(printf 'w%.0s' {1..40})...'
an argument of 40 characters, echoed whole|$(printf 'w%.0s' {1..40})|zarimbo: unexpected argument '$(printf 'w%.0s' {1..40})'
an argument of 41 characters, echoed short|$(printf 'w%.0s' {1..41})|zarimbo: unexpected argument '$(printf 'w%.0s' {1..40})...'
EOF_CASES
e2e_note "a word with a control character"
e2e_start_program "$ZARIMBO_PROGRAM" $'bell\a'
e2e_wait_exit 30
((E2E_STATUS == 2)) || e2e_fail "a control character: status $E2E_STATUS, not 2"
[[ $(head -n 1 "$E2E_OUT.stderr") == "zarimbo: unexpected argument 'bell\\u0007'" ]] ||
  e2e_fail "a control character was not escaped: $(head -n 1 "$E2E_OUT.stderr" | od -c | head -n 3)"

e2e_note "--help-all lists the options Qt knows of itself"
e2e_start_program env -u DISPLAY "$ZARIMBO_PROGRAM" --help-all
e2e_wait_exit 30
grep -q -- '--qmljsdebugger' "$E2E_OUT.stdout" || e2e_fail "--help-all does not list Qt's own options"

e2e_note "Qt's own options reach Qt"
e2e_start_program env -u DISPLAY -u WAYLAND_DISPLAY "$ZARIMBO_PROGRAM" -platform nosuch
e2e_wait_exit 30
[[ $(<"$E2E_OUT.stderr") == "zarimbo: cannot open a display: nosuch: no such Qt platform plugin" ]] ||
  e2e_fail "-platform did not reach Qt: $(<"$E2E_OUT.stderr")"
absent=987
while [[ -e /tmp/.X$absent-lock || -e /tmp/.X11-unix/X$absent ]]; do
  absent=$((absent + 1))
done
e2e_start_program "$ZARIMBO_PROGRAM" -display ":$absent"
e2e_wait_exit 30
[[ $(<"$E2E_OUT.stderr") == "zarimbo: cannot open a display: X11: cannot connect to the X server at :$absent" ]] ||
  e2e_fail "the report does not name the display asked for: $(<"$E2E_OUT.stderr")"
shown_on=$DISPLAY
e2e_start_program env -u DISPLAY "$ZARIMBO_PROGRAM" -display "$shown_on"
e2e_wait_table
e2e_probe close "$E2E_MAIN"
e2e_wait_exit 10
((E2E_STATUS == 0)) || e2e_fail "the game opened with -display ended with status $E2E_STATUS"

# Some launchers start the game with standard streams closed; the window
# must open all the same, and the game end as it does otherwise.
while IFS='|' read -r name closed; do
  e2e_note "$name"
  e2e_start_program bash -c "exec \"\$0\" $closed" "$ZARIMBO_PROGRAM"
  e2e_wait_table
  e2e_probe close "$E2E_MAIN"
  e2e_wait_exit 10
  ((E2E_STATUS == 0)) || e2e_fail "$name: the game ended with status $E2E_STATUS"
done <<'EOF_CASES'
standard error closed|2>&-
standard input and output closed|<&- >&-
all three closed|<&- >&- 2>&-
EOF_CASES
echo "PASS"
