#!/usr/bin/env bash
# A game played by ear, as a blind player plays it: the real game under the
# real screen reader, Orca, on a private desktop (X server, session bus,
# AT-SPI bus, window manager) and speaking through a private speech server
# that writes every text it is given to a file. The game is played with keys
# alone, and after each key the test waits for what Orca says: the card
# reached, whether it is free or covered and where it lies, and the result
# of each press, before the place the focus passes to when the card that had
# it leaves. At the end, the results heard are exactly those of the presses,
# each once.
here=$(dirname "$0")
source "$here/session.sh"
source "$here/deals.sh"
source "$here/bottom_row.sh"
source "$here/ear.sh"

# When looking into the test by hand, E2E_TRANSCRIPT (a file name) keeps
# all that Orca said, whichever way the test ends.
keep_transcript() {
  [[ -z ${E2E_TRANSCRIPT:-} ]] || cp "$SPOKEN" "$E2E_TRANSCRIPT"
}
ear_start keep_transcript

# What Orca says of a card when it gets the focus.
hear_card() { # SLOT
  local row=1 first=0
  while (($1 >= first + row)); do
    first=$((first + row))
    row=$((row + 1))
  done
  local free=Free
  ((row == 7)) || free=Covered
  hear "$(card_name "${PLAYED[$1]}") push button." "$free, row $row, card $(($1 - first + 1))."
}

e2e_note "before the first deal: the one place the focus takes says how to start"
hear "Zarimbo frame." "Empty card place push button." "Press Ctrl+N for a new game."
press space
hear_result "Press Ctrl+N for a new game"
# Tab finds no other place: the next thing said is the echo of Space.
press Tab space
hear_result "Press Ctrl+N for a new game"
! transcript | grep -q 'push button' || e2e_fail "Tab led to another place before the first deal: $(transcript | tr '\n' '|')"

# A deal with a king and a pair in the bottom row, and two more cards there
# that neither are kings nor make 13, to be chosen and dropped.
others_found() {
  OTHER_A='' OTHER_B=''
  local slot kept=()
  for slot in {21..27}; do
    e2e_member "$slot" "$E2E_KING" "$E2E_PAIR_A" "$E2E_PAIR_B" || (($(e2e_card_value "${E2E_DEAL[slot]}") == 0)) ||
      kept+=("$slot")
  done
  local a b
  for a in "${kept[@]}"; do
    for b in "${kept[@]}"; do
      ((a < b && $(e2e_card_value "${E2E_DEAL[a]}") + $(e2e_card_value "${E2E_DEAL[b]}") != 13)) || continue
      OTHER_A=$a OTHER_B=$b
      return 0
    done
  done
  return 1
}
e2e_note "dealing by Ctrl+N until the bottom row has all the plays"
deals=0
until ((deals > 0)) && e2e_find_plays && others_found; do
  ((deals < 100)) || e2e_fail "100 deals without the plays in the bottom row"
  HEARD=$(wc -l <"$SPOKEN")
  e2e_deal ctrl+n
  # New Game says where the focus stands: the stock place, empty again.
  hear_result "New game. 28 cards. Empty card place. Stock place"
  deals=$((deals + 1))
done
PLAYED=("${E2E_DEAL[@]}")
e2e_note "deal $deals: ${PLAYED[*]}; king $E2E_KING, pair $E2E_PAIR_A and $E2E_PAIR_B, others $OTHER_A and $OTHER_B"

# Moves the focus to a bottom-row slot, as in the keyboard test.
go_to_bottom() { # SLOT
  e2e_keys_to_bottom "$1"
  press "${E2E_KEYS[@]}"
  hear_card "$1"
}

name_of() { card_name "${PLAYED[$1]}"; }

