# shellcheck shell=bash
# The bottom row as the keyboard reaches it, for the tests that play with
# keys alone: which of its slots are still on the table, and the keys that
# bring the focus to one of them.

# The bottom-row slots still on the table.
E2E_BOTTOM=({21..27})

# The keys that bring the focus to the stock place from anywhere: Up to the
# deck's row, then Right, in case the focus came there to the deck.
E2E_TO_STOCK=(Up Up Up Up Up Up Up Up Right)

# The keys that bring the focus to a bottom-row slot from anywhere, in
# E2E_KEYS: to the stock place, Down to the first card of the bottom row,
# then Right along the row, past the cards already taken away.
e2e_keys_to_bottom() { # SLOT
  local slot
  E2E_KEYS=("${E2E_TO_STOCK[@]}" Down Down Down Down Down Down Down)
  for slot in "${E2E_BOTTOM[@]:1}"; do
    ((slot <= $1)) && E2E_KEYS+=(Right)
  done
  return 0
}

# Takes the slots given out of the bottom row.
e2e_take_away() { # SLOT...
  local slot kept=()
  for slot in "${E2E_BOTTOM[@]}"; do
    e2e_member "$slot" "$@" || kept+=("$slot")
  done
  E2E_BOTTOM=("${kept[@]}")
}
