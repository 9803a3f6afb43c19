# shellcheck shell=bash
# Sourced by the end-to-end tests of the game's languages: its texts as the
# .ts files in $ZARIMBO_TS_DIR give them, and the locales it is played in.

# The translation of a text into a language; the text itself for English,
# the game's own language. Of a text with plural forms, the last: the one of
# a count of many in each of the game's languages.
ts_text() { # LANGUAGE SOURCE
  [[ $1 == en ]] && {
    echo "$2"
    return
  }
  /usr/bin/python3 - "${ZARIMBO_TS_DIR:?}/zarimbo_$1.ts" "$2" <<'EOF'
import sys
import xml.etree.ElementTree as ET

for message in ET.parse(sys.argv[1]).getroot().iter("message"):
    if message.findtext("source") == sys.argv[2]:
        forms = message.findall("translation/numerusform")
        print(forms[-1].text if forms else message.findtext("translation"))
        break
else:
    sys.exit(f"{sys.argv[2]!r} is not in {sys.argv[1]}")
EOF
}

# The translations of a context's texts into a language, one a line, in the
# order of the sources.
ts_context() { # LANGUAGE CONTEXT
  /usr/bin/python3 - "${ZARIMBO_TS_DIR:?}/zarimbo_$1.ts" "$2" <<'EOF'
import sys
import xml.etree.ElementTree as ET

for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    if context.findtext("name") == sys.argv[2]:
        for message in context.iter("message"):
            print(message.findtext("translation"))
EOF
}

# The locale a player of a language has: the first the C library holds, or
# the one of its country where the code names one, as zh_TW does. Fails
# where there is none.
ts_locale() { # LANGUAGE
  locale -a | grep -m1 -i "^$1\(_[A-Z]*\)\?\.utf-\?8$"
}
