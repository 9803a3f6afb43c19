#!/usr/bin/env bash
# Closing the table window the way its close box does, in the middle of a
# game: the window manager's request to close ends the game at once, with
# success. No window manager runs; the probe sends its request instead.
source "$(dirname "$0")/session.sh"

e2e_start_display
e2e_start_program "$ZARIMBO_PROGRAM"
e2e_wait_table
e2e_key "$E2E_MAIN" ctrl+n
e2e_poll 20 e2e_deal_shown "" || e2e_fail "no deal within 20 s after Ctrl+N"
e2e_probe close "$E2E_MAIN"
e2e_wait_exit 10
((E2E_STATUS == 0)) || e2e_fail "closing the window ended the game with status $E2E_STATUS"
echo "PASS"
