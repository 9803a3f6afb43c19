#!/usr/bin/env bash
# A few moves played with the keyboard alone: the focus is moved over the
# card places with the arrow keys and Tab, the focus frame is seen where the
# focus is, and Space and Return press the places. Not one pointer event.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/deals.sh"
source "$(dirname "$0")/bottom_row.sh"

E2E_FRAME_OUTER=FFFF00
E2E_FRAME_INNER=000000
E2E_STOCK_X=88 E2E_STOCK_Y=8

e2e_start_display
e2e_start_program "$ZARIMBO_PROGRAM"
e2e_wait_table

# Whether the focus frame stands at the place whose top-left corner is X,Y:
# its outer ring, and the inner ring one pixel in.
framed_at() { # X Y
  [[ $(e2e_pixels "$1,$2" "$(($1 + 1)),$(($2 + 1))" | tr '\n' ' ') == "$E2E_FRAME_OUTER $E2E_FRAME_INNER " ]]
}

expect_frame_at() { # X Y WHAT
  e2e_poll 10 framed_at "$1" "$2" ||
    e2e_fail "no focus frame on $3: $(e2e_pixels "$1,$2" "$(($1 + 1)),$(($2 + 1))" | tr '\n' ' ')"
}

e2e_note "New Game by Ctrl+N: the focus is on the stock place, and no frame shows before the focus is moved"
e2e_deal_until_plays ctrl+n
e2e_pixels_are "$E2E_TABLE_GREEN" "$E2E_STOCK_X,$E2E_STOCK_Y" ||
  e2e_fail "a focus frame shows before any key moved the focus"

# Moves the focus to a bottom-row slot.
go_to_bottom() { # SLOT
  e2e_keys_to_bottom "$1"
  e2e_key "$E2E_MAIN" "${E2E_KEYS[@]}"
  e2e_place_corner "$1"
  expect_frame_at "$E2E_PLACE_X" "$E2E_PLACE_Y" "slot $1"
}

played=("${E2E_DEAL[@]}")

e2e_note "a king goes by Space"
go_to_bottom "$E2E_KING"
e2e_key "$E2E_MAIN" space
played[E2E_KING]=0
e2e_take_away "$E2E_KING"
e2e_expect_table "${played[*]}" "Cards left 27" "Cards left 28" "Cards Left" "Cards left 26"

e2e_note "a pair goes by Return and Space"
go_to_bottom "$E2E_PAIR_A"
e2e_key "$E2E_MAIN" Return
go_to_bottom "$E2E_PAIR_B"
e2e_key "$E2E_MAIN" space
played[E2E_PAIR_A]=0
played[E2E_PAIR_B]=0
e2e_take_away "$E2E_PAIR_A" "$E2E_PAIR_B"
e2e_expect_table "${played[*]}" "Cards left 25" "Cards left 26" "Cards left 27" "Cards left 24"

e2e_note "Shift+Tab from the stock place reaches the deck, and Space turns the stock"
e2e_key "$E2E_MAIN" "${E2E_TO_STOCK[@]}"
expect_frame_at "$E2E_STOCK_X" "$E2E_STOCK_Y" "the stock place"
e2e_key "$E2E_MAIN" shift+Tab
expect_frame_at "$E2E_DECK_X" "$E2E_DECK_Y" "the deck"
e2e_pixels_are "$E2E_TABLE_GREEN" "$E2E_STOCK_X,$E2E_STOCK_Y" || e2e_fail "the frame stayed on the stock place"
e2e_key "$E2E_MAIN" space
stock_turned() {
  read -ra seen <<<"$(e2e_cards)"
  ((seen[28] != 0))
}
e2e_poll 10 stock_turned || e2e_fail "the stock place shows no face after Space on the deck"
played[28]=${seen[28]}
[[ ${seen[*]} == "${played[*]}" ]] || e2e_fail "turning the stock changed the pyramid: ${seen[*]}"

e2e_note "Ctrl+X ends the game, wherever the focus is"
e2e_key "$E2E_MAIN" ctrl+x
e2e_wait_exit 10
((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"
echo "PASS"
