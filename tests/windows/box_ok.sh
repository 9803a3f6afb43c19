# shellcheck shell=bash
# Sourced after session.sh by the Windows tests: closing a box of the game's
# by its OK button.

# Clicks OK, which stands in the box's bottom-right corner, a little inside
# it, whatever its font. Wine takes no keys to a window that it did not make
# active itself, and with no window manager only a click does that.
wine_click_ok() { # BOX
  local X Y WIDTH HEIGHT
  read -r X Y WIDTH HEIGHT < <(e2e_window_place "$1")
  xdotool mousemove "$((X + WIDTH - 20))" "$((Y + HEIGHT - 18))" click 1
}
