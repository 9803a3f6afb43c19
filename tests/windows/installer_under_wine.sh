#!/usr/bin/env bash
# The Windows game's installer under Wine, on a private X server and a
# private Wine prefix: a silent install for the player alone puts the zip's
# folder into their programs folder with a Start-menu entry and a line among
# the installed programs, the installed game deals, speaks German in a German
# locale and ends, and a silent uninstall takes all of it away again.
#
# The caller sets what play_under_wine.sh is given.
source "$(dirname "$0")/../e2e/session.sh"
source "$(dirname "$0")/../e2e/deals.sh"
source "$(dirname "$0")/../support/servers/wine.sh"
source "$(dirname "$0")/box_ok.sh"

package=${ZARIMBO_WINDOWS_BUILD:-}/${ZARIMBO_WINDOWS_PACKAGE:?}
[[ -f $package-setup.exe && -f $package.zip ]] ||
  missing_part "no Windows installer at '$package-setup.exe' (make windows makes it)"
require_tools unzip

e2e_start_display
wine_start "$E2E_DIR/wine" || missing_part "$SERVER_PROBLEM"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarimbo'
registered() { wine reg query "$key" >/dev/null 2>&1; }
shortcut() { find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Zarimbo.lnk'; }

e2e_note "a silent install for the player alone"
timeout 60 wine "$package-setup.exe" /S || e2e_fail "the installer failed (status $?)"
installed=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Zarimbo' -type d)
[[ -n $installed ]] || e2e_fail "nothing was installed into the player's programs folder"
unzip -q "$package.zip" -d "$E2E_DIR/unpacked"
diff <(cd "$E2E_DIR/unpacked"/* && find . -type f | sort) \
  <(cd "$installed" && find . -type f ! -name Uninstall.exe | sort) ||
  e2e_fail "the installed folder holds other files than the zip"
[[ -f $installed/Uninstall.exe ]] || e2e_fail "no uninstaller was installed"
[[ -n $(shortcut) ]] || e2e_fail "no Start-menu entry"
registered || e2e_fail "the game is not among the installed programs"

e2e_note "the installed game deals, speaks German in a German locale, and ends"
# Wine gives Windows programs the language of the Unix locale.
LC_ALL=de_DE.UTF-8 e2e_start_program wine "$installed/Zarimbo.exe"
e2e_wait_table
e2e_deal ctrl+n
e2e_key "$E2E_MAIN" F1
box=$(e2e_wait_window '^Zarimbo-Regeln$' 20)
wine_click_ok "$box"
e2e_poll 10 e2e_no_window '^Zarimbo-Regeln$' || e2e_fail "OK did not close the German rules box"
e2e_key "$E2E_MAIN" ctrl+x
e2e_wait_exit 20
((E2E_STATUS == 0)) || e2e_fail "Exit ended the installed game with status $E2E_STATUS"

e2e_note "a silent uninstall takes it all away"
# The uninstaller runs from a copy of itself, so that it can remove its own
# file, and ends before that copy has done its work.
timeout 60 wine "$installed/Uninstall.exe" /S || e2e_fail "the uninstaller failed (status $?)"
e2e_poll 30 test ! -e "$installed" || e2e_fail "the uninstaller left $(cd "$installed" && find . | head)"
[[ -z $(shortcut) ]] || e2e_fail "the Start-menu entry is still there"
! registered || e2e_fail "the game is still among the installed programs"
echo "PASS"
