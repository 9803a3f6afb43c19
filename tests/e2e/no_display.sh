#!/usr/bin/env bash
# Without a display to open, the game says so in one line and fails, without
# an abort's core dump: once with no display named at all, once with one
# named that does not exist.
source "$(dirname "$0")/session.sh"

# A display number no X server holds: no lock file, no socket.
absent=987
while [[ -e /tmp/.X$absent-lock || -e /tmp/.X11-unix/X$absent ]]; do
  absent=$((absent + 1))
done

while read -r name display; do
  e2e_note "$name"
  if [[ $display == - ]]; then
    e2e_start_program env -u DISPLAY "$ZARIMBO_PROGRAM"
  else
    e2e_start_program env DISPLAY="$display" "$ZARIMBO_PROGRAM"
  fi
  e2e_wait_exit 30
  ((E2E_STATUS != 0)) || e2e_fail "$name: the game ended with success"
  [[ ! -s $E2E_OUT.stdout ]] || e2e_fail "$name: the game wrote to stdout: $(head -c 300 "$E2E_OUT.stdout")"
  lines=$(wc -l <"$E2E_OUT.stderr")
  grep -q '^zarimbo: cannot open a display' "$E2E_OUT.stderr" ||
    e2e_fail "$name: no line saying that no display can be opened"
  ((lines == 1)) || e2e_fail "$name: $lines lines on stderr instead of one"
done <<EOF_CASES
no-display-named -
absent-display :$absent
EOF_CASES
echo "PASS"
