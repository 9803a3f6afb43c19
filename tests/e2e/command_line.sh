#!/usr/bin/env bash
# The game's command line: --help and --version answer without a display and
# end with status 0, an unknown option or argument gives one line and the
# usage and status 2, and Qt's own options still reach Qt.
source "$(dirname "$0")/session.sh"

version=${ZARIMBO_VERSION:?the version the build gave the game}

while IFS='|' read -r name arguments status first_out first_err; do
  e2e_note "$name"
  # shellcheck disable=SC2086 # the arguments are words
  e2e_start_program env -u DISPLAY -u WAYLAND_DISPLAY "$ZARIMBO_PROGRAM" $arguments
  e2e_wait_exit 30
  ((E2E_STATUS == status)) || e2e_fail "$name: status $E2E_STATUS, not $status"
  [[ $(head -n 1 "$E2E_OUT.stdout") == "$first_out" ]] ||
    e2e_fail "$name: stdout begins '$(head -n 1 "$E2E_OUT.stdout")', not '$first_out'"
  [[ $(head -n 1 "$E2E_OUT.stderr") == "$first_err" ]] ||
    e2e_fail "$name: stderr begins '$(head -n 1 "$E2E_OUT.stderr")', not '$first_err'"
  usage=$E2E_OUT.stdout
  ((status == 0)) || usage=$E2E_OUT.stderr
  if [[ $arguments != --version && $arguments != -v ]]; then
    grep -q -- '--version' "$usage" || e2e_fail "$name: no usage listing --version"
  fi
done <<EOF_CASES
--help|--help|0|Usage: $ZARIMBO_PROGRAM [options]|
-h|-h|0|Usage: $ZARIMBO_PROGRAM [options]|
--help-all|--help-all|0|Usage: $ZARIMBO_PROGRAM [options]|
--version|--version|0|Zarimbo $version|
-v|-v|0|Zarimbo $version|
an unknown option|--deal-for-me|2||zarimbo: Unknown option 'deal-for-me'.
an argument|saved-game|2||zarimbo: unexpected argument 'saved-game'
EOF_CASES
e2e_note "--help-all lists Qt's own options"
e2e_start_program "$ZARIMBO_PROGRAM" --help-all
e2e_wait_exit 30
grep -q -- '^  -platform <value>' "$E2E_OUT.stdout" || e2e_fail "--help-all does not list -platform"

e2e_note "Qt's own options reach Qt"
e2e_start_program env -u DISPLAY -u WAYLAND_DISPLAY "$ZARIMBO_PROGRAM" -platform nosuch
e2e_wait_exit 30
[[ $(<"$E2E_OUT.stderr") == "zarimbo: cannot open a display: nosuch: no such Qt platform plugin" ]] ||
  e2e_fail "-platform did not reach Qt: $(<"$E2E_OUT.stderr")"
e2e_start_display
shown_on=$DISPLAY
e2e_start_program env -u DISPLAY "$ZARIMBO_PROGRAM" -display "$shown_on"
e2e_wait_table
e2e_probe close "$E2E_MAIN"
e2e_wait_exit 10
((E2E_STATUS == 0)) || e2e_fail "the game opened with -display ended with status $E2E_STATUS"
echo "PASS"
