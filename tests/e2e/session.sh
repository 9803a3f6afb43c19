# shellcheck shell=bash disable=SC2034
# Sourced by the end-to-end tests: a private X server, the game running on it
# with its output caught, and the hands and eyes to play it. Everything it
# starts is stopped again when the test script ends, however it ends.
#
# The caller sets ZARIMBO_PROGRAM (the game) and ZARIMBO_SCREEN_PROBE. When
# looking into a test by hand, E2E_SHOTS (a folder) keeps the pictures it
# takes and E2E_KEEP_FAILURE (a file name) the screen at a failure.
#
# Every wait here is bounded, so that a game that hangs fails the test
# instead of stopping the run.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/missing_part.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/servers/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_windows.sh"

# The game's table, in pixels from the top-left corner of the client area.
E2E_CLIENT_WIDTH=585
E2E_CLIENT_HEIGHT=300
E2E_DECK_X=8 E2E_DECK_Y=8
E2E_LABEL_X=240 E2E_LABEL_Y=8 E2E_LABEL_W=105 E2E_LABEL_H=17
E2E_TABLE_GREEN=008000

e2e_fail() {
  echo "FAIL: $*" >&2
  if [[ -n ${E2E_OUT:-} && -s $E2E_OUT.stderr ]]; then
    echo "--- the game's stderr:" >&2
    cat "$E2E_OUT.stderr" >&2
  fi
  if [[ -n ${DISPLAY:-} && -n ${E2E_KEEP_FAILURE:-} ]]; then
    e2e_probe save "$E2E_KEEP_FAILURE" 2>/dev/null && echo "screen saved to $E2E_KEEP_FAILURE" >&2
  fi
  exit 1
}

e2e_note() { echo "--- $*"; }

e2e_member() { # VALUE LIST...
  local value=$1 item
  shift
  for item; do [[ $item == "$value" ]] && return 0; done
  return 1
}

# Runs a command until it succeeds, for at most $1 seconds.
e2e_poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

[[ -x ${ZARIMBO_PROGRAM:-} ]] || e2e_fail "ZARIMBO_PROGRAM does not name the game: ${ZARIMBO_PROGRAM:-}"
[[ -x ${ZARIMBO_SCREEN_PROBE:-} ]] || e2e_fail "ZARIMBO_SCREEN_PROBE does not name the probe: ${ZARIMBO_SCREEN_PROBE:-}"

E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zarimbo-e2e.XXXXXX")
E2E_PROGRAM_PID=
E2E_WRAPPER_PID=
E2E_GUARD_PID=
E2E_OUT=
mkdir "$E2E_DIR/pids"

