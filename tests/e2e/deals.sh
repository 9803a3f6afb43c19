# shellcheck shell=bash
# Sourced after session.sh by the end-to-end tests that play a deal: dealing
# until the bottom row offers a king and a pair, and waiting for the table
# to show what a play left.

# Deals with the keys given and waits for the new deal, in E2E_DEAL.
e2e_deal() { # KEY...
  local before=${E2E_DEAL[*]:-}
  e2e_key "$E2E_MAIN" "$@"
  e2e_poll 20 e2e_deal_shown "$before" || e2e_fail "no new deal within 20 s after $*: $(e2e_cards)"
}

e2e_card_value() { echo $(($1 % 13)); }

# Bottom-row slots of a king and of a pair that adds up to 13 in E2E_KING,
# E2E_PAIR_A and E2E_PAIR_B, if the deal has them.
e2e_find_plays() {
  E2E_KING='' E2E_PAIR_A='' E2E_PAIR_B=''
  local i j vi vj
  for i in {21..27}; do
    vi=$(e2e_card_value "${E2E_DEAL[i]}")
    ((vi == 0)) && [[ -z $E2E_KING ]] && E2E_KING=$i
    for ((j = i + 1; j <= 27; j++)); do
      vj=$(e2e_card_value "${E2E_DEAL[j]}")
      ((vi != 0 && vi + vj == 13)) && [[ -z $E2E_PAIR_A ]] && E2E_PAIR_A=$i E2E_PAIR_B=$j
    done
  done
  [[ -n $E2E_KING && -n $E2E_PAIR_A ]]
}

# Deals with the keys given until the bottom row holds a king and a pair;
# E2E_DEALS counts the deals.
e2e_deal_until_plays() { # KEY...
  E2E_DEALS=0
  until ((E2E_DEALS > 0)) && e2e_find_plays; do
    ((E2E_DEALS < 100)) || e2e_fail "100 deals without a king and a pair in the bottom row"
    e2e_deal "$@"
    E2E_DEALS=$((E2E_DEALS + 1))
  done
  e2e_note "deal $E2E_DEALS: ${E2E_DEAL[*]}; king in slot $E2E_KING, pair in slots $E2E_PAIR_A and $E2E_PAIR_B"
}

e2e_expect_table() { # EXPECTED-READING LABEL OTHER-LABEL...: waits for both
  local expected=$1
  shift
  e2e_poll 10 e2e_shows "$expected" ||
    e2e_fail "expected faces $expected, seen $(e2e_cards)"
  e2e_poll 10 e2e_label_is "$@" || e2e_fail "the label does not read '$1'"
}

# Clicks the deck and waits for a face at the stock place, which must be no
# card of the dealt pyramid, with the pyramid left as the array named by
# PLAYED holds it; puts the stock card into that array.
e2e_turn_stock() { # DEALT-READING PLAYED
  local -a dealt seen
  local -n expected=$2
  read -ra dealt <<<"$1"
  e2e_click_deck
  stock_seen() {
    read -ra seen <<<"$(e2e_cards)"
    ((seen[28] != 0))
  }
  e2e_poll 10 stock_seen || e2e_fail "the stock place shows no face after a click on the deck"
  ! e2e_member "${seen[28]}" "${dealt[@]:0:28}" || e2e_fail "the stock shows card ${seen[28]}, which is in the pyramid"
  expected[28]=${seen[28]}
  [[ ${seen[*]} == "${expected[*]}" ]] || e2e_fail "turning the stock changed the pyramid: ${seen[*]}"
}

# Deals with Ctrl+N until the game has reported on stderr a card picture
# that it cannot load, in a line that matches the pattern given, and sets
# E2E_DEALS to the deals it took. A deal that hangs, or a game that ends
# without the report, fails the test.
e2e_deal_until_fault() { # PATTERN
  local pattern=$1 before
  failed() { grep -q "$pattern" "$E2E_OUT.stderr"; }
  # The error is written before the box can draw anything, so a deal that
  # seems complete counts only while no error has been written.
  dealt_or_failed() { failed || { e2e_deal_shown "$1" && ! failed; }; }
  E2E_DEALS=0
  until failed; do
    ((E2E_DEALS < 60)) || e2e_fail "60 deals without the card"
    e2e_running || e2e_fail "the game ended without an error (status $(<"$E2E_OUT.status"))"
    before=${E2E_DEAL[*]:-}
    e2e_key "$E2E_MAIN" ctrl+n
    E2E_DEALS=$((E2E_DEALS + 1))
    e2e_poll 20 dealt_or_failed "$before" ||
      e2e_fail "New Game hung: neither a deal nor an error within 20 s (deal $E2E_DEALS)"
  done
}

# The error box beside the table, which bears the game's name as the table
# does, in E2E_BOX, once it is there.
e2e_error_box() {
  E2E_BOX=$(x_windows '^Zarimbo$' | grep -vx "$E2E_MAIN" | head -n 1)
  [[ -n $E2E_BOX ]]
}
