#!/usr/bin/env bash
# A short game played through the screen, mouse and keyboard: the table as it
# opens, dealing, removing a king and a pair, turning the stock, the rules
# box, the menus' keys, and Exit.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/deals.sh"

e2e_start_display

e2e_start_program "$ZARIMBO_PROGRAM"
e2e_wait_table

e2e_note "the table as it opens"
# With no window manager the window stands where the game put it: the table,
# not the menu bar above it, begins at 203,135 on the screen.
((E2E_TX == 203 && E2E_TY == 135)) || e2e_fail "the table opens at $E2E_TX,$E2E_TY, not 203,135"
[[ $(e2e_probe pixel 203,134 202,136) != *"$E2E_TABLE_GREEN"* ]] ||
  e2e_fail "green above or left of 203,135: the table starts elsewhere"
((E2E_WW == E2E_CLIENT_WIDTH)) || e2e_fail "the window is $E2E_WW wide, not $E2E_CLIENT_WIDTH"
((E2E_WH > E2E_CLIENT_HEIGHT)) || e2e_fail "the window is $E2E_WH high: no room for a menu bar"
# Bare table in every region: left, right, bottom, between the top controls,
# and where the pyramid will lie.
e2e_pixels_are "$E2E_TABLE_GREEN" 2,150 580,150 300,298 200,50 380,50 50,150 291,60 300,250 ||
  e2e_fail "the table is not green: $(e2e_pixels 2,150 580,150 300,298 200,50 380,50 50,150 291,60 300,250 | tr '\n' ' ')"
# The line under the menu bar, and the table right under it.
[[ $(e2e_pixels 300,0) != "$E2E_TABLE_GREEN" ]] || e2e_fail "no line along the top of the table"
e2e_pixels_are "$E2E_TABLE_GREEN" 300,1 || e2e_fail "the line under the menu bar is thicker than one pixel"
# The card back: black border with white cut corners, white margin, red grid.
deck() { echo "$((E2E_DECK_X + $1)),$((E2E_DECK_Y + $2))"; }
while read -r colour x y what; do
  e2e_pixels_are "$colour" "$(deck "$x" "$y")" ||
    e2e_fail "the card back has $(e2e_pixels "$(deck "$x" "$y")") at $x,$y, not $colour ($what)"
done <<'EOF'
FFFFFF 0 0 cut-corner
000000 1 1 inside-corner
000000 35 0 top-border
000000 0 50 left-border
000000 70 50 right-border
000000 35 95 bottom-border
FFFFFF 3 3 margin
FF0000 5 50 grid-column
FF0000 35 90 grid-row
FFFFFF 7 7 grid-cell
EOF
read -ra seen <<<"$(e2e_cards)"
[[ ${seen[*]} == "$(printf '0 %.0s' {1..29} | sed 's/ $//')" ]] ||
  e2e_fail "card faces before the first deal: ${seen[*]}"
e2e_label_is "Cards Left" "Cards left 28" "Cards left 0" || e2e_fail "the label does not read 'Cards Left'"
# The deck does nothing before a game is dealt. The rules box that F1 opens
# next shows when the click has been handled.
e2e_click_deck
e2e_key "$E2E_MAIN" F1
box=$(e2e_wait_window '^Zarimbo Rules$' 10)
e2e_probe save "$E2E_DIR/rules.png"
read -ra seen <<<"$(e2e_cards)"
((seen[28] == 0)) || e2e_fail "a click on the deck before a deal turned card ${seen[28]}"
e2e_key "$box" Return
e2e_poll 10 e2e_no_window '^Zarimbo Rules$' || e2e_fail "Return did not close the rules box"

e2e_note "dealing until the bottom row holds a king and a pair"
e2e_deal_until_plays ctrl+n
e2e_label_is "Cards Left" "Cards left 28" || e2e_fail "New Game rewrote the label"
DEAL=("${E2E_DEAL[@]}") KING=$E2E_KING PAIR_A=$E2E_PAIR_A PAIR_B=$E2E_PAIR_B

e2e_note "a covered card stays, and the label is rewritten"
e2e_click_place 0 # the apex
e2e_expect_table "${DEAL[*]}" "Cards left 28" "Cards Left" "Cards left 27"

e2e_note "a king goes alone"
e2e_click_place "$KING"
played=("${DEAL[@]}")
played[KING]=0
e2e_expect_table "${played[*]}" "Cards left 27" "Cards left 28" "Cards left 26"

e2e_note "a pair goes together"
e2e_click_place "$PAIR_A"
e2e_click_place "$PAIR_B"
played[PAIR_A]=0
played[PAIR_B]=0
e2e_expect_table "${played[*]}" "Cards left 25" "Cards left 26" "Cards left 27" "Cards left 24"
e2e_save_window "$E2E_DIR/played.png"

e2e_note "the deck turns up a stock card"
e2e_turn_stock "${DEAL[*]}" played

e2e_note "the rules box by Alt+H R keeps the game, and the table takes no click while it is open"
e2e_key "$E2E_MAIN" alt+h r
box=$(e2e_wait_window '^Zarimbo Rules$' 10)
e2e_click_deck
e2e_key "$box" Return
e2e_poll 10 e2e_no_window '^Zarimbo Rules$' || e2e_fail "Return did not close the rules box"
[[ $(e2e_cards) == "${played[*]}" ]] || e2e_fail "the rules box changed the table"
e2e_running || e2e_fail "the game ended with the rules box"

e2e_note "New Game by Alt+F N deals again and leaves the label"
e2e_deal alt+f n
e2e_label_is "Cards left 25" "Cards left 28" "Cards Left" || e2e_fail "New Game rewrote the label"

e2e_note "Ctrl+X ends the game"
e2e_key "$E2E_MAIN" ctrl+x
e2e_wait_exit 10
((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"
if [[ -n ${E2E_SHOTS:-} ]]; then cp "$E2E_DIR"/*.png "$E2E_SHOTS"/; fi
echo "PASS"
