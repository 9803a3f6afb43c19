#!/usr/bin/env bash
# The game in a folder whose name is written in Latin-1, "café" with its é as
# the one byte 0xe9, which is no text in UTF-8, under a UTF-8 locale and
# under none: the game finds its card faces there and deals.
source "$(dirname "$0")/session.sh"

e2e_start_display

# A copy of the game with its own folder, as bad_card.sh makes one.
game=$E2E_DIR/caf$'\xe9'
mkdir "$game"
cp "$ZARIMBO_PROGRAM" "$game/zarimbo"
cp "$E2E_FACES"/card{1..52}.gif "$E2E_FACES/card.wav" "$game/"

for locale in C.UTF-8 C; do
  e2e_note "LC_ALL=$locale"
  e2e_start_program env LC_ALL="$locale" "$game/zarimbo"
  e2e_wait_table
  e2e_key "$E2E_MAIN" ctrl+n
  e2e_poll 20 e2e_deal_shown "" ||
    e2e_fail "no deal within 20 s: $(e2e_cards); $(grep -a 'cannot load' "$E2E_OUT.stderr")"
  e2e_key "$E2E_MAIN" ctrl+x
  e2e_wait_exit 10
  ((E2E_STATUS == 0)) || e2e_fail "the game ended with status $E2E_STATUS: $(cat -v "$E2E_OUT.stderr")"
done
echo "PASS"
