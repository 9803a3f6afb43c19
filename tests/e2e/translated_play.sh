#!/usr/bin/env bash
# The game in the language $1, started in a locale of that language as a
# player's desktop starts it, and played by the keys of its own menus: the
# label's first caption, a deal by the File menu's letters, the count after
# a click, the rules box by the Help menu's, and Exit, with the texts of
# translations/zarimbo_$1.ts.
language=${1:?which language}
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/deals.sh"
source "$(dirname "$0")/translations.sh"

locale=$(ts_locale "$language") ||
  missing_part "no locale of the language $language is installed (scripts/install-deps.sh makes them)"
e2e_note "playing in $locale"
# The screen probe draws the captions it holds the label to in the fonts
# that the locale chooses, as the game's are; the game takes it from LANG.
export LC_ALL=$locale

translated() { ts_text "$language" "$1"; }

# The letter that an entry's mnemonic marks, as xdotool names the key: one
# beyond ASCII, such as a Cyrillic letter, by its Unicode keysym, which
# xdotool lays on a spare key while it types it, as a keyboard layout of
# that script would have it.
letter() { # TEXT
  local after=${1#*&}
  local key=${after:0:1}
  key=${key,,}
  if [[ $key == [a-z0-9] ]]; then echo "$key"; else printf 'U%04X\n' "'$key"; fi
}

file_menu=$(letter "$(translated '&File')")
new_game=$(letter "$(translated '&New Game')")
exit_game=$(letter "$(translated 'E&xit')")
help_menu=$(letter "$(translated '&Help')")
rules=$(letter "$(translated '&Rules')")
first_caption=$(translated 'Cards Left')
count=$(translated 'Cards left %n')
rules_title=$(translated '%1 Rules')
rules_title=${rules_title//%1/Zarimbo}

e2e_start_display
e2e_start_program env -u LC_ALL -u LANGUAGE LANG="$locale" "$ZARIMBO_PROGRAM"
e2e_wait_table

e2e_note "the label before a deal"
e2e_poll 10 e2e_label_is "$first_caption" "Cards Left" || e2e_fail "the label does not read '$first_caption'"

e2e_note "New Game by Alt+$file_menu $new_game"
e2e_deal "alt+$file_menu" "$new_game"

e2e_note "a click on the bottom row rewrites the label"
# A king leaves at once; any other card is selected, and nothing leaves.
counted() {
  local seen
  seen=$(e2e_label "${count/\%n/28}" "${count/\%n/27}" "Cards left 28" "Cards left 27" "$first_caption")
  [[ $seen == 1 || $seen == 2 ]]
}
e2e_click_place 21
e2e_poll 10 counted || e2e_fail "the label does not read '${count/\%n/28}' or '${count/\%n/27}'"

e2e_note "Rules by Alt+$help_menu $rules"
e2e_key "$E2E_MAIN" "alt+$help_menu" "$rules"
box=$(e2e_wait_window "^$rules_title\$" 10)
e2e_key "$box" Return
e2e_poll 10 e2e_no_window "^$rules_title\$" || e2e_fail "Return did not close the rules box"

e2e_note "Exit by Alt+$file_menu $exit_game"
e2e_key "$E2E_MAIN" "alt+$file_menu" "$exit_game"
e2e_wait_exit 10
((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"
[[ ! -s $E2E_OUT.stderr ]] || e2e_fail "the game wrote to stderr: $(<"$E2E_OUT.stderr")"
echo "PASS"
