#!/usr/bin/env bash
# Which language the game speaks in a locale, as its help, a refused option
# and the report of a display that does not open show it: the first of the
# player's languages that the game has, with the usual fallbacks, and Qt's
# own texts in the same language; English in the C locale, in one the game
# has no translation for, and where the player puts English first, with the
# help then the same, byte for byte, as in C.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/translations.sh"

# What the game says in an environment: its help, and its first line of
# error when refusing an option and when no display opens (the failures
# themselves are the command-line and display tests' to check).
said() { # ENVIRONMENT...
  local bare=(env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE -u DISPLAY -u QT_QPA_PLATFORM "$@")
  "${bare[@]}" "$ZARIMBO_PROGRAM" --help
  { "${bare[@]}" QT_QPA_PLATFORM=offscreen "$ZARIMBO_PROGRAM" --bogus 2>&1 >/dev/null || true; } | head -n 1
  "${bare[@]}" "$ZARIMBO_PROGRAM" 2>&1 || true
}

english=$(said LC_ALL=C)
[[ $english == *"A pyramid patience card game."* ]] || e2e_fail "the help in C is not English: $english"

while IFS='|' read -r case environment language; do
  read -ra environment <<<"$environment"
  seen=$(said "${environment[@]}")
  if [[ $language == en ]]; then
    [[ $seen == "$english" ]] || e2e_fail "$case: not the English of the C locale, but: $seen"
    continue
  fi
  no_display=$(ts_text "$language" '%1: %2')
  no_display=${no_display/\%1/X11}
  no_display=${no_display/\%2/$(ts_text "$language" 'DISPLAY is not set')}
  for text in "$(ts_text "$language" 'A pyramid patience card game.')" \
    "zarimbo: $(ts_text "$language" "unknown option '%1'" | sed 's/%1/bogus/')" \
    "zarimbo: $(ts_text "$language" 'cannot open a display: %1' | sed 's/%1//')$no_display"; do
    [[ $seen == *"$text"* ]] || e2e_fail "$case: '$text' is not in what the game says: $seen"
  done
  # Qt's own text in the help, from Qt's catalogue of the language.
  [[ $seen != Usage:* ]] || e2e_fail "$case: Qt's own texts are English: $seen"
done <<'EOF'
German|LANG=de_DE.UTF-8|de
Austrian German, with German for it|LANG=de_AT.UTF-8|de
Canadian French|LANG=fr_CA.UTF-8|fr
Mexican Spanish|LANG=es_MX.UTF-8|es
Swiss Italian, with Italian for it|LANG=it_CH.UTF-8|it
Brazilian Portuguese|LANG=pt_BR.UTF-8|pt_BR
Belgian Dutch, with Dutch for it|LANG=nl_BE.UTF-8|nl
Turkish|LANG=tr_TR.UTF-8|tr
Polish|LANG=pl_PL.UTF-8|pl
Russian|LANG=ru_RU.UTF-8|ru
Ukrainian|LANG=uk_UA.UTF-8|uk
Czech|LANG=cs_CZ.UTF-8|cs
Belarusian, with Russian for it in LANGUAGE|LANG=be_BY.UTF-8 LANGUAGE=be:ru|ru
Japanese|LANG=ja_JP.UTF-8|ja
Korean|LANG=ko_KR.UTF-8|ko
Chinese of the mainland, in simplified characters|LANG=zh_CN.UTF-8|zh_CN
Chinese of Taiwan, in traditional characters|LANG=zh_TW.UTF-8|zh_TW
Chinese named alone, in simplified characters|LANG=de_DE.UTF-8 LANGUAGE=zh|zh_CN
LC_ALL before LANG|LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8|fr
LC_MESSAGES before LANG|LC_MESSAGES=es_ES.UTF-8 LANG=de_DE.UTF-8|es
LANGUAGE, the first language the game has|LANG=hu_HU.UTF-8 LANGUAGE=hu:fr:de|fr
a language Qt has and the game has not|LANG=hu_HU.UTF-8|en
a right-to-left language|LANG=ar_EG.UTF-8|en
English before German|LANG=de_DE.UTF-8 LANGUAGE=en_GB:de|en
C, whatever LANGUAGE says|LC_ALL=C LANGUAGE=de|en
C.UTF-8, whatever LANGUAGE says|LANG=C.UTF-8 LANGUAGE=fr|en
POSIX|LANG=POSIX|en
POSIX, whatever LANGUAGE says|LANG=POSIX LANGUAGE=de|en
no locale at all|LANGUAGE=|en
EOF
echo "PASS"
