#!/usr/bin/env bash
# The rules box on screens where Qt's message box would break its lines or
# would not fit, and under a window manager that offers to minimise it.
#   rules_box.sh CASE [WINDOW-MANAGER]
# The window manager is the case's own, or icewm or fluxbox instead.
#
# "lines" cases: where the screen has room, the box shows its ten lines
# whole, one under the other, and is sized to them; on a narrower screen
# they wrap and the box shows the whole text; on one too small for that,
# the text scrolls and the OK button is on the screen. The box lies whole
# on the screen. "minimise" cases: openbox draws a minimise button on the
# box whatever it asks for, and minimises the table with it; a request to
# minimise the box or the table, as a pager or a task bar sends it, leaves
# both on the screen, and the box still takes Return. In every case, once
# the box has closed, the table has the keyboard again, with or without a
# window manager.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/../support/servers/openbox.sh"
source "$(dirname "$0")/../support/servers/icewm.sh"
source "$(dirname "$0")/../support/servers/fluxbox.sh"

# Each case: the X screen, Qt's scale factor, the window manager (none
# unless given), how the lines show (whole, wrapped or scrolled) and for a
# minimise case the window asked to minimise (box or table) and how (see
# screen_probe).
wm=none
case ${1:?usage: rules_box.sh CASE [WINDOW-MANAGER]} in
  lines_800x600) screen=800x600x24 scale=1 shape=whole minimise= ;;
  lines_scaled) screen=1280x1024x24 scale=2 shape=whole minimise= ;;
  lines_400x600) screen=400x600x24 scale=1 shape=wrapped minimise= ;;
  lines_400x300) screen=400x300x24 scale=1 shape=scrolled minimise= ;;
  # As lines_400x300, with a title bar above the box.
  lines_400x300_framed) screen=400x300x24 scale=1 wm=openbox shape=scrolled minimise= ;;
  # The box closed by Return on an ordinary screen, with no window manager.
  keys_after_closing) screen=1024x768x24 scale=1 shape=whole minimise= ;;
  minimise_box_iconify) screen=1024x768x24 scale=1 wm=openbox shape= minimise="box iconify" ;;
  minimise_box_hidden) screen=1024x768x24 scale=1 wm=openbox shape= minimise="box hidden" ;;
  minimise_table_iconify) screen=1024x768x24 scale=1 wm=openbox shape= minimise="table iconify" ;;
  *) e2e_fail "no such case: $1" ;;
esac
wm=${2:-$wm}
e2e_member "$wm" none openbox icewm fluxbox || e2e_fail "no such window manager: $wm"
RULES_LINES=10
# Room at least left between the text and the box's right edge.
RULES_MARGIN=6
# Where the middle of the OK button lies, from the box's bottom right corner.
RULES_OK_RIGHT=50 RULES_OK_BOTTOM=22

e2e_start_display "$screen"
[[ $wm == none ]] || "${wm}_start" "$E2E_DIR/$wm" || missing_part "$SERVER_PROBLEM"
e2e_start_program env QT_SCALE_FACTOR="$scale" "$ZARIMBO_PROGRAM"
table=$(e2e_wait_window '^Zarimbo$' 30)
e2e_key "$table" F1
box=$(e2e_wait_window '^Zarimbo Rules$' 10)

