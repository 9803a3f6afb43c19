#!/usr/bin/env bash
# The game on Wayland, natively: weston runs inside a private X server and
# the game on weston's socket, with no X display of its own, played through
# weston's window with xdotool. It deals, turns the stock, removes a pair,
# opens and closes the rules box, brings the table and the box back when
# the table is minimised while the box is open, and ends through the close
# button of the title bar that Qt draws itself on Wayland.
#
# Each table it shows is held pixel for pixel against the X11 rendering of
# the same table. The deal is random, so that rendering is made from what an
# X11 run of the game shows on an X server of its own: its bare table, with
# each face laid into its place as the game stacks them. The X11 run first
# shows that this is exactly what the game draws there for a deal of its own.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/../support/servers/weston.sh"

# Qt's own title bar on Wayland (its "bradient" decoration) is 30 pixels
# high, and its close button, 18 pixels square, ends 8 pixels from the
# window's right edge, in the middle of the bar. The rules box's own bar has
# its close button in the same place.
WL_TITLE_BAR_HEIGHT=30
WL_CLOSE_BUTTON_SIZE=18
WL_CLOSE_BUTTON_RIGHT_MARGIN=8
# The middle of the minimise button of Qt's bar, from the window's right edge.
WL_MINIMISE_BUTTON_RIGHT=63
# The File menu's title, at the left end of the menu bar right above the
# table.
WL_FILE_MENU_X=20
WL_FILE_MENU_Y=-11
# The panel of weston's desktop shell along the top of its output, where no
# window goes: the pointer rests there whenever the screen is read, since
# weston draws the pointer into the picture of its output.
WL_PANEL_HEIGHT=32

e2e_note "what the test needs"
require_tools xdotool
e2e_require_wayland_plugin
# The X server of the X11 run, then the one that weston shows its output in.
e2e_start_display
x11_display=$DISPLAY
xvfb_start "$E2E_DIR/xvfb-weston" || missing_part "$SERVER_PROBLEM"
outer_display=$DISPLAY
weston_start "$E2E_DIR/weston" || missing_part "$SERVER_PROBLEM"

# How many pixels of the table on the screen differ from the bare table of
# the X11 run with the faces given laid on it (29 numbers as e2e_cards gives
# them), leaving out the part X,Y,W,H if one is given.
laid_difference() { # READING [X,Y,W,H]
  local -a cards
  read -ra cards <<<"$1"
  e2e_probe table "$E2E_FACES" "$E2E_TX" "$E2E_TY" "$bare" "${cards[@]}" ${2:+"$2"}
}

table_is_laid() { # READING [X,Y,W,H]
  [[ $(laid_difference "$@" 2>/dev/null) == 0 ]]
}

expect_laid() { # WHAT READING [X,Y,W,H]
  local what=$1
  shift
  e2e_poll 10 table_is_laid "$@" ||
    e2e_fail "$what differs from the X11 rendering in $(laid_difference "$@" 2>&1 | tr '\n' ' ')pixels"
}

NO_CARDS=$(printf '0 %.0s' {1..29} | sed 's/ $//')

e2e_note "on X11: the bare table, and a deal on it as the faces lay there"
export DISPLAY=$x11_display
e2e_start_program env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$ZARIMBO_PROGRAM"
e2e_wait_table
bare=$E2E_DIR/bare.png
e2e_probe save "$bare" "$E2E_TX" "$E2E_TY" "$E2E_CLIENT_WIDTH" "$E2E_CLIENT_HEIGHT"
e2e_key "$E2E_MAIN" ctrl+n
e2e_poll 20 e2e_deal_shown "" || e2e_fail "no deal on X11 within 20 s after Ctrl+N: $(e2e_cards)"
expect_laid "on X11, the deal ${E2E_DEAL[*]}" "${E2E_DEAL[*]}"
e2e_key "$E2E_MAIN" ctrl+x
e2e_wait_exit 30
((E2E_STATUS == 0)) || e2e_fail "on X11, Exit ended the game with status $E2E_STATUS"
E2E_DEAL=()

