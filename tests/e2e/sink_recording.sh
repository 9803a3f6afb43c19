# shellcheck shell=bash
# Sourced after session.sh by the end-to-end tests that listen to the game:
# what a sound server's null sink plays, recorded into a file until the test
# ends.

# Records the monitor of SINK into FILE as 16-bit mono samples at RATE, and
# waits until the recording runs. A null sink with nothing to play renders
# far ahead, and a stream that starts then loses its first milliseconds; a
# stream of silence, running as long as the recorder, keeps it rendering a
# little at a time.
e2e_record_sink() { # SINK RATE FILE
  local sink=$1 rate=$2 file=$3
  server_launch TERM /dev/null "$E2E_DIR/pacat.log" \
    pacat --playback --device="$sink" --format=s16le --rate="$rate" --channels=1 --raw --latency-msec=20 /dev/zero ||
    e2e_fail "$SERVER_PROBLEM"
  server_launch TERM "$file" "$E2E_DIR/parec.log" \
    parec --device="$sink.monitor" --format=s16le --rate="$rate" --channels=1 --raw --latency-msec=20 ||
    e2e_fail "$SERVER_PROBLEM"
  e2e_poll 10 test -s "$file" || e2e_fail "the monitor of $sink records nothing: $(<"$E2E_DIR/parec.log")"
}
