# shellcheck shell=bash disable=SC2034
# A window manager on the private X server that DISPLAY names: Fluxbox, as
# it comes, with its tool bar along the bottom of the screen (see
# window_manager.sh).
source "$(dirname "${BASH_SOURCE[0]}")/window_manager.sh"

# Starts Fluxbox with its files in DIR (see server.sh). Fluxbox lays its
# style's wallpaper through fbsetbg, which, with no wallpaper program on
# the machine, opens a message box over the screen; a stand-in for it that
# lays nothing keeps the screen to the test's own windows.
fluxbox_start() { # DIR
  local dir=$1
  mkdir -p "$dir/bin"
  printf '#!/bin/sh\n# No wallpaper on the test'"'"'s desktop.\nexit 0\n' >"$dir/bin/fbsetbg"
  chmod +x "$dir/bin/fbsetbg"
  window_manager_start "$dir" fluxbox fluxbox env PATH="$dir/bin:$PATH" fluxbox
}
