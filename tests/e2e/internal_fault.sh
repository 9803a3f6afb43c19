#!/usr/bin/env bash
# A fault inside a handler, planted by $ZARIMBO_FAULTY_GAME in the cue of a
# turn: the game must report it in one line on stderr and in an error box,
# and end with status 1 once the box is closed, not abort with a core dump.
# A fault on a thread of its own ends the game the same way, without a box.
source "$(dirname "$0")/session.sh"

fault=${1:?which fault to plant}
report=${2:?what the report says of it}
[[ -x ${ZARIMBO_FAULTY_GAME:-} ]] || e2e_fail "ZARIMBO_FAULTY_GAME does not name the game: ${ZARIMBO_FAULTY_GAME:-}"
e2e_start_display

e2e_start_program env ZARIMBO_FAULT="$fault" "$ZARIMBO_FAULTY_GAME"
e2e_wait_table
e2e_key "$E2E_MAIN" ctrl+n
e2e_poll 20 e2e_deal_shown "" || e2e_fail "no deal within 20 s after Ctrl+N"
e2e_click_deck

error_box() {
  box=$(x_windows '^Zarimbo$' | grep -vx "$E2E_MAIN" | head -n 1)
  [[ -n $box ]]
}
if [[ $fault == off_thread ]]; then
  # Only the window's thread may show the box: a fault on another thread ends
  # the game at once, with its line alone. A box shown there would keep the
  # game from ending, or crash it.
  e2e_wait_exit 10
else
  e2e_poll 10 error_box || e2e_fail "no error box within 10 s"
  e2e_key "$box" Return
  e2e_wait_exit 10
fi
((E2E_STATUS == 1)) || e2e_fail "the game ended with status $E2E_STATUS, not 1"
expected="zarimbo: internal error: $report"
[[ $(<"$E2E_OUT.stderr") == "$expected" ]] ||
  e2e_fail "stderr is not the one line '$expected': $(head -c 500 "$E2E_OUT.stderr")"
echo "PASS"