e2e_note "on Wayland: the game opens in weston, not on any X server"
export DISPLAY=$outer_display
weston_x11=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n 1)
[[ -n $weston_x11 ]] || e2e_fail "no window of weston's on the X server"
eval "$(xdotool getwindowgeometry --shell "$weston_x11" | sed 's/^/WESTON_/')"
# The place on the X screen of a surface that the game shows, as weston's
# scene graph has it: WL_LEFT, WL_TOP, WL_RIGHT, WL_BOTTOM (one past the
# surface). The scene graph has a line for each surface, with its role, its
# owner and its title, and the place on the next lines. Fails while there
# is no such surface.
wl_surface() { # WHAT: a part of the surface's line
  local place
  place=$(timeout 10 weston-debug scene-graph 2>/dev/null |
    awk -v what="$1" -v owner="PID $E2E_PROGRAM_PID," '
      /^[[:space:]]*View / { mine = index($0, what) && index($0, owner) }
      mine && /position:/ { print; exit }' |
    sed -n 's/.*position: (\(-\{0,1\}[0-9]*\), \(-\{0,1\}[0-9]*\)) -> (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p')
  [[ -n $place ]] || return 1
  read -r WL_LEFT WL_TOP WL_RIGHT WL_BOTTOM <<<"$place"
  WL_LEFT=$((WESTON_X + WL_LEFT)) WL_RIGHT=$((WESTON_X + WL_RIGHT))
  WL_TOP=$((WESTON_Y + WL_TOP)) WL_BOTTOM=$((WESTON_Y + WL_BOTTOM))
}

wl_window() { wl_surface "top-level window '$1'"; } # TITLE

wl_no_window() { ! wl_window "$1"; }

# Whether the window is there and keeps its place: a window first shows at
# a size of the compositor's, and takes its own a moment later.
wl_settled() { # TITLE
  wl_window "$1" || return 1
  local first="$WL_LEFT $WL_TOP $WL_RIGHT $WL_BOTTOM"
  sleep 0.2
  wl_window "$1" && [[ "$WL_LEFT $WL_TOP $WL_RIGHT $WL_BOTTOM" == "$first" ]]
}

wl_menu_open() { wl_surface "role xdg_popup,"; }

# The pointer out of the way of every window, on the panel.
wl_rest_pointer() {
  xdotool mousemove "$((WESTON_X + WESTON_WIDTH / 2))" "$((WESTON_Y + WL_PANEL_HEIGHT / 2))"
}

# A click at a point of the screen, the pointer then put to rest.
wl_click_at() { # X Y
  xdotool mousemove "$1" "$2" click 1
  wl_rest_pointer
}

wl_click() { wl_click_at "$((E2E_TX + $1))" "$((E2E_TY + $2))"; } # X Y, relative to the table

wl_click_place() { # PLACE
  e2e_place_corner "$1"
  wl_click "$((E2E_PLACE_X + 35))" "$((E2E_PLACE_Y + 10))"
}

# Whether the game's window of that title is settled and drawn on the
# screen, with the cross of the close button of its title bar in sight:
# weston lists a window before it shows it. Sets WL_CLOSE_X and WL_CLOSE_Y,
# the middle of the close button.
wl_drawn() { # TITLE
  wl_settled "$1" || return 1
  WL_CLOSE_X=$((WL_RIGHT - WL_CLOSE_BUTTON_RIGHT_MARGIN - WL_CLOSE_BUTTON_SIZE / 2))
  WL_CLOSE_Y=$((WL_TOP + WL_TITLE_BAR_HEIGHT / 2))
  local cross bar
  { read -r cross && read -r bar; } < <(e2e_probe pixel "$WL_CLOSE_X,$WL_CLOSE_Y" \
    "$WL_CLOSE_X,$((WL_CLOSE_Y - WL_CLOSE_BUTTON_SIZE / 2 - 3))" 2>/dev/null) || return 1
  [[ $cross != "$bar" ]]
}

