#!/usr/bin/env bash
# The table window under a window manager on screens of several shapes, with
# and without a desktop panel. Where the whole window, frame and all, fits
# on the screen's free area with the table at its usual place, (203, 135),
# the table opens exactly there; elsewhere the whole window lies on one
# monitor, title bar and close box included, clear of the panel, and every
# card of a deal is in sight. The window keeps its size, and stays where
# it opened.
#   screen_fit.sh CASE [WINDOW-MANAGER]
# The window manager is openbox (the default), icewm or fluxbox.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/../support/servers/openbox.sh"
source "$(dirname "$0")/../support/servers/icewm.sh"
source "$(dirname "$0")/../support/servers/fluxbox.sh"
source "$(dirname "$0")/../support/servers/panel.sh"
window_manager=${2:-openbox}
e2e_member "$window_manager" openbox icewm fluxbox || e2e_fail "no such window manager: $window_manager"

# Each case: the X screen, whether the table must keep its usual place, the
# RandR monitors laid on the screen (name, geometry as xrandr takes it,
# output), if any, where a name starting with * is the primary monitor, and
# the panel, if any: the edge of the screen it reserves, and its place
# X Y W H.
panel=
case ${1:?usage: screen_fit.sh CASE [WINDOW-MANAGER]} in
  ordinary) screen=1024x768x24 usual=yes monitors=() ;;
  # Too narrow for the table at its usual place.
  small) screen=640x480x24 usual=no monitors=() ;;
  # Two monitors side by side, the left one, the primary, starting 300
  # pixels lower: the usual place lies on no monitor.
  offset_monitors)
    screen=2048x1068x24 usual=no
    monitors=("*left 1024/271x768/203+0+300 screen" "right 1024/271x768/203+1024+0 none")
    ;;
  # As small, with a panel along the top that the title bar would go under
  # at the usual height.
  panel_small) screen=640x480x24 usual=no monitors=() panel="top 0 0 640 100" ;;
  # Two monitors side by side, with a panel along the top of the left one,
  # the primary, over the usual place.
  panel_two_monitors)
    screen=2048x768x24 usual=no panel="top 0 0 1024 120"
    monitors=("*left 1024/271x768/203+0+0 screen" "right 1024/271x768/203+1024+0 none")
    ;;
  # As offset_monitors, with a panel along the top of the left monitor.
  panel_offset_monitors)
    screen=2048x1068x24 usual=no panel="top 0 300 1024 120"
    monitors=("*left 1024/271x768/203+0+300 screen" "right 1024/271x768/203+1024+0 none")
    ;;
  *) e2e_fail "no such case: $1" ;;
esac
E2E_USUAL_X=203 E2E_USUAL_Y=135

