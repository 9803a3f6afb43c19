# shellcheck shell=bash disable=SC2034
# A window manager on the private X server that DISPLAY names: openbox, as
# it comes (see window_manager.sh).
source "$(dirname "${BASH_SOURCE[0]}")/window_manager.sh"

# Starts openbox with its files in DIR (see server.sh).
openbox_start() { # DIR
  window_manager_start "$1" openbox openbox openbox
}
