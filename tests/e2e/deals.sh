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

e2e_shows() { # EXPECTED-READING
  [[ $(e2e_cards) == "$1" ]]
}

e2e_expect_table() { # EXPECTED-READING LABEL OTHER-LABEL...: waits for both
  local expected=$1
  shift
  e2e_poll 10 e2e_shows "$expected" ||
    e2e_fail "expected faces $expected, seen $(e2e_cards)"
  e2e_poll 10 e2e_label_is "$@" || e2e_fail "the label does not read '$1'"
}
