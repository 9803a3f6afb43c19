#!/usr/bin/env bash
# The game's own sound, played by the real program: on a private display and
# a private sound server of the kind given (pulse, pipewire), a deal is
# silent and a click on the deck sounds the flick of the game's card.wav at
# the server's null sink.
#
#   game_sound.sh KIND
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/sink_recording.sh"
kind=${1:?the kind of sound server: pulse or pipewire}
source "$(dirname "$0")/../support/servers/$kind.sh"

SINK=zarimbo_e2e
# Samples of the recording, as in card.wav: 16-bit mono at its rate.
RATE=44100
# Far from the silence of a null sink, which is exactly zero; the flick's
# loudest samples are near half of full scale.
LOUD=1000

e2e_start_display
"${kind}_start" "$E2E_DIR/sound" "$SINK" || missing_part "$SERVER_PROBLEM"
require_tools od awk

# The number of loud samples in a raw recording or a wave file's samples.
loud_samples() { # FILE [BYTES-TO-SKIP]
  od -An -v -td2 -w2 -j "${2:-0}" "$1" |
    awk -v loud="$LOUD" '$1 > loud || $1 < -loud { n++ } END { print n + 0 }'
}

heard_at_least() { # SAMPLES
  (($(loud_samples "$E2E_DIR/heard.raw") >= $1))
}

# The flick as the game's folder holds it, after the wave file's header.
CUE=$(loud_samples "$E2E_FACES/card.wav" 44)
((CUE > 0)) || e2e_fail "the game's card.wav has no loud sample"

e2e_record_sink "$SINK" "$RATE" "$E2E_DIR/heard.raw"

e2e_start_program "$ZARIMBO_PROGRAM"
e2e_wait_table

e2e_note "a deal is silent"
e2e_key "$E2E_MAIN" ctrl+n
e2e_poll 20 e2e_deal_shown "" || e2e_fail "no deal within 20 s: $(e2e_cards)"
heard=$(loud_samples "$E2E_DIR/heard.raw")
((heard == 0)) || e2e_fail "$heard loud samples at the sink before the deck was clicked"

e2e_note "a click on the deck sounds the flick"
e2e_click_deck
# Most of it: the server may resample it on the way.
e2e_poll 10 heard_at_least $((CUE / 2)) ||
  e2e_fail "the flick did not reach $SINK: $(loud_samples "$E2E_DIR/heard.raw") of its $CUE loud samples"
e2e_note "heard $(loud_samples "$E2E_DIR/heard.raw") of the flick's $CUE loud samples"

e2e_key "$E2E_MAIN" ctrl+x
e2e_wait_exit 10
((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"
echo "PASS"