# Clicks the close button of the title bar of the game's window of that
# title.
wl_click_close_button() { # TITLE
  e2e_poll 10 wl_drawn "$1" || e2e_fail "no window '$1' drawn to close"
  wl_click_at "$WL_CLOSE_X" "$WL_CLOSE_Y"
}

# Keys go to weston's window, and weston hands them to its active window.
wl_key() { e2e_key "$weston_x11" "$@"; }

# The table, found by its green: the rectangle that the green fills, below
# the line along its top. Sets E2E_TX and E2E_TY as e2e_wait_table does.
wl_table_found() {
  local x y width height
  read -r x y width height < <(e2e_probe box "$E2E_TABLE_GREEN" 2>/dev/null) || return 1
  ((width == E2E_CLIENT_WIDTH && height == E2E_CLIENT_HEIGHT - 1)) || return 1
  E2E_TX=$x E2E_TY=$((y - 1))
}

# weston keeps the keyboard for its windows only while its own window has
# the X server's input focus. Given for good, the focus does not follow the
# pointer out of weston's window and back.
timeout 10 xdotool windowfocus --sync "$weston_x11" || e2e_fail "weston's window does not take the input focus"
e2e_start_program env -u DISPLAY QT_QPA_PLATFORM=wayland "$ZARIMBO_PROGRAM"
e2e_poll 30 wl_window Zarimbo || e2e_fail "weston shows no window 'Zarimbo' of the game within 30 s"
# weston's X11 backend takes the pointer's position only when the pointer
# enters its window; from then on it follows the pointer's moves.
xdotool mousemove "$((WESTON_X + WESTON_WIDTH / 2))" "$((WESTON_Y + WESTON_HEIGHT + 10))"
wl_rest_pointer
e2e_poll 30 wl_table_found || e2e_fail "no green table of ${E2E_CLIENT_WIDTH}x$E2E_CLIENT_HEIGHT on the screen"
wl_window Zarimbo || e2e_fail "the game's window is gone"
((WL_LEFT <= E2E_TX && E2E_TX + E2E_CLIENT_WIDTH <= WL_RIGHT &&
  WL_TOP + WL_TITLE_BAR_HEIGHT < E2E_TY && E2E_TY + E2E_CLIENT_HEIGHT <= WL_BOTTOM)) ||
  e2e_fail "the table at $E2E_TX,$E2E_TY is not inside the window at $WL_LEFT,$WL_TOP-$WL_RIGHT,$WL_BOTTOM"
e2e_note "the window at $WL_LEFT,$WL_TOP-$WL_RIGHT,$WL_BOTTOM, its table at $E2E_TX,$E2E_TY"
expect_laid "the bare table" "$NO_CARDS"
# As a player does, a click on the table makes the window the one that
# weston gives the keys to. Below the bottom row the table is always bare,
# and such a click does nothing.
wl_click "$((E2E_CLIENT_WIDTH / 2))" "$((E2E_CLIENT_HEIGHT - 5))"

e2e_note "New Game from the File menu, then by Ctrl+N, until the bottom row holds a pair"
# Waits for the deal after the keys given, and holds it against X11's.
deal() { # KEY...
  local before=${E2E_DEAL[*]:-}
  wl_key "$@"
  e2e_poll 20 e2e_deal_shown "$before" || e2e_fail "no new deal within 20 s after $*: $(e2e_cards)"
  DEAL=("${E2E_DEAL[@]}")
  expect_laid "the deal ${DEAL[*]}" "${DEAL[*]}"
}

# Bottom-row slots of two cards that add up to 13, if the deal has them.
find_pair() {
  PAIR_A='' PAIR_B=''
  local i j
  for i in {21..26}; do
    for ((j = i + 1; j <= 27; j++)); do
      if ((DEAL[i] % 13 != 0 && DEAL[i] % 13 + DEAL[j] % 13 == 13)); then
        PAIR_A=$i PAIR_B=$j
        return 0
      fi
    done
  done
  return 1
}

