#!/usr/bin/env bash
# The game on GNOME's compositor, mutter, natively on Wayland: mutter runs
# nested in a private X server and the game on its socket, played through
# mutter's window with xdotool. The rules box opens by F1 with the keyboard
# and Return closes it; the table minimised by its title bar while the box
# is open, which mutter does to the box as well, comes back with the box;
# then the game ends by Ctrl+X.
#
# mutter tells nothing of its windows, so the test goes by what the screen
# shows: the table is found by its green, and the box is gone once the
# screen is again what it was before the box opened.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/../support/servers/mutter.sh"

e2e_note "what the test needs"
require_tools xdotool
e2e_require_wayland_plugin
e2e_start_display
mutter_start "$E2E_DIR/mutter" || missing_part "$SERVER_PROBLEM"
# Its window is named, though not in a way that xdotool finds.
mutter_window() {
  MUTTER_X11=$(xwininfo -name mutter 2>/dev/null | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  [[ -n $MUTTER_X11 ]]
}
e2e_poll 30 mutter_window || e2e_fail "no window of mutter's on the X server"
mutter_x11=$MUTTER_X11
read -r MUTTER_X MUTTER_Y MUTTER_WIDTH MUTTER_HEIGHT < <(e2e_window_place "$mutter_x11")
# mutter takes keys for its windows while its own window has the X focus.
timeout 10 xdotool windowfocus --sync "$mutter_x11" || e2e_fail "mutter's window does not take the input focus"

# The pointer in the same corner of mutter's output whenever the screen is
# read, since mutter draws it into the picture.
rest_pointer() { xdotool mousemove "$((MUTTER_X + MUTTER_WIDTH - 1))" "$((MUTTER_Y + MUTTER_HEIGHT - 1))"; }

# The table, found by its green below the line along its top: sets E2E_TX
# and E2E_TY as e2e_wait_table does.
table_found() {
  local x y width height
  read -r x y width height < <(e2e_probe box "$E2E_TABLE_GREEN" 2>/dev/null) || return 1
  ((width == E2E_CLIENT_WIDTH && height == E2E_CLIENT_HEIGHT - 1)) || return 1
  E2E_TX=$x E2E_TY=$((y - 1))
}

# Whether mutter's output shows what the picture holds, and so nothing else.
shows() { # PICTURE
  [[ $(e2e_probe differs "$1" "$MUTTER_X" "$MUTTER_Y" 2>/dev/null) == 0 ]]
}

settled() { # PICTURE
  e2e_probe save "$1" "$MUTTER_X" "$MUTTER_Y" "$MUTTER_WIDTH" "$MUTTER_HEIGHT"
  sleep 0.3
  shows "$1"
}

e2e_start_program env -u DISPLAY QT_QPA_PLATFORM=wayland "$ZARIMBO_PROGRAM"
# mutter takes the pointer's position when the pointer enters its window.
xdotool mousemove "$((MUTTER_X + MUTTER_WIDTH / 2))" "$((MUTTER_Y + MUTTER_HEIGHT + 10))"
rest_pointer
e2e_poll 30 table_found || e2e_fail "no green table of ${E2E_CLIENT_WIDTH}x$E2E_CLIENT_HEIGHT in mutter's window"
e2e_note "the table at $E2E_TX,$E2E_TY"
# A click on the bare table below the bottom row gives the window the keys.
bare_click() {
  xdotool mousemove "$((E2E_TX + E2E_CLIENT_WIDTH / 2))" "$((E2E_TY + E2E_CLIENT_HEIGHT - 5))" click 1
  rest_pointer
}
bare_click
before=$E2E_DIR/before.png
e2e_poll 10 settled "$before" || e2e_fail "the screen does not settle"

e2e_note "F1 opens the box, and Return closes it"
e2e_key "$mutter_x11" F1
e2e_poll 10 eval '! shows "$before"' || e2e_fail "F1 showed nothing"
e2e_poll 10 settled "$E2E_DIR/open.png" || e2e_fail "the screen does not settle with the box open"
e2e_key "$mutter_x11" Return
e2e_poll 10 shows "$before" || e2e_fail "Return did not close the box"
e2e_running || e2e_fail "the game ended with the box"

e2e_note "the table minimised while the box is open comes back, and the box with it"
# The window's top edge: the first row up from the table that is not the
# light grey of the menu bar and of Qt's title bar above it, at a point
# clear of their words and of the title bar's buttons.
window_top() {
  local x=$((E2E_TX + E2E_CLIENT_WIDTH - 105)) from=$((E2E_TY - 5)) points=() colours i
  for ((i = 0; i < 100; i++)); do points+=("$x,$((from - i))"); done
  mapfile -t colours < <(e2e_probe pixel "${points[@]}")
  for ((i = 1; i < ${#colours[@]}; i++)); do
    [[ ${colours[i]} == "${colours[0]}" ]] || {
      WINDOW_TOP=$((from - i + 1))
      return 0
    }
  done
  return 1
}
window_top || e2e_fail "no title bar above the table at $E2E_TX,$E2E_TY"
# Qt's title bar is 30 pixels high, its minimise button's middle 63 pixels
# from the right edge of the window, which has a border of 3 pixels.
minimise_x=$((E2E_TX + E2E_CLIENT_WIDTH + 3 - 63)) minimise_y=$((WINDOW_TOP + 15))
e2e_key "$mutter_x11" F1
e2e_poll 10 eval '! shows "$before"' || e2e_fail "F1 showed nothing"
e2e_poll 10 settled "$E2E_DIR/open.png" || e2e_fail "the screen does not settle with the box open"
xdotool mousemove "$minimise_x" "$minimise_y" click 1
rest_pointer
e2e_poll 10 table_found || e2e_fail "the table minimised with the box open did not come back"
e2e_poll 10 settled "$E2E_DIR/back.png" || e2e_fail "the screen does not settle with the table back"
# The box is back too: Return closes it, and the table stays.
e2e_key "$mutter_x11" Return
e2e_poll 10 eval '! shows "$E2E_DIR/back.png"' || e2e_fail "Return closed no box after the table came back"
e2e_poll 10 table_found || e2e_fail "the table is gone with the box"
e2e_running || e2e_fail "the game ended with the box"

e2e_key "$mutter_x11" ctrl+x
e2e_wait_exit 30
((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"
echo "PASS"