# What a removal of the slots given from the bottom row says it freed: the
# cards of row 6 that have neither of their covers left, one of them gone
# just now.
frees() { # SLOT...
  local slot names=()
  for slot in {15..20}; do
    e2e_member $((slot + 6)) "${E2E_BOTTOM[@]}" || e2e_member $((slot + 7)) "${E2E_BOTTOM[@]}" && continue
    e2e_member $((slot + 6)) "$@" || e2e_member $((slot + 7)) "$@" || continue
    names+=("$(name_of "$slot")")
  done
  ((${#names[@]} > 0)) || return 0
  local last=${names[-1]}
  unset 'names[-1]'
  if ((${#names[@]} == 0)); then
    echo ". Frees $last"
  else
    local IFS=,
    echo ". Frees $(printf '%s' "${names[*]}" | sed 's/,/, /g') and $last"
  fi
}

# What Orca says of the place the focus passes to when the card that had it
# leaves the bottom row: the next card of the row still there, or else the
# deck, where the Tab order starts again.
focus_after() { # SLOT
  local slot
  for slot in "${E2E_BOTTOM[@]}"; do
    ((slot > $1)) && echo "$(name_of "$slot") push button." && return
  done
  echo "Deck push button."
}

e2e_note "a king goes, with the count"
go_to_bottom "$E2E_KING"
press space
e2e_take_away "$E2E_KING"
# The result first, then where the focus went.
hear_result "$(name_of "$E2E_KING") removed. 27 of 28 cards left$(frees "$E2E_KING")" "$(focus_after "$E2E_KING")"

e2e_note "a pair goes, with the count"
go_to_bottom "$E2E_PAIR_A"
press space
hear_result "$(name_of "$E2E_PAIR_A") chosen"
go_to_bottom "$E2E_PAIR_B"
press Return
e2e_take_away "$E2E_PAIR_A"
e2e_take_away "$E2E_PAIR_B"
hear_result "$(name_of "$E2E_PAIR_A") and $(name_of "$E2E_PAIR_B") removed. 25 of 28 cards left$(frees \
  "$E2E_PAIR_A" "$E2E_PAIR_B")" "$(focus_after "$E2E_PAIR_B")"

e2e_note "two cards that do not make 13"
go_to_bottom "$OTHER_A"
press space
hear_result "$(name_of "$OTHER_A") chosen"
go_to_bottom "$OTHER_B"
press space
hear_result "$(name_of "$OTHER_A") and $(name_of "$OTHER_B") do not make 13"

e2e_note "a covered card drops the choice; where am I says where the focus is"
go_to_bottom "$OTHER_A"
press space
hear_result "$(name_of "$OTHER_A") chosen"
press "${E2E_TO_STOCK[@]}" Down
hear_card 0
press space
hear_result "$(name_of 0) is covered. $(name_of "$OTHER_A") no longer chosen"
press KP_Enter
hear "$(name_of 0) push button." "Covered, row 1, card 1."

stock_card() {
  local seen
  read -ra seen <<<"$(e2e_cards)"
  ((seen[28] != 0)) && echo "${seen[28]}"
}

stock_turned_from() { # CARD
  [[ $(stock_card) != "$1" ]]
}

e2e_note "the deck turns up a stock card, and says which"
press "${E2E_TO_STOCK[@]}" Left
hear "Deck push button."
press space
e2e_poll 10 stock_card >/dev/null || e2e_fail "the stock place shows no face after Space on the deck"
turned=$(stock_card)
hear_result "Stock: $(card_name "$turned")"

e2e_note "the stock card chosen, then dropped by the next turn"
press Right
hear "$(card_name "$turned") push button." "Stock place."
press space
if (($(e2e_card_value "$turned") == 0)); then
  e2e_poll 10 stock_turned_from "$turned" || e2e_fail "the king stayed on the stock place"
  hear_result "$(card_name "$turned") removed. 25 of 28 cards left. Stock: $(card_name "$(stock_card)")"
  focused="Empty card place. Stock place"
else
  hear_result "$(card_name "$turned") chosen"
  press Left space
  e2e_poll 10 stock_turned_from "$turned" || e2e_fail "the stock did not turn"
  hear_result "Stock: $(card_name "$(stock_card)"). $(card_name "$turned") no longer chosen"
  focused="Deck"
fi

e2e_note "New Game in the middle of a game"
press ctrl+n
hear_result "New game. 28 cards. $focused"

e2e_note "each result was said once, and nothing else as a notification"
mapfile -t notifications < <(grep '^notification ' "$SPOKEN")
[[ ${notifications[*]} == "${RESULTS[*]}" ]] ||
  e2e_fail "the notifications said: $(printf '%s|' "${notifications[@]}"), not $(printf '%s|' "${RESULTS[@]}")"

ear_exit
echo "PASS"
