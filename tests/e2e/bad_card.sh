#!/usr/bin/env bash
# A game whose folder holds a card7.gif that cannot be read as a picture, in
# the way named by $1. Dealing until card 7 comes up, the game must report
# the file on stderr, with the reason $2 if one is given, in one line and
# nothing more, and in an error box, and end with status 1 once the box is
# closed: no hang, no crash. The ways *_in_folder leave card7.gif out of a
# folder whose name holds a control character, which the report escapes.
spoilt=${1:?which way to spoil card7.gif}
reason=${2:-}
# Root reads any file, so for an unreadable card the game runs as user nobody
# instead, who must reach its folder: every user reaches /tmp, wherever
# TMPDIR points.
if [[ $spoilt == unreadable ]] && (($(id -u) == 0)); then
  export TMPDIR=/tmp
fi
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/deals.sh"

e2e_start_display

# The game's folder's name, and the name as the report must show it:
# escaped as the command line escapes a refused word, so that the report
# stays one line and the terminal takes no byte of it for a command.
folder=game shown_folder=game
case $spoilt in
  newline_in_folder) folder=$'game\nnext line' shown_folder='game\u000anext line' ;;
  escape_in_folder) folder=$'game\e[31mred' shown_folder='game\u001b[31mred' ;;
  return_in_folder) folder=$'game\rback' shown_folder='game\u000dback' ;;
esac
# A copy of the game with its own folder: the game reads its cards beside
# itself, with links resolved, so the program is copied, not linked.
game=$E2E_DIR/$folder
mkdir "$game"
cp "$ZARIMBO_PROGRAM" "$game/zarimbo"
cp "$E2E_FACES"/card{1..52}.gif "$E2E_FACES/card.wav" "$game/"
chmod 644 "$game"/card*.gif "$game/card.wav"
card=$game/card7.gif
as_player=()
case $spoilt in
  missing | *_in_folder) rm "$card" ;;
  truncated) head -c 20 "$E2E_FACES/card7.gif" >"$card" ;;
  half) head -c $(($(stat -c %s "$E2E_FACES/card7.gif") / 2)) "$E2E_FACES/card7.gif" >"$card" ;;
  # A screen of 5792 x 5792 pixels around a picture of one: 38 bytes that
  # would make pictures of 128 MiB.
  huge_picture)
    printf 'GIF89a\xa0\x16\xa0\x16\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;' >"$card"
    ;;
  # A screen of nothing and a frame of one pixel at (5789, 5789): 35 bytes
  # whose frame would need a picture of 5790 x 5790.
  huge_frame)
    printf 'GIF89a\x00\x00\x00\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x9d\x16\x9d\x16\x01\x00\x01\x00\x00\x02\x02D\x01\x00;' >"$card"
    ;;
  # A picture of one pixel whose LZW data says its codes start past 8 bits.
  lzw_code_size)
    printf 'GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x0c\x02D\x01\x00;' >"$card"
    ;;
  # A picture of one pixel whose LZW data is a code no table has.
  lzw_garbage)
    printf 'GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\xff\xff\x00;' >"$card"
    ;;
  # The face and then a gigabyte that a reader of the whole file would read.
  huge_file) truncate -s 1G "$card" ;;
  text) echo "This is not a picture." >"$card" ;;
  folder) rm "$card" && mkdir "$card" ;;
  dangling_link) rm "$card" && ln -s "$game/card7-gone.gif" "$card" ;;
  # Opening a pipe for reading waits for a writer; the game must not.
  fifo) rm "$card" && mkfifo "$card" ;;
  unreadable)
    chmod 000 "$card"
    if (($(id -u) == 0)); then
      require_tools setpriv
      player_home=$E2E_DIR/player
      e2e_make_home "$player_home"
      chown -R nobody: "$player_home"
      chmod 755 "$E2E_DIR" "$game" "$E2E_DIR/work"
      as_player=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups
        env HOME="$player_home/home" XDG_RUNTIME_DIR="$player_home/runtime")
      "${as_player[@]}" test -x "$game/zarimbo" ||
        missing_part "user nobody cannot reach the temporary folder $game"
      ! "${as_player[@]}" test -r "$card" || e2e_fail "card7.gif is still readable for nobody"
    fi
    ;;
  *) e2e_fail "no way to spoil a card called $spoilt" ;;
esac

e2e_start_program "${as_player[@]}" "$game/zarimbo"
e2e_wait_table

# The report of a folder with a control character in its name is waited for
# by its start, which comes before the character: the check below holds it
# to the name as it must be shown.
report_start=$card
[[ $folder == "$shown_folder" ]] || report_start=$E2E_DIR/
e2e_deal_until_fault "cannot load card picture $report_start"
e2e_note "card 7 came up in deal $E2E_DEALS"

e2e_poll 10 e2e_error_box || e2e_fail "no error box within 10 s"
e2e_probe save "$E2E_DIR/error.png"
[[ -z ${E2E_SHOTS:-} ]] || cp "$E2E_DIR/error.png" "$E2E_SHOTS/error-$spoilt.png"
e2e_key "$E2E_BOX" Return
e2e_wait_exit 10
((E2E_STATUS == 1)) || e2e_fail "the game ended with status $E2E_STATUS, not 1"

reports=$(grep -c 'cannot load card picture' "$E2E_OUT.stderr")
((reports == 1)) || e2e_fail "$reports reports of a card picture instead of one"
shown_card=$E2E_DIR/$shown_folder/card7.gif
grep -qF "zarimbo: cannot load card picture $shown_card: $reason" "$E2E_OUT.stderr" ||
  e2e_fail "the report does not name $shown_card and the reason ${reason:-}: $(grep -A1 'cannot load' "$E2E_OUT.stderr" | cat -v)"
! grep -q $'[\e\r]' "$E2E_OUT.stderr" || e2e_fail "a control character reached stderr raw: $(cat -v "$E2E_OUT.stderr")"
! grep -q 'qt\.gui\.imageio' "$E2E_OUT.stderr" ||
  e2e_fail "Qt's image reader wrote $(grep -c 'qt\.gui\.imageio' "$E2E_OUT.stderr") lines besides the report"
e2e_note "$(grep 'cannot load' "$E2E_OUT.stderr")"
echo "PASS"
