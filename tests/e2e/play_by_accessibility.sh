#!/usr/bin/env bash
# A game played through AT-SPI alone, as a screen reader plays it: the real
# game with its accessibility bridge on, on a private X server and a private
# accessibility bus, and an AT-SPI client that finds the card places by role
# and name and presses them (atspi_player.py). Not one pointer event.
here=$(dirname "$0")
source "$here/session.sh"
source "$here/../support/servers/atspi.sh"

# The AT-SPI client's Python: Debian's own, which holds python3-pyatspi,
# whatever python3 comes first on the PATH.
atspi_python=/usr/bin/python3
"$atspi_python" -c 'import pyatspi' 2>/dev/null || missing_part "python3-pyatspi is not installed for $atspi_python"

e2e_start_display
atspi_start "$E2E_DIR/atspi" || missing_part "$SERVER_PROBLEM"
# Qt speaks to AT-SPI only when the desktop asks for it; a test's desktop
# has nobody to ask.
e2e_start_program env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ZARIMBO_PROGRAM"
e2e_wait_table
# What a window manager does for a window that opens: give it the keyboard.
timeout 10 xdotool windowfocus --sync "$E2E_MAIN" || e2e_fail "could not give the game the focus"

timeout 150 "$atspi_python" "$here/atspi_player.py" || e2e_fail "the game through AT-SPI"
e2e_wait_exit 10
((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"
echo "PASS"
