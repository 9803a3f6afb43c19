#!/usr/bin/env bash
# The game in a folder whose name is written in Latin-1, "café" with its é as
# the one byte 0xe9, which is no text in UTF-8, under a UTF-8 locale, under
# none and under a German one: the game finds its card faces there and
# deals, and finds its catalogues there and speaks the locale's language.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/translations.sh"

e2e_start_display

# A copy of the game with its own folder, as bad_card.sh makes one, with its
# catalogues beside it as in a build.
game=$E2E_DIR/caf$'\xe9'
mkdir "$game"
cp "$ZARIMBO_PROGRAM" "$game/zarimbo"
cp "$E2E_FACES"/card{1..52}.gif "$E2E_FACES/card.wav" "$game/"
mkdir "$game/translations"
cp "$E2E_FACES"/translations/*.qm "$game/translations/"

while IFS='|' read -r locale language; do
  e2e_note "$locale"
  e2e_start_program env -u LC_ALL -u LANGUAGE "$locale" "$game/zarimbo"
  e2e_wait_table
  caption=$(ts_text "$language" 'Cards Left')
  e2e_poll 10 e2e_label_is "$caption" "Cards Left" || e2e_fail "the label does not read '$caption'"
  e2e_key "$E2E_MAIN" ctrl+n
  e2e_poll 20 e2e_deal_shown "" ||
    e2e_fail "no deal within 20 s: $(e2e_cards); $(grep -a 'cannot load' "$E2E_OUT.stderr")"
  e2e_key "$E2E_MAIN" ctrl+x
  e2e_wait_exit 10
  ((E2E_STATUS == 0)) || e2e_fail "the game ended with status $E2E_STATUS: $(cat -v "$E2E_OUT.stderr")"
done <<'EOF_CASES'
LC_ALL=C.UTF-8|en
LC_ALL=C|en
LANG=de_DE.UTF-8|de
EOF_CASES
echo "PASS"
