#!/usr/bin/env bash
# The Windows game, as its zip unpacks, played under Wine on a private X
# server with a private Wine prefix and a private PulseAudio: the first
# paint, the card back as the Linux game draws it, a deal showing the card
# files, a king and a pair removed with the label rewritten, a stock turn
# with the cue heard as card.wav holds it, Windows' default sound in its
# place when card.wav is missing, the rules box, Exit, and a missing
# face, or a folder in its place, ending the game with an error box and
# status 1.
#   play_under_wine.sh [LANGUAGE]
# With a language other than English, the game is played in a locale of it,
# whose language Wine gives Windows programs: the rules box and the reports
# speak it, and the box's lines show in glyphs of the language's own, not in
# the boxes a font without them draws.
#
# Wine draws Qt's default font from whatever fonts this machine has, not
# Windows' Segoe UI, so nothing here reads a text off the screen: the label
# is judged by whether its picture changes, and only when the count does.
#
# The caller sets ZARIMBO_PROGRAM (the Linux game, whose folder holds the
# card files), ZARIMBO_WINDOWS_BUILD (the Windows build's folder),
# ZARIMBO_WINDOWS_PACKAGE (the name of the zip there, without .zip) and
# ZARIMBO_TS_DIR (the folder of the .ts files).
source "$(dirname "$0")/../e2e/session.sh"
source "$(dirname "$0")/../e2e/deals.sh"
source "$(dirname "$0")/../e2e/sink_recording.sh"
source "$(dirname "$0")/../support/servers/pulse.sh"
source "$(dirname "$0")/../support/servers/wine.sh"
source "$(dirname "$0")/../e2e/translations.sh"
source "$(dirname "$0")/box_ok.sh"

language=${1:-en}
if [[ $language != en ]]; then
  locale=$(ts_locale "$language") ||
    missing_part "no locale of the language $language is installed (scripts/install-deps.sh makes them)"
