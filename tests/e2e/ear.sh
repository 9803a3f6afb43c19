# shellcheck shell=bash disable=SC2034
# Sourced by the tests that play by ear, after session.sh: the real game
# under the real screen reader, Orca, on a private desktop (X server,
# session bus, AT-SPI bus, window manager) and speaking through a private
# speech server that writes every text it is given to a file, SPOKEN, one
# text a line. The game is played with keys alone, and after each key the
# test waits for what Orca says.
source "$(dirname "${BASH_SOURCE[0]}")/../support/servers/atspi.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/servers/speech.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/servers/orca.sh"

# Seconds for Orca to say what a key brought: it takes a fraction of one, but
# a loaded machine may keep it waiting.
HEAR_SECONDS=30
# Milliseconds between two keys: Qt hands each key to the screen reader and
# waits up to 100 ms for its answer before it acts on the key, and keys
# typed faster than it gets its answers are lost on a busy machine.
KEY_GAP_MS=150

# Starts the desktop, Orca and the game on it, and waits for the table.
# When looking into a test by hand, E2E_ORCA_LOG (a file name) keeps Orca's
# debug log, whichever way the test ends; KEEP-HOOK, if given, is run first
# as the test ends, to keep what else the test wants kept.
ear_start() { # [KEEP-HOOK]
  EAR_KEEP_HOOK=${1:-}
  e2e_start_display
  atspi_start "$E2E_DIR/atspi" || missing_part "$SERVER_PROBLEM"
  speech_start "$E2E_DIR/speech" || missing_part "$SERVER_PROBLEM"
  SPOKEN=$E2E_DIR/speech/spoken
  orca_start "$E2E_DIR/orca" "$SPOKEN" || missing_part "$SERVER_PROBLEM"
  trap ear_keep EXIT
  # As on a desktop: the game turns its accessibility on because the screen
  # reader is running, with nothing set for it.
  e2e_start_program "$ZARIMBO_PROGRAM"
  e2e_wait_table
}

ear_keep() {
  local status=$?
  [[ -z $EAR_KEEP_HOOK ]] || "$EAR_KEEP_HOOK" || true
  [[ -z ${E2E_ORCA_LOG:-} ]] || cp "$E2E_DIR/orca/orca-debug.log" "$E2E_ORCA_LOG" || true
  (exit "$status")
  e2e_cleanup
}

RANKS=(Ace Two Three Four Five Six Seven Eight Nine Ten Jack Queen King)
SUITS=(Clubs Diamonds Hearts Spades)
card_name() { # CARD-NUMBER
  echo "${RANKS[($1 - 1) % 13]} of ${SUITS[($1 - 1) / 13]}"
}

# The lines of the transcript gone through so far, and the results the
# presses must have had, in order: Orca says a notification's role first.
HEARD=0
RESULTS=()
transcript() { tail -n "+$((HEARD + 1))" "$SPOKEN"; }

# Whether the lines given were said since the last key, in that order (other
# lines may come between them).
said_in_order() { # LINE...
  local line wanted=("$@") i=0
  while IFS= read -r line && ((i < ${#wanted[@]})); do
    [[ $line == "${wanted[i]}" ]] && i=$((i + 1))
  done < <(transcript)
  ((i == ${#wanted[@]}))
}

# Types the keys into the game, KEY_GAP_MS apart, and goes past all that
# was said before them.
press() { # KEY...
  HEARD=$(wc -l <"$SPOKEN")
  timeout 30 xdotool windowfocus --sync "$E2E_MAIN" key --clearmodifiers --delay "$KEY_GAP_MS" "$@" ||
    e2e_fail "could not type $* into the game"
}

# Waits for Orca to say the lines given, in that order, since the last key.
# When it does not, the end of Orca's own log says what it was doing.
hear() { # LINE...
  e2e_poll "$HEAR_SECONDS" said_in_order "$@" && return
  ear_orca_log_end
  e2e_fail "Orca did not say $(printf '"%s" ' "$@")after the keys; it said: $(transcript | tr '\n' '|')"
}

ear_orca_log_end() {
  echo "--- the end of Orca's debug log:" >&2
  tail -n 60 "$E2E_DIR/orca/orca-debug.log" >&2
}

# Waits for the result of a press, said as a notification, and for the
# lines given to be said after it.
hear_result() { # TEXT LINE...
  RESULTS+=("notification $1.")
  hear "notification $1." "${@:2}"
}

# Qt hands each key to the screen reader first and holds it until the
# answer comes: a key released just as Ctrl+X ends the game would be held
# for good, which the sanitizers count as a leak of Qt's. So the keys are
# let go only once the game has ended.
ear_exit() {
  e2e_note "Ctrl+X ends the game"
  HEARD=$(wc -l <"$SPOKEN")
  timeout 10 xdotool windowfocus --sync "$E2E_MAIN" keydown ctrl+x || e2e_fail "could not press Ctrl+X"
  e2e_wait_exit 10
  xdotool keyup ctrl+x
  ((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"
}
