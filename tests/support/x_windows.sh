# shellcheck shell=bash
# The windows on the X server that DISPLAY names, found by their titles.
# xdotool gives up on an X error when a window goes away while it reads the
# window's name, and then lists nothing: these look again then, as windows
# come and go, Wine's most of all.

# The visible windows whose title matches the pattern, one id a line.
x_windows() { # PATTERN
  local output try
  for ((try = 0; try < 50; try++)); do
    output=$(xdotool search --onlyvisible --name "$1" 2>&1) || true
    [[ $output == *'X Error'* ]] || break
    sleep 0.05
  done
  grep -x '[0-9][0-9]*' <<<"$output" || true
}

# Prints the id of a visible window whose title matches the pattern, once
# there is one; fails when none has come within TIMEOUT seconds.
x_wait_window() { # PATTERN TIMEOUT
  local id deadline=$((SECONDS + $2))
  while :; do
    id=$(x_windows "$1" | head -n 1)
    [[ -z $id ]] || break
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
  echo "$id"
}