fi
rules_title=$(ts_text "$language" '%1 Rules')
rules_title=${rules_title//%1/Zarimbo}

zip=${ZARIMBO_WINDOWS_BUILD:-}/${ZARIMBO_WINDOWS_PACKAGE:?}.zip
[[ -f $zip ]] || missing_part "no Windows build of the game at '$zip' (make windows makes it)"
require_tools unzip od awk python3

SINK=zarimbo_wine
RATE=44100

e2e_start_display
pulse_start "$E2E_DIR/sound" "$SINK" || missing_part "$SERVER_PROBLEM"
wine_start "$E2E_DIR/wine" || missing_part "$SERVER_PROBLEM"

unzip -q "$zip" -d "$E2E_DIR/unpacked"
game=$(dirname "$(find "$E2E_DIR/unpacked" -name Zarimbo.exe)")

e2e_note "the program file names its version, nothing of libcanberra, PulseAudio or X11 is linked, and no GIF reader but the game's own is shipped"
# Windows keeps the version information's strings in UTF-16.
for said in "${ZARIMBO_VERSION:?}" Zarimbo.exe; do
  utf16=$(printf '%s' "$said" | iconv -t UTF-16LE | od -An -tx1 | tr -d ' \n')
  od -An -tx1 "$game/Zarimbo.exe" | tr -d ' \n' | grep -q "$utf16" ||
    e2e_fail "the program file's version information does not say $said"
done
linked=$(find "$game" -iname '*.dll' -o -iname '*.exe' | while read -r file; do
  x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'
done | sort -u)
! grep -Eiq 'canberra|pulse|x11|xcb|gif' <<<"$linked" || e2e_fail "the Windows game links $(tr '\n' ' ' <<<"$linked")"
gif_plugins=$(find "$game" -iname '*gif*.dll')
[[ -z $gif_plugins ]] || e2e_fail "the Windows game ships $gif_plugins, which it does not load"

e2e_note "the Linux game's card back, to hold the Windows one to"
deck_back=$E2E_DIR/linux_card_back.png
e2e_start_program "$ZARIMBO_PROGRAM"
e2e_wait_table
e2e_probe save "$deck_back" "$((E2E_TX + E2E_DECK_X))" "$((E2E_TY + E2E_DECK_Y))" 71 96
e2e_key "$E2E_MAIN" ctrl+x
e2e_wait_exit 10

e2e_record_sink "$SINK" "$RATE" "$E2E_DIR/heard.raw"
# Every Windows game from here on runs in the language's locale.
[[ $language == en ]] || export LC_ALL=$locale

e2e_note "the first paint"
e2e_start_program wine "$game/Zarimbo.exe"
e2e_wait_table
((E2E_TX == 203 && E2E_TY == 135)) || e2e_fail "the table opens at $E2E_TX,$E2E_TY, not 203,135"
[[ $(e2e_probe pixel 203,134) != "$E2E_TABLE_GREEN" ]] || e2e_fail "green above 203,135: the table starts higher"
((E2E_WW == E2E_CLIENT_WIDTH)) || e2e_fail "the window is $E2E_WW wide, not $E2E_CLIENT_WIDTH"
e2e_pixels_are "$E2E_TABLE_GREEN" 2,150 580,150 300,298 300,250 || e2e_fail "the table is not green"
differing=$(e2e_probe differs "$deck_back" "$((E2E_TX + E2E_DECK_X))" "$((E2E_TY + E2E_DECK_Y))")
((differing == 0)) || e2e_fail "$differing pixels of the card back differ from the Linux game's"

# Whether the rules box's lines show in the language's own glyphs: its
# widest line is at least two thirds as wide as the longest of its texts
# would be with each full-width character as wide as a line is high and any
# other half that. A font without the characters draws a narrow box for
# each, half as wide or less.
rules_in_glyphs() { # BOX
  local x y width height bands band _ band_height left right widest=0 tallest=0 ems
  read -r x y width height < <(e2e_window_place "$1")
  drawn() {
    mapfile -t bands < <(e2e_probe lines "$x" "$y" "$width" "$height")
    ((${#bands[@]} >= 10))
  }
  e2e_poll 10 drawn || e2e_fail "the rules box shows no ten lines: ${bands[*]}"
  for band in "${bands[@]:0:10}"; do
    read -r _ band_height left right <<<"$band"
    ((right - left <= widest)) || widest=$((right - left))
    ((band_height <= tallest)) || tallest=$band_height
  done
  ems=$(ts_context "$language" RulesText | python3 -c '
import sys, unicodedata
print(max(sum(1 if unicodedata.east_asian_width(c) in "WF" else 0.5 for c in line.rstrip("\n")) for line in sys.stdin))')
  e2e_note "the rules box's widest line is $widest pixels, its lines $tallest high, its longest text $ems wide"
  python3 -c 'import sys; w, h, e = map(float, sys.argv[1:]); sys.exit(w < 2 / 3 * e * h)' "$widest" "$tallest" "$ems" ||
    e2e_fail "the rules box's widest line is $widest pixels, less than two thirds of $ems times its lines' height of $tallest: not the language's glyphs"
}

# The label's picture, to hold a later one to.
label_shot() { # FILE
  e2e_probe save "$1" "$((E2E_TX + E2E_LABEL_X))" "$((E2E_TY + E2E_LABEL_Y))" "$E2E_LABEL_W" "$E2E_LABEL_H"
}
label_differs_from() { # FILE
  (($(e2e_probe differs "$1" "$((E2E_TX + E2E_LABEL_X))" "$((E2E_TY + E2E_LABEL_Y))") > 0))
}

e2e_note "New Game shows 28 of the card files"
e2e_deal_until_plays ctrl+n
label_shot "$E2E_DIR/label_dealt.png"
played=("${E2E_DEAL[@]}")

e2e_note "a king leaves alone and the label is rewritten"
e2e_click_place "$E2E_KING"
played[E2E_KING]=0
e2e_poll 10 e2e_shows "${played[*]}" || e2e_fail "expected faces ${played[*]}, seen $(e2e_cards)"
e2e_poll 10 label_differs_from "$E2E_DIR/label_dealt.png" || e2e_fail "the label stayed as it was after the king"
label_shot "$E2E_DIR/label_king.png"

e2e_note "a pair leaves together and the label is rewritten"
e2e_click_place "$E2E_PAIR_A"
e2e_click_place "$E2E_PAIR_B"
played[E2E_PAIR_A]=0
played[E2E_PAIR_B]=0
e2e_poll 10 e2e_shows "${played[*]}" || e2e_fail "expected faces ${played[*]}, seen $(e2e_cards)"
e2e_poll 10 label_differs_from "$E2E_DIR/label_king.png" || e2e_fail "the label stayed as it was after the pair"
label_differs_from "$E2E_DIR/label_dealt.png" || e2e_fail "the label after the pair reads as after the deal"
label_shot "$E2E_DIR/label_pair.png"

# The cues before have died away once the last half second heard is silent;
# what comes after is the next cue's.
quiet() {
  local bytes=$((RATE / 2 * 2))
  (($(stat -c %s "$E2E_DIR/heard.raw") > bytes)) || return 1
  tail -c "$bytes" "$E2E_DIR/heard.raw" | od -An -v -td2 -w2 | awk '$1 > 1000 || $1 < -1000 { exit 1 }'
}

# How closely what was heard since heard_before follows a wave file's
# samples, 1 for the same sound whatever its loudness. The two are laid
# together by their last loud sample: the sink may have rendered the first
# milliseconds of a stream before the stream came, and those are heard
# neither whole nor at all, so they are left out of the match.
cue_match() { # WAVE-FILE
  python3 - "$1" "$E2E_DIR/heard.raw" "$heard_before" <<'EOF'
import array, sys, wave
with wave.open(sys.argv[1]) as w:
    assert w.getnchannels() == 1 and w.getsampwidth() == 2
    cue = array.array('h', w.readframes(w.getnframes()))
heard = array.array('h')
with open(sys.argv[2], 'rb') as f:
    f.seek(int(sys.argv[3]) // 2 * 2)
    data = f.read()
heard.frombytes(data[:len(data) // 2 * 2])
loud = 1000
lost = 1000  # more than the sink's 20 ms
def last_loud(samples):
    return next((i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > loud), None)
a, b = last_loud(cue), last_loud(heard)
def correlation(shift):
    start = b - a + shift
    if start + lost < 0 or start + len(cue) > len(heard):
        return 0.0
    x, y = cue[lost:], heard[start + lost:start + len(cue)]
    sxy = sum(p * q for p, q in zip(x, y))
    sxx = sum(p * p for p in x)
    syy = sum(q * q for q in y)
    return sxy / (sxx * syy) ** 0.5 if sxx and syy else 0.0
print(0.0 if a is None or b is None else max(correlation(s) for s in range(-8, 9)))
EOF
}
cue_heard() { # WAVE-FILE
  python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) >= 0.95 else 1)" "$(cue_match "$1")"
}

# Turns the stock once the sink is quiet, and expects the cue of the wave
# file given.
turn_stock_hearing() { # WAVE-FILE
  e2e_poll 10 quiet || e2e_fail "the sink does not fall silent after the cues before"
  heard_before=$(stat -c %s "$E2E_DIR/heard.raw")
  e2e_turn_stock "${E2E_DEAL[*]}" played
  e2e_poll 10 cue_heard "$1" || e2e_fail "the cue heard at $SINK does not match $1: correlation $(cue_match "$1")"
  e2e_note "the cue heard matches $(basename "$1") with correlation $(cue_match "$1")"
}

e2e_note "the deck turns up a stock card, with the cue as card.wav holds it"
turn_stock_hearing "$E2E_FACES/card.wav"
! label_differs_from "$E2E_DIR/label_pair.png" || e2e_fail "turning the stock rewrote the label"

e2e_note "without card.wav, the deck sounds Windows' default sound"
# A default sound of the test's own, card.wav backwards.
default_sound=$WINEPREFIX/drive_c/default.wav
python3 - "$E2E_FACES/card.wav" "$default_sound" <<'EOF'
import array, sys, wave
with wave.open(sys.argv[1]) as w:
    params, samples = w.getparams(), array.array('h', w.readframes(w.getnframes()))
samples.reverse()
with wave.open(sys.argv[2], 'wb') as out:
    out.setparams(params)
    out.writeframes(samples.tobytes())
EOF
# Wine plays win.ini's default sound for a file that it cannot play, and
# keeps that part of win.ini in the registry.
wine reg add 'HKCU\Control Panel\Sounds' /v Default /d 'C:\default.wav' /f >/dev/null 2>&1 ||
  e2e_fail "could not name the default sound in Wine's registry"
mv "$game/card.wav" "$game/card.wav.away"
turn_stock_hearing "$default_sound"
mv "$game/card.wav.away" "$game/card.wav"

e2e_note "F1 opens the rules box, and OK closes it"
e2e_key "$E2E_MAIN" F1
box=$(e2e_wait_window "^$rules_title\$" 20)
[[ $language == en ]] || rules_in_glyphs "$box"
wine_click_ok "$box"
e2e_poll 10 e2e_no_window "^$rules_title\$" || e2e_fail "OK did not close the rules box"
[[ $(e2e_cards) == "${played[*]}" ]] || e2e_fail "the rules box changed the table"

e2e_note "Ctrl+X ends the game with status 0"
e2e_key "$E2E_MAIN" ctrl+x
e2e_wait_exit 20
((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"

# A face that is missing, and one that is a folder, which Windows opens as
# well as a file when it is asked to; the report names the reason, in the
# language's words around the face's file. Windows words the reason of a
# missing file itself, in the locale's language.
report=$(ts_text "$language" 'cannot load card picture %1: %2' | sed 's/[][\.*^$]/\\&/g')
face='.*card7\.gif'
missing_reason='File not found'
[[ $language == en ]] || missing_reason='.\+'
for spoilt in "missing|$missing_reason" "folder|$(ts_text "$language" 'not a regular file')"; do
  reason=${spoilt#*|} spoilt=${spoilt%|*}
  e2e_note "a $spoilt face: the error box, then status 1"
  rm -rf "$game/card7.gif"
  [[ $spoilt == missing ]] || mkdir "$game/card7.gif"
  e2e_start_program wine "$game/Zarimbo.exe"
  e2e_wait_table
  face_report=${report/\%1/"$face"}
  e2e_deal_until_fault "${face_report/\%2/".*"}"
  grep -q "${face_report/\%2/"$reason"}" "$E2E_OUT.stderr" ||
    e2e_fail "the report does not say $reason: $(<"$E2E_OUT.stderr")"
  e2e_poll 20 e2e_error_box || e2e_fail "no error box beside the table"
  e2e_running || e2e_fail "the game ended before its error box was closed"
  e2e_key "$E2E_BOX" Return
  e2e_wait_exit 20
  ((E2E_STATUS == 1)) || e2e_fail "the $spoilt face ended the game with status $E2E_STATUS, not 1"
done
echo "PASS"
