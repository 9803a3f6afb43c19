#!/usr/bin/env bash
# The installed game, started as its desktop entry starts it: by the name
# zarimbo on PATH, which finds the link $ZARIMBO_PROGRAM. The game must find
# its card faces beside itself where the link leads, show them in a deal, and
# end with status 0 through its menu. A step of the packaging tests
# (steps.sh).
source "$(dirname "$0")/../e2e/session.sh"

[[ -L $ZARIMBO_PROGRAM && $(basename "$ZARIMBO_PROGRAM") == zarimbo ]] ||
  e2e_fail "$ZARIMBO_PROGRAM is not the link named zarimbo"
PATH=$(dirname "$ZARIMBO_PROGRAM"):$PATH
[[ $(command -v zarimbo) == "$ZARIMBO_PROGRAM" ]] || e2e_fail "zarimbo on PATH is $(command -v zarimbo)"

e2e_start_display
e2e_start_program zarimbo
e2e_wait_table

e2e_note "the window belongs to its desktop entry"
# A taskbar takes the icon and name of a window from the entry whose
# StartupWMClass is the window's WM_CLASS class.
entry=$(dirname "$ZARIMBO_PROGRAM")/../share/applications/${ZARIMBO_APP_ID:?}.desktop
[[ -f $entry ]] || e2e_fail "no desktop entry at $entry"
entry_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
window_class=$(xprop -id "$E2E_MAIN" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[[ -n $entry_class && $window_class == "$entry_class" ]] ||
  e2e_fail "the window's WM_CLASS class is '$window_class', the entry's StartupWMClass '$entry_class'"

e2e_note "a deal"
# A game that misses a card says so at once, and waits in its error box.
dealt() {
  ! grep -q 'cannot load card picture' "$E2E_OUT.stderr" || e2e_fail "the game did not find its cards"
  e2e_deal_shown ""
}
e2e_key "$E2E_MAIN" ctrl+n
e2e_poll 20 dealt || e2e_fail "no deal within 20 s after Ctrl+N: $(e2e_cards)"
e2e_running || e2e_fail "the game ended after the deal"

e2e_note "Exit"
e2e_key "$E2E_MAIN" ctrl+x
e2e_wait_exit 20
((E2E_STATUS == 0)) || e2e_fail "the game ended with status $E2E_STATUS"
