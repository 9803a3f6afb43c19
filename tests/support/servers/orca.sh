# shellcheck shell=bash disable=SC2034
# A private screen reader: Orca, as a blind player runs it, on the display,
# session bus and AT-SPI bus of the test (xvfb.sh, atspi.sh) and speaking
# through a private speech server (speech.sh), with a window manager beside
# it, as on any desktop it runs on. Its settings, the folder it keeps them
# in and its debug log are the server's own, so nothing of the person
# running the tests takes part.
source "$(dirname "${BASH_SOURCE[0]}")/openbox.sh"

# Starts openbox and Orca, with their files in DIR, on the DISPLAY, session
# bus and SPEECHD_ADDRESS exported by the other servers. SPOKEN is the file
# the speech server writes each spoken text to: Orca is ready once it has
# said that it is on, which shows it reached the speech server. Orca's
# debug log is DIR/orca-debug.log.
orca_start() { # DIR SPOKEN
  local dir=$1 spoken=$2
  server_require orca orca || return 1
  mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/cache" "$dir/prefs"
  # In English whatever the locale of the one running the tests, so that
  # what it says, its ready sign among it, is known.
  local own_env=(env -u LANGUAGE LC_ALL=C.UTF-8 HOME="$dir/home" XDG_CONFIG_HOME="$dir/config"
    XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" GSETTINGS_BACKEND=memory)

  openbox_start "$dir/openbox" || return 1

  orca_write_settings "$dir/prefs"
  # Orca will not start while the user has another Orca running, on whatever
  # display, and asks pgrep: on the test's own desktop there is none, which
  # is what the pgrep that Orca finds first says.
  mkdir -p "$dir/bin"
  printf '#!/bin/sh\n# No other Orca is on this desktop.\nexit 1\n' >"$dir/bin/pgrep"
  chmod +x "$dir/bin/pgrep"
  # Orca takes a signal only once its event loop next wakes, which on an idle
  # desktop may be never; so it runs under a shell that kills it outright on
  # SIGTERM. Everything it keeps is in the folder: nothing is lost.
  server_launch TERM "$dir/orca.log" "$dir/orca.log" "${own_env[@]}" PATH="$dir/bin:$PATH" \
    bash -c 'trap "kill -KILL \$orca" TERM; "$@" & orca=$!; wait "$orca"' orca \
    orca --user-prefs "$dir/prefs" --debug-file "$dir/orca-debug.log" || return 1
  server_wait_ready Orca "$dir/orca.log" grep -qx 'Screen reader on.' "$spoken" || return 1
}

# Orca's settings as a new user has them, but for what a test machine has
# not: no braille display and no sound for the cues that stand beside
# speech.
orca_write_settings() { # PREFS-DIR
  cat >"$1/user-settings.conf" <<'EOF'
{
  "general": {"enableSpeech": true, "enableBraille": false, "enableSound": false},
  "profiles": {"default": {"profile": ["Default", "default"]}},
  "pronunciations": {},
  "keybindings": {}
}
EOF
}