# weston lets a menu open only while the press that asked for it is the
# latest input, as it is while a player holds the button down: the button
# comes up once the menu is on the screen, however slowly the game runs.
xdotool mousemove "$((E2E_TX + WL_FILE_MENU_X))" "$((E2E_TY + WL_FILE_MENU_Y))" mousedown 1
e2e_poll 10 wl_menu_open || e2e_fail "a press on File opened no menu within 10 s"
xdotool mouseup 1
wl_rest_pointer
deal n
deals=1
until find_pair; do
  ((deals < 100)) || e2e_fail "100 deals without a pair in the bottom row"
  deal ctrl+n
  deals=$((deals + 1))
done
e2e_note "deal $deals: ${DEAL[*]}; a pair in slots $PAIR_A and $PAIR_B"

e2e_note "the deck turns up a stock card"
wl_click "$((E2E_DECK_X + 35))" "$((E2E_DECK_Y + 48))"
stock_turned() {
  read -ra seen <<<"$(e2e_cards)"
  ((seen[28] != 0))
}
e2e_poll 10 stock_turned || e2e_fail "the stock place shows no face after a click on the deck"
! e2e_member "${seen[28]}" "${DEAL[@]:0:28}" || e2e_fail "the stock shows card ${seen[28]}, which is in the pyramid"
played=("${DEAL[@]}")
played[28]=${seen[28]}
expect_laid "the turned stock" "${played[*]}"

e2e_note "a pair goes, and the cards it covered show"
wl_click_place "$PAIR_A"
wl_click_place "$PAIR_B"
played[PAIR_A]=0
played[PAIR_B]=0
e2e_poll 10 e2e_label_is "Cards left 26" "Cards left 27" "Cards left 28" "Cards Left" ||
  e2e_fail "the label does not read 'Cards left 26'"
# The label is the one part of the table that the X11 run did not show as
# it is now.
expect_laid "the table without the pair" "${played[*]}" \
  "$E2E_LABEL_X,$E2E_LABEL_Y,$E2E_LABEL_W,$E2E_LABEL_H"
wl_window Zarimbo || e2e_fail "the game's window is gone"
e2e_probe save "$E2E_DIR/wayland.png" "$WL_LEFT" "$WL_TOP" "$((WL_RIGHT - WL_LEFT))" "$((WL_BOTTOM - WL_TOP))"

e2e_note "the rules box by F1 keeps the game and the keyboard, and holds the table until it is closed"
wl_key F1
e2e_poll 10 wl_drawn "Zarimbo Rules" || e2e_fail "no rules box within 10 s after F1"
e2e_probe save "$E2E_DIR/rules.png" "$WL_LEFT" "$WL_TOP" "$((WL_RIGHT - WL_LEFT))" "$((WL_BOTTOM - WL_TOP))"
# Where Qt's own title bar has its maximise and minimise buttons, left of
# the close button, the box's bar shows nothing but its background.
wl_window "Zarimbo Rules" || e2e_fail "the rules box is gone"
points=()
for ((x = WL_RIGHT - 80; x < WL_RIGHT - 30; x += 3)); do
  for ((y = WL_TOP + 6; y < WL_TOP + WL_TITLE_BAR_HEIGHT - 6; y += 3)); do points+=("$x,$y"); done
done
# weston draws the pointer into its output: out of the way first.
xdotool mousemove "$WESTON_X" "$((WESTON_Y + WESTON_HEIGHT - 1))"
colours=$(e2e_probe pixel "${points[@]}" | sort | uniq -c)
(($(wc -l <<<"$colours") == 1)) ||
  e2e_fail "the rules box's title bar shows something beside its close button: $(tr '\n' ' ' <<<"$colours")"
