# shellcheck shell=bash disable=SC2034
# A private Wine: its own prefix (the Windows side's drive C and registry)
# and its own wineserver, which every Windows program of the prefix runs
# through and which takes them all down when it ends. The prefix is made
# afresh, 64-bit only, without the .NET and HTML engines that Wine would
# offer to download. Its programs find the display and the sound server that
# the caller has exported.
source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

# Starts the wineserver on a new prefix in DIR, made ready by wineboot, and
# exports WINEPREFIX and the settings its programs run with.
wine_start() { # DIR
  local dir=$1
  server_require wine wine || return 1
  server_require wineserver wine || return 1
  export WINEPREFIX=$dir/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  server_launch KILL "$dir/wineserver.log" "$dir/wineserver.log" wineserver --foreground --persistent || return 1
  SERVER_STOP_FIRST[$SERVER_PID]=wine_end_programs
  SERVER_ADDRESS=$WINEPREFIX
  # The prefix is ready once wineboot has made it and ended well: the
  # registry's files come only when the server writes them, later.
  server_wait_ready Wine "$dir/wineboot.log" wine_boot "$dir"
}

# Windows programs that wait on something of their own (Wine's device and
# service hosts do) would outlive their wineserver; asked to, the server
# kills every program of its prefix first.
wine_end_programs() { # PID
  timeout 20 wineserver --kill >/dev/null 2>&1
}

# Runs wineboot once, and tells how it ended.
wine_boot() { # DIR
  [[ -e $1/booted ]] || { timeout 120 wineboot --init >>"$1/wineboot.log" 2>&1; echo $? >"$1/booted"; }
  [[ $(<"$1/booted") == 0 ]]
}