if [[ -z $minimise ]]; then
  e2e_note "$1: the box on a screen of $screen at scale $scale"
  # The box's place, and its text in lines: the text's lines lie one right
  # under the other, the OK button's text further down. Fails until the
  # box's text is in sight, in two readings that agree.
  read_box() {
    read -r x y width height < <(e2e_window_place "$box")
    local reading
    reading=$(e2e_probe lines "$x" "$y" "$width" "$height")
    [[ -n $reading && $reading == "${READING:-}" ]] || {
      READING=$reading
      return 1
    }
    mapfile -t bands <<<"$reading"
    read -r first first_height left right <<<"${bands[0]}"
    lines=1
    for ((i = 1; i < ${#bands[@]}; i++)); do
      read -r top band_height _ _ <<<"${bands[i - 1]}"
      read -r next _ band_left band_right <<<"${bands[i]}"
      ((next - (top + band_height) < first_height / 2)) || break
      lines=$((lines + 1))
      ((band_left >= left)) || left=$band_left
      ((band_right <= right)) || right=$band_right
    done
  }
  e2e_poll 10 read_box || e2e_fail "the box's text did not settle: $READING"
  read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print w, h }')
  # The frame that a window manager draws around the box, if any.
  read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$box" _NET_FRAME_EXTENTS |
    sed -n 's/.* = //p' | tr -d , | grep . || echo 0 0 0 0)
  ((x - frame_left >= 0 && y - frame_top >= 0 && x + width + frame_right <= screen_width &&
    y + height + frame_bottom <= screen_height)) ||
    e2e_fail "the box at $x,$y ${width}x$height, in a frame of $frame_left $frame_right $frame_top $frame_bottom," \
      "does not lie whole on the screen"
  e2e_note "the box at $x,$y ${width}x$height, its text in $lines lines"
  if [[ $shape == whole ]]; then
    ((lines == RULES_LINES)) ||
      e2e_fail "the box shows its text in $lines lines, not $RULES_LINES: $(printf '%s; ' "${bands[@]}")"
    # As wide as its longest line, with no more room right of it than left.
    ((width - right <= left)) ||
      e2e_fail "the box is ${width} pixels wide for lines from $left to $right"
  else
    ((lines > RULES_LINES)) ||
      e2e_fail "the box shows its text in $lines lines, not wrapped: $(printf '%s; ' "${bands[@]}")"
    # Wrapped within the box, not cut off at its edge.
    ((width - right >= RULES_MARGIN)) ||
      e2e_fail "the box's lines run from $left to $right, to its edge at $width"
  fi
  if [[ $shape == wrapped ]]; then
    # The whole text in sight: the OK button's text comes right under it.
    read -r text_top text_height _ _ <<<"${bands[lines - 1]}"
    read -r next_top _ _ _ <<<"${bands[lines]:-$height 0 0 0}"
    ((next_top - (text_top + text_height) <= 3 * first_height)) ||
      e2e_fail "the box's text ends at $((text_top + text_height)), far above the OK button at $next_top"
  fi
else
  read -r which how <<<"$minimise"
  e2e_note "$1: $wm asked to minimise the $which by $how while the box is open"
  [[ $which == box ]] && target=$box || target=$table
  e2e_probe minimise "$target" "$how"
  both_shown() { [[ -n $(x_windows '^Zarimbo Rules$') && -n $(x_windows '^Zarimbo$') ]]; }
  # Whatever the window manager does first, both are back within a moment.
  sleep 1
  e2e_poll 10 both_shown || e2e_fail "the box and the table are not both on the screen after the $which was minimised"
fi

if [[ $shape == scrolled ]]; then
  # The OK button, at the box's bottom right corner, takes a click.
  xdotool mousemove "$((x + width - RULES_OK_RIGHT))" "$((y + height - RULES_OK_BOTTOM))" click 1
  e2e_poll 10 e2e_no_window '^Zarimbo Rules$' || e2e_fail "a click on the OK button did not close the box"
else
  e2e_key "$box" Return
  e2e_poll 10 e2e_no_window '^Zarimbo Rules$' || e2e_fail "Return did not close the box"
fi
[[ -n $(x_windows '^Zarimbo$') ]] || e2e_fail "the table is gone with the box"

e2e_note "the table has the keyboard again"
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$table" ]]; }
e2e_poll 10 has_focus || e2e_fail "the keyboard focus is on window $(xdotool getwindowfocus), not on the table $table"
# F1 typed to whatever has the keyboard, with the pointer off the table,
# where a key would go to the window under it when no window has the focus.
xdotool mousemove 10000 10000
xdotool key F1
box=$(e2e_wait_window '^Zarimbo Rules$' 10)
e2e_key "$box" Return
e2e_poll 10 e2e_no_window '^Zarimbo Rules$' || e2e_fail "Return did not close the box opened again"

e2e_key "$table" ctrl+x
e2e_wait_exit 30
((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"
echo "PASS"