wl_rest_pointer
# A click on the blocked table leaves the keyboard with the box.
wl_click "$((E2E_DECK_X + 35))" "$((E2E_DECK_Y + 48))"
wl_key Return
e2e_poll 10 wl_no_window "Zarimbo Rules" || e2e_fail "after a click on the table, Return did not close the rules box"
# weston may list the box gone a moment before it shows the table without it.
e2e_poll 10 e2e_shows "${played[*]}" || e2e_fail "the click on the blocked table changed it: $(e2e_cards)"
# Once the box has gone, weston hands the keys on when a window is
# clicked.
wl_click "$((E2E_CLIENT_WIDTH / 2))" "$((E2E_CLIENT_HEIGHT - 5))"
wl_key F1
e2e_poll 10 wl_drawn "Zarimbo Rules" || e2e_fail "no rules box within 10 s after F1"
wl_click_close_button "Zarimbo Rules"
e2e_poll 10 wl_no_window "Zarimbo Rules" || e2e_fail "the rules box did not close by its close button"
e2e_running || e2e_fail "the game ended with the rules box"
e2e_poll 10 e2e_shows "${played[*]}" || e2e_fail "the rules box changed the table: $(e2e_cards)"

e2e_note "the table minimised while the rules box is open comes back, and the box over it"
wl_click "$((E2E_CLIENT_WIDTH / 2))" "$((E2E_CLIENT_HEIGHT - 5))"
wl_key F1
e2e_poll 10 wl_drawn "Zarimbo Rules" || e2e_fail "no rules box within 10 s after F1"
# The box is dragged by its title below the table's title bar, so that the
# table's minimise button is in sight. weston moves a window only while the
# press that asked for it is held, and the box moves with the pointer then.
wl_window Zarimbo || e2e_fail "the game's window is gone"
table_top=$WL_TOP table_right=$WL_RIGHT
wl_window "Zarimbo Rules" || e2e_fail "the rules box is gone"
box_top=$WL_TOP grab_x=$((WL_LEFT + WL_CLOSE_BUTTON_SIZE * 3)) grab_y=$((WL_TOP + WL_TITLE_BAR_HEIGHT / 2))
drop_y=$((grab_y + table_top + 2 * WL_TITLE_BAR_HEIGHT - box_top))
box_at() { wl_window "Zarimbo Rules" && ((WL_TOP == $1)); }
# The move begins once the game has taken the press and asked for it, which
# may be after the pointer's first step: the pointer steps on until the box
# follows.
box_follows() {
  xdotool mousemove "$grab_x" "$((grab_y + 2))" mousemove "$grab_x" "$((grab_y + 1))"
  wl_window "Zarimbo Rules" && ((WL_TOP != box_top))
}
xdotool mousemove "$grab_x" "$grab_y" mousedown 1
e2e_poll 10 box_follows || { xdotool mouseup 1; e2e_fail "the rules box does not follow a drag of its title"; }
xdotool mousemove "$grab_x" "$drop_y"
e2e_poll 10 box_at "$((table_top + 2 * WL_TITLE_BAR_HEIGHT))" || { xdotool mouseup 1; e2e_fail "the rules box was not dragged"; }
xdotool mouseup 1
wl_rest_pointer
wl_click_at "$((table_right - WL_MINIMISE_BUTTON_RIGHT))" "$((table_top + WL_TITLE_BAR_HEIGHT / 2))"
both_shown() { wl_drawn Zarimbo && wl_drawn "Zarimbo Rules"; }
e2e_poll 10 both_shown || e2e_fail "the table and the rules box are not both on the screen after the table was minimised"
wl_key Return
e2e_poll 10 wl_no_window "Zarimbo Rules" || e2e_fail "Return did not close the rules box shown anew"
wl_window Zarimbo || e2e_fail "the table is gone with the rules box"
e2e_poll 30 wl_table_found || e2e_fail "no green table of ${E2E_CLIENT_WIDTH}x$E2E_CLIENT_HEIGHT on the screen"
e2e_poll 10 e2e_shows "${played[*]}" || e2e_fail "the table shown anew is not the table it was: $(e2e_cards)"

e2e_note "the close button of the title bar ends the game"
wl_click_close_button Zarimbo
e2e_wait_exit 30
((E2E_STATUS == 0)) || e2e_fail "the close button ended the game with status $E2E_STATUS"
if [[ -n ${E2E_SHOTS:-} ]]; then cp "$E2E_DIR"/*.png "$E2E_SHOTS"/; fi
echo "PASS"
