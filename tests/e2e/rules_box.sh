#!/usr/bin/env bash
# The rules box on screens where Qt's message box would break its lines, and
# under a window manager that offers to minimise it.
#   rules_box.sh CASE
#
# "lines" cases: the box shows its ten lines whole, one under the other, and
# is sized to them, lying whole on the screen. "minimise" cases: openbox
# draws a minimise button on the box whatever it asks for, and minimises the
# table with it; a request to minimise the box or the table, as a pager or
# a task bar sends it, leaves both on the screen, and the box still takes
# Return.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/../support/servers/openbox.sh"

# Each case: the X screen, Qt's scale factor, and for a minimise case the
# window asked to minimise (box or table) and how (see screen_probe).
case ${1:?usage: rules_box.sh CASE} in
  lines_800x600) screen=800x600x24 scale=1 minimise= ;;
  lines_scaled) screen=1280x1024x24 scale=2 minimise= ;;
  minimise_box_iconify) screen=1024x768x24 scale=1 minimise="box iconify" ;;
  minimise_box_hidden) screen=1024x768x24 scale=1 minimise="box hidden" ;;
  minimise_table_iconify) screen=1024x768x24 scale=1 minimise="table iconify" ;;
  *) e2e_fail "no such case: $1" ;;
esac
RULES_LINES=10

e2e_start_display "$screen"
[[ -z $minimise ]] || openbox_start "$E2E_DIR/openbox" || missing_part "$SERVER_PROBLEM"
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
  ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
    e2e_fail "the box at $x,$y ${width}x$height does not lie whole on the screen"
  e2e_note "the box at $x,$y ${width}x$height, its text in $lines lines"
  ((lines == RULES_LINES)) ||
    e2e_fail "the box shows its text in $lines lines, not $RULES_LINES: $(printf '%s; ' "${bands[@]}")"
  # As wide as its longest line, with no more room right of it than left.
  ((width - right <= left)) ||
    e2e_fail "the box is ${width} pixels wide for lines from $left to $right"
else
  read -r which how <<<"$minimise"
  e2e_note "$1: openbox asked to minimise the $which by $how while the box is open"
  [[ $which == box ]] && target=$box || target=$table
  e2e_probe minimise "$target" "$how"
  both_shown() { [[ -n $(e2e_windows '^Zarimbo Rules$') && -n $(e2e_windows '^Zarimbo$') ]]; }
  # Whatever openbox does first, both are back within a moment.
  sleep 1
  e2e_poll 10 both_shown || e2e_fail "the box and the table are not both on the screen after the $which was minimised"
fi

e2e_key "$box" Return
e2e_poll 10 e2e_no_window '^Zarimbo Rules$' || e2e_fail "Return did not close the box"
[[ -n $(e2e_windows '^Zarimbo$') ]] || e2e_fail "the table is gone with the box"

e2e_key "$table" ctrl+x
e2e_wait_exit 30
((E2E_STATUS == 0)) || e2e_fail "Exit ended the game with status $E2E_STATUS"
echo "PASS"
