#!/usr/bin/env bash
# Takes the picture of the game for the README: a game a few moves in, with
# some cards gone from the pyramid and a stock card turned up.
#   ZARIMBO_PROGRAM=... ZARIMBO_SCREEN_PROBE=... screenshot.sh OUTPUT.png
# (the build's target readme_screenshot sets both and writes
# docs/screenshot.png).
output=${1:?usage: screenshot.sh OUTPUT.png}
source "$(dirname "$0")/session.sh"

e2e_start_display
e2e_start_program "$ZARIMBO_PROGRAM"
e2e_wait_table

value() { echo $(($1 % 13)); }

# Whether pyramid slot s is free on the reading in SEEN: a removed card
# reads 0, and a card is free once both cards of the row below that lie on
# it are gone.
free() {
  local s=$1 row=1 first=0
  ((SEEN[s] != 0)) || return 1
  while ((s >= first + row)); do
    first=$((first + row))
    row=$((row + 1))
  done
  ((row == 7)) && return 0
  local below=$((s + row))
  ((SEEN[below] == 0 && SEEN[below + 1] == 0))
}

# One removal, a king or a pair among the free cards and the stock card;
# fails when there is none.
play_one() {
  local places=() p q
  for p in {0..27}; do free "$p" && places+=("$p"); done
  ((SEEN[28] != 0)) && places+=(28)
  for p in "${places[@]}"; do
    if (($(value "${SEEN[p]}") == 0)); then
      e2e_click_place "$p"
      return 0
    fi
  done
  for p in "${places[@]}"; do
    for q in "${places[@]}"; do
      if ((p < q && $(value "${SEEN[p]}") != 0 && $(value "${SEEN[p]}") + $(value "${SEEN[q]}") == 13)); then
        e2e_click_place "$p"
        e2e_click_place "$q"
        return 0
      fi
    done
  done
  return 1
}

changed() { [[ $(e2e_cards) != "$1" ]]; }

# A deal with a few plays in the bottom row makes the better picture.
for ((deals = 0; deals < 50; deals++)); do
  before=${E2E_DEAL[*]:-}
  e2e_key "$E2E_MAIN" ctrl+n
  e2e_poll 20 e2e_deal_shown "$before" || e2e_fail "no deal within 20 s"
  plays=0
  for p in {21..27}; do
    for q in {21..27}; do
      v=$(value "${E2E_DEAL[p]}") w=$(value "${E2E_DEAL[q]}")
      ((p == q && v == 0 || p < q && v != 0 && v + w == 13)) && plays=$((plays + 1))
    done
  done
  ((plays < 3)) || break
done

removals=0 turns=0
while ((removals < 8 && turns < 12)); do
  reading=$(e2e_cards)
  read -ra SEEN <<<"$reading"
  if play_one; then
    removals=$((removals + 1))
  else
    e2e_click_deck
    turns=$((turns + 1))
  fi
  e2e_poll 10 changed "$reading" || e2e_fail "a move changed nothing on the table"
done
# End with a stock card in sight.
read -ra SEEN <<<"$(e2e_cards)"
if ((SEEN[28] == 0)); then
  e2e_click_deck
  e2e_poll 10 changed "${SEEN[*]}" || e2e_fail "the deck did not turn"
fi
mkdir -p "$(dirname "$output")"
e2e_save_window "$output"
echo "$removals moves, $turns turns of the stock: $output"