e2e_cleanup() {
  local status=$?
  trap - EXIT INT TERM
  if [[ -n $E2E_GUARD_PID ]]; then
    kill -TERM "$E2E_GUARD_PID" 2>/dev/null || true
    wait "$E2E_GUARD_PID" 2>/dev/null || true
  fi
  if [[ -n $E2E_PROGRAM_PID ]]; then
    kill -KILL "$E2E_PROGRAM_PID" 2>/dev/null || true
  fi
  if [[ -n $E2E_WRAPPER_PID ]]; then
    wait "$E2E_WRAPPER_PID" 2>/dev/null || true
  fi
  server_stop_all
  # Files a test made unreadable must still go.
  chmod -R u+rwX "$E2E_DIR" 2>/dev/null || true
  rm -rf "$E2E_DIR"
  exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A test killed outright (SIGKILL, as by a test runner's time limit) runs no
# trap; this guard then stops the game it had started. Its X server ends
# with it by itself.
(
  set +e
  sleeper=
  trap 'kill "$sleeper"; exit 0' TERM
  while kill -0 $$; do
    sleep 1 &
    sleeper=$!
    wait "$sleeper"
  done
  # The wrapper first, so that it writes nothing more into the folder.
  for pid in wrapper program; do kill -KILL "$(<"$E2E_DIR/pids/$pid")"; done
  chmod -R u+rwX "$E2E_DIR"
  rm -rf "$E2E_DIR"
) >/dev/null 2>&1 &
E2E_GUARD_PID=$!

# A home of the test's own, so that no setting, cache or sound server of the
# person running the tests takes part. The sound library would otherwise
# start a sound server of its own that outlives the test.
e2e_make_home() { # DIR
  mkdir -p "$1/home/.config/pulse" "$1/runtime"
  chmod 700 "$1/runtime"
  echo "autospawn = no" >"$1/home/.config/pulse/client.conf"
}
e2e_make_home "$E2E_DIR"
export HOME=$E2E_DIR/home XDG_RUNTIME_DIR=$E2E_DIR/runtime
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER \
  XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XAUTHORITY
mkdir -p "$E2E_DIR/work"

# The tests' private X server (xvfb.sh), with xdotool for the hands, on a
# screen of the usual size unless another is given (WIDTHxHEIGHTxDEPTH).
e2e_start_display() { # [SCREEN]
  require_tools xdotool xwininfo
  xvfb_start "$E2E_DIR/xvfb" "${1:-}" || missing_part "$SERVER_PROBLEM"
}

e2e_probe() {
  # The probe is a helper of the tests: what it leaves at exit is not the
  # game's to answer for.
  ASAN_OPTIONS=detect_leaks=0 timeout 30 "$ZARIMBO_SCREEN_PROBE" "$@"
}

# Starts a command (the game, maybe behind a wrapper that execs it) in the
# background, with its output in $E2E_OUT.stdout and .stderr and, once it has
# ended, its exit status in $E2E_OUT.status.
e2e_start_program() {
  E2E_OUT=$E2E_DIR/program
  rm -f "$E2E_OUT".*
  (
    cd "$E2E_DIR/work"
    "$@" </dev/null >"$E2E_OUT.stdout" 2>"$E2E_OUT.stderr" &
    echo $! >"$E2E_OUT.pid.new"
    mv "$E2E_OUT.pid.new" "$E2E_OUT.pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$E2E_OUT.status.new"
    mv "$E2E_OUT.status.new" "$E2E_OUT.status"
  ) 2>/dev/null &
  E2E_WRAPPER_PID=$!
  echo "$E2E_WRAPPER_PID" >"$E2E_DIR/pids/wrapper"
  e2e_poll 10 test -s "$E2E_OUT.pid" || e2e_fail "the game did not start"
  E2E_PROGRAM_PID=$(<"$E2E_OUT.pid")
  echo "$E2E_PROGRAM_PID" >"$E2E_DIR/pids/program"
}

e2e_running() { [[ ! -e $E2E_OUT.status ]]; }

# Waits for the game to end and sets E2E_STATUS. A game killed by a signal
# (an abort, a crash) fails the test here.
e2e_wait_exit() { # TIMEOUT
  e2e_poll "$1" test -e "$E2E_OUT.status" || e2e_fail "the game did not end within $1 s"
  E2E_STATUS=$(<"$E2E_OUT.status")
  E2E_PROGRAM_PID=
  rm -f "$E2E_DIR/pids/program" "$E2E_DIR/pids/wrapper"
  wait "$E2E_WRAPPER_PID" 2>/dev/null || true
  E2E_WRAPPER_PID=
  if ((E2E_STATUS > 128)); then
    e2e_fail "the game was killed by signal $((E2E_STATUS - 128)) (status $E2E_STATUS)"
  fi
}

e2e_wait_window() { # PATTERN TIMEOUT
  x_wait_window "$1" "$2" || e2e_fail "no window named $1 within $2 s"
}

e2e_no_window() { # PATTERN
  [[ -z $(x_windows "$1") ]]
}

# Where a window's inside lies on the screen, X Y WIDTH HEIGHT, framed by a
# window manager or not. (xdotool's getwindowgeometry counts a frame's
# border and title bar in twice.)
e2e_window_place() { # WINDOW
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# Waits for the table window and sets E2E_MAIN (its id) and E2E_TX, E2E_TY:
# the top-left corner of its client area on the screen.
e2e_wait_table() {
  E2E_MAIN=$(e2e_wait_window '^Zarimbo$' 30)
  local X Y WIDTH HEIGHT
  read -r X Y WIDTH HEIGHT < <(e2e_window_place "$E2E_MAIN")
  E2E_WX=$X E2E_WY=$Y E2E_WW=$WIDTH E2E_WH=$HEIGHT
  # The client area is what lies below the menu bar.
  E2E_TX=$X
  E2E_TY=$((Y + HEIGHT - E2E_CLIENT_HEIGHT))
  # The first drawing may come a little after the window is mapped.
  e2e_poll 20 e2e_pixels_are "$E2E_TABLE_GREEN" 300,150 ||
    e2e_fail "the table window at $X,$Y ${WIDTH}x$HEIGHT is not drawn green"
}

# Colours at points given relative to the table, RRGGBB one a line.
e2e_pixels() { # X,Y...
  local point args=()
  for point; do
    args+=("$((E2E_TX + ${point%,*})),$((E2E_TY + ${point#*,}))")
  done
  e2e_probe pixel "${args[@]}"
}

e2e_pixels_are() { # RRGGBB X,Y...
  local colour=$1
  shift
  ! e2e_pixels "$@" | grep -vqx "$colour"
}

# The server takes the move and the click in order, so the click lands where
# the pointer went; waiting for the move (--sync) would wait for ever when
# the pointer is there already.
e2e_click() { # X Y, relative to the table
  xdotool mousemove "$((E2E_TX + $1))" "$((E2E_TY + $2))" click 1
}

# The top-left corner of a card place (pyramid slot 0..27, or 28 for the
# stock place) on the table, in E2E_PLACE_X and E2E_PLACE_Y. The pyramid's
# rows lie 360 twips apart, its cards 1200 apart, 15 twips to a pixel.
e2e_place_corner() { # PLACE
  if (($1 == 28)); then
    E2E_PLACE_X=88 E2E_PLACE_Y=8
    return
  fi
  local row=1 first=0
  while (($1 >= first + row)); do
    first=$((first + row))
    row=$((row + 1))
  done
  E2E_PLACE_X=$(((3840 - 600 * (row - 1) + 1200 * ($1 - first)) / 15))
  E2E_PLACE_Y=$(((600 + 360 * (row - 1)) / 15))
}

# A click near the top of a card place, where every card of the pyramid is
# in sight whether it is covered or not.
e2e_click_place() { # PLACE
  e2e_place_corner "$1"
  e2e_click "$((E2E_PLACE_X + 35))" "$((E2E_PLACE_Y + 10))"
}

e2e_click_deck() {
  e2e_click "$((E2E_DECK_X + 35))" "$((E2E_DECK_Y + 48))"
}

# Keys to a window, which gets the input focus first: with no window manager
# nothing else gives it.
e2e_key() { # WINDOW KEY...
  local window=$1
  shift
  timeout 10 xdotool windowfocus --sync "$window" key --clearmodifiers "$@" ||
    e2e_fail "could not type $* into window $window"
}

# The faces the probe knows the cards by: those of the game's own folder.
E2E_FACES=$(dirname "$(readlink -f "$ZARIMBO_PROGRAM")")

# The faces seen at the 29 card places, as numbers: pyramid slots 0..27, then
# the stock place; 0 where no face is seen.
e2e_cards() {
  e2e_probe cards "$E2E_FACES" "$E2E_TX" "$E2E_TY"
}

e2e_shows() { # EXPECTED-READING
  [[ $(e2e_cards) == "$1" ]]
}

# Whether a deal is on the screen: two readings in a row agree, differ from
# the previous deal and show 28 different faces in the pyramid and none in
# the stock place. Sets E2E_DEAL to the reading.
E2E_DEAL=()
e2e_deal_shown() { # PREVIOUS-READING
  local a b
  a=$(e2e_cards)
  b=$(e2e_cards)
  [[ $a == "$b" && $a != "$1" ]] || return 1
  local seen
  read -ra seen <<<"$a"
  ! e2e_member 0 "${seen[@]:0:28}" || return 1
  (($(printf '%s\n' "${seen[@]:0:28}" | sort -u | wc -l) == 28)) || return 1
  ((seen[28] == 0)) || return 1
  E2E_DEAL=("${seen[@]}")
}

# Which of the captions the count label shows, as its number 1, 2, ..., or 0
# for none of them.
e2e_label() { # CAPTION...
  e2e_probe text "$((E2E_TX + E2E_LABEL_X))" "$((E2E_TY + E2E_LABEL_Y))" \
    "$E2E_LABEL_W" "$E2E_LABEL_H" "$@" 2>/dev/null
}

e2e_label_is() { # CAPTION OTHER-CAPTION...
  [[ $(e2e_label "$@") == 1 ]]
}

e2e_save_window() { # FILE
  e2e_probe save "$1" "$E2E_WX" "$E2E_WY" "$E2E_WW" "$E2E_WH"
}

# Skips the test, or fails it on CI, when Qt's Wayland plugin is missing:
# the game's own line when no display opens says so, and there is no
# compositor at this socket.
e2e_require_wayland_plugin() {
  local said
  said=$(env -u DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    WAYLAND_DISPLAY="$E2E_DIR/no-compositor" "$ZARIMBO_PROGRAM" 2>&1 >/dev/null) || true
  [[ $said != *"plugin is not installed"* ]] || missing_part "${said#*: Wayland: }"
}
