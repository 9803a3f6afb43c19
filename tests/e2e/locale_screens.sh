#!/usr/bin/env bash
# The window on the screen in locales the game has no translation for, each
# against the game without any catalogues in the C locale, pixel for pixel:
# in C, for a player who puts English before German, and in the right-to-
# left locales of Arabic and Hebrew, where Qt's own catalogues are
# installed, the window is the same. Forced right to left, as a translation
# into such a language would make it, the menus may move to the right, but
# the table stays as it is, the English one and the German one. Each game
# gets a deal, and its pyramid lies as the game lays it left to right.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/deals.sh"

for locale in ar_EG he_IL de_DE; do
  locale -a | grep -qix "$locale.utf-\?8" ||
    missing_part "the locale $locale.UTF-8 is not installed (scripts/install-deps.sh makes it)"
done
qt_catalogues=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null || echo /usr/share/qt6/translations)
for qm in qtbase_ar.qm qtbase_he.qm; do
  [[ -f $qt_catalogues/$qm ]] || missing_part "Qt's catalogue $qm is not installed (package qt6-translations-l10n)"
done

e2e_start_display

# The game as it was before it had catalogues: a copy of its own, with the
# files it reads beside it and no translations.
bare=$E2E_DIR/bare
mkdir "$bare"
cp "$ZARIMBO_PROGRAM" "$bare/zarimbo"
cp "$E2E_FACES"/card{1..52}.gif "$E2E_FACES/card.wav" "$bare/"

# Whether the table shows the deal read, laid on the bare table as the game
# lays the pyramid from left to right, to the pixel.
laid() { # BARE-TABLE
  [[ $(e2e_probe table "$E2E_FACES" "$E2E_TX" "$E2E_TY" "$1" "${E2E_DEAL[@]}" 2>/dev/null) == 0 ]]
}

# Starts a game, takes a picture of its window and of its table before a
# deal, deals and sees the pyramid laid, and ends the game.
look() { # NAME PROGRAM-AND-ENVIRONMENT...
  local name=$1
  shift
  e2e_note "$name"
  e2e_start_program env -u LC_ALL -u LANG -u LANGUAGE "$@"
  e2e_wait_table
  e2e_save_window "$E2E_DIR/$name-window.png"
  e2e_probe save "$E2E_DIR/$name-table.png" "$E2E_TX" "$E2E_TY" "$E2E_CLIENT_WIDTH" "$E2E_CLIENT_HEIGHT"
  E2E_DEAL=()
  e2e_deal ctrl+n
  e2e_poll 10 laid "$E2E_DIR/$name-table.png" || e2e_fail "$name: the deal is not laid as the pyramid lies"
  e2e_key "$E2E_MAIN" ctrl+x
  e2e_wait_exit 10
  ((E2E_STATUS == 0)) || e2e_fail "$name: the game ended with status $E2E_STATUS"
  [[ ! -s $E2E_OUT.stderr ]] || e2e_fail "$name: the game wrote to stderr: $(<"$E2E_OUT.stderr")"
}

same() { # NAME REFERENCE PART
  cmp -s "$E2E_DIR/$2-$3.png" "$E2E_DIR/$1-$3.png" && return
  if [[ -n ${E2E_SHOTS:-} ]]; then cp "$E2E_DIR"/*.png "$E2E_SHOTS"/; fi
  e2e_fail "$1: the $3 is not as $2 shows it"
}

# Each look against one before it (- for none): the game without
# catalogues in C, or the German game laid out left to right. Qt's -reverse
# lays the window out right to left.
look bare LC_ALL=C "$bare/zarimbo"
while IFS='|' read -r name reference part environment arguments; do
  read -ra environment <<<"$environment"
  read -ra arguments <<<"$arguments"
  look "$name" "${environment[@]}" "$ZARIMBO_PROGRAM" "${arguments[@]}"
  [[ $reference == - ]] || same "$name" "$reference" "$part"
done <<'EOF'
C|bare|window|LC_ALL=C|
English-first|bare|window|LANG=de_DE.UTF-8 LANGUAGE=en_GB:de|
Arabic|bare|window|LANG=ar_EG.UTF-8|
Hebrew|bare|window|LANG=he_IL.UTF-8|
Hebrew-right-to-left|bare|table|LANG=he_IL.UTF-8|-reverse
German|-|-|LANG=de_DE.UTF-8|
German-right-to-left|German|table|LANG=de_DE.UTF-8|-reverse
EOF
if [[ -n ${E2E_SHOTS:-} ]]; then cp "$E2E_DIR"/*.png "$E2E_SHOTS"/; fi
echo "PASS"