e2e_note "$1: $window_manager on a screen of $screen${panel:+, a panel at $panel}"
e2e_start_display "$screen"
if ((${#monitors[@]} > 0)); then
  require_tools xrandr
  for monitor in "${monitors[@]}"; do
    # shellcheck disable=SC2086 # name, geometry and output as three words
    xrandr --setmonitor $monitor >/dev/null || e2e_fail "xrandr could not set the monitor $monitor"
  done
fi
"${window_manager}_start" "$E2E_DIR/$window_manager" || missing_part "$SERVER_PROBLEM"
if [[ -n $panel ]]; then
  [[ -x ${ZARIMBO_PANEL:-} ]] || e2e_fail "ZARIMBO_PANEL does not name the panel: ${ZARIMBO_PANEL:-}"
  # shellcheck disable=SC2086 # the edge and the place as five words
  panel_start "$E2E_DIR/panel" $panel || missing_part "$SERVER_PROBLEM"
  read -r _ PANEL_X PANEL_Y PANEL_W PANEL_H <<<"$panel"
fi

# The monitors as the X server gives them to clients, X Y WIDTH HEIGHT one a
# line.
monitor_list() {
  xrandr --listmonitors | sed -n 's|^ *[0-9]*: [^ ]* \([0-9]*\)/[0-9]*x\([0-9]*\)/[0-9]*+\([0-9]*\)+\([0-9]*\).*|\3 \4 \1 \2|p'
}
mapfile -t on_screen < <(monitor_list)
((${#on_screen[@]} == (${#monitors[@]} > 0 ? ${#monitors[@]} : 1))) ||
  e2e_fail "the X server lists the monitors ${on_screen[*]}"

e2e_start_program "$ZARIMBO_PROGRAM"
e2e_wait_table

# The window's frame as the window manager drew it around the window:
# FRAME_LEFT, FRAME_TOP, FRAME_RIGHT, FRAME_BOTTOM (one past the frame).
frame_place() {
  local extents left right top bottom
  extents=$(xprop -id "$E2E_MAIN" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
  [[ -n $extents ]] || return 1
  read -r left right top bottom <<<"$extents"
  read -r x y width height < <(e2e_window_place "$E2E_MAIN")
  FRAME_LEFT=$((x - left)) FRAME_TOP=$((y - top))
  FRAME_RIGHT=$((x + width + right)) FRAME_BOTTOM=$((y + height + bottom))
}

# Whether the whole frame lies on one of the monitors.
frame_on_a_monitor() {
  local mx my mw mh
  for monitor in "${on_screen[@]}"; do
    read -r mx my mw mh <<<"$monitor"
    ((mx <= FRAME_LEFT && FRAME_RIGHT <= mx + mw && my <= FRAME_TOP && FRAME_BOTTOM <= my + mh)) && return 0
  done
  return 1
}

# Whether the frame lies clear of the panel, if there is one.
frame_clear_of_panel() {
  [[ -z $panel ]] && return 0
  ((FRAME_RIGHT <= PANEL_X || PANEL_X + PANEL_W <= FRAME_LEFT ||
    FRAME_BOTTOM <= PANEL_Y || PANEL_Y + PANEL_H <= FRAME_TOP))
}

# The window may be placed once more as it appears, when its frame is known.
# Sets E2E_TX and E2E_TY, the table's corner, as e2e_wait_table does.
settled() {
  frame_place || return 1
  E2E_TX=$x E2E_TY=$((y + height - E2E_CLIENT_HEIGHT))
  local now="$FRAME_LEFT $FRAME_TOP $FRAME_RIGHT $FRAME_BOTTOM $E2E_TX $E2E_TY"
  [[ $now == "${SETTLED:-}" ]] && return 0
  SETTLED=$now
  sleep 0.5
  return 1
}
e2e_poll 20 settled || e2e_fail "the window did not settle: it lies at $SETTLED"
e2e_note "the frame at $FRAME_LEFT,$FRAME_TOP-$FRAME_RIGHT,$FRAME_BOTTOM, the table at $E2E_TX,$E2E_TY"
frame_on_a_monitor ||
  e2e_fail "the window's frame $FRAME_LEFT,$FRAME_TOP-$FRAME_RIGHT,$FRAME_BOTTOM lies on no monitor of ${on_screen[*]}"
frame_clear_of_panel ||
  e2e_fail "the window's frame $FRAME_LEFT,$FRAME_TOP-$FRAME_RIGHT,$FRAME_BOTTOM lies under the panel at $panel"
# Green at the table's four corners, just inside: a window cut to a
# smaller size would show the menu bar where the table's top should be.
corners=("2,2" "$((E2E_CLIENT_WIDTH - 3)),2" "2,$((E2E_CLIENT_HEIGHT - 3))"
  "$((E2E_CLIENT_WIDTH - 3)),$((E2E_CLIENT_HEIGHT - 3))")
e2e_pixels_are "$E2E_TABLE_GREEN" "${corners[@]}" ||
  e2e_fail "the table of the ${width}x$height window is not whole: $(e2e_pixels "${corners[@]}" | tr '\n' ' ')"
if [[ $usual == yes ]]; then
  ((E2E_TX == E2E_USUAL_X && E2E_TY == E2E_USUAL_Y)) ||
    e2e_fail "the table opened at $E2E_TX,$E2E_TY, not at its usual place $E2E_USUAL_X,$E2E_USUAL_Y"
fi

e2e_note "a deal shows every card"
e2e_key "$E2E_MAIN" ctrl+n
e2e_poll 20 e2e_deal_shown "" || e2e_fail "no whole deal in sight within 20 s after Ctrl+N: $(e2e_cards)"
before="$SETTLED"
settled || e2e_fail "the window moved during play: from $before to $SETTLED"
e2e_key "$E2E_MAIN" ctrl+x
e2e_wait_exit 30
((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"
echo "PASS"
