#!/usr/bin/env bash
# Whole games played by ear, as a blind player plays them: the real game
# under the real screen reader, Orca, and a player (ear_player.py) that
# decides from what Orca said alone and plays with the keys that reach
# across the table: F3 and Shift+F3 over the free cards, Home to the stock
# place, Page Down to turn the stock, Space, Escape, and Ctrl+N between the
# games. After every key it hears what its own picture of the table says
# Orca must say, and a referee holds that picture against the table read
# off the screen. It counts the presses each removal took: in the median over
# all games a removal may take MOST_PRESSES_A_REMOVAL presses.
here=$(dirname "$0")
source "$here/session.sh"
source "$here/ear.sh"

GAMES=4
MOST_PRESSES_A_REMOVAL=6

ear_start
e2e_note "before the first deal"
hear "Zarimbo frame." "Empty card place push button." "Press Ctrl+N for a new game."

# When looking into the test by hand, E2E_TRANSCRIPT (a file name) keeps the
# keys of the first game, each with what Orca said after it, or those of the
# game that failed.
e2e_note "$GAMES games by ear"
# The referee reads the table as the other tests do.
export -f e2e_cards e2e_probe
export E2E_FACES E2E_TX E2E_TY
python3 "$here/ear_player.py" --games "$GAMES" --window "$E2E_MAIN" --spoken "$SPOKEN" \
  --hear-seconds "$HEAR_SECONDS" --key-gap-ms "$KEY_GAP_MS" --most-presses "$MOST_PRESSES_A_REMOVAL" \
  --transcript "${E2E_TRANSCRIPT:-}" -- \
  bash -c e2e_cards ||
  e2e_fail "the games by ear"

ear_exit
echo "PASS"
