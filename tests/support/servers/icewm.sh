# shellcheck shell=bash disable=SC2034
# A window manager on the private X server that DISPLAY names: IceWM, as it
# comes, with its task bar along the bottom of the primary monitor (see
# window_manager.sh).
source "$(dirname "${BASH_SOURCE[0]}")/window_manager.sh"

# Starts IceWM with its files in DIR (see server.sh).
icewm_start() { # DIR
  window_manager_start "$1" icewm icewm icewm
}
