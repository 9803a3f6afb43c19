# shellcheck shell=bash disable=SC2034
# How the tests and the benchmarks run a server of their own (an X server, a
# sound server, ...): in the background, tied to the shell that started it,
# waited for until it gives its own sign that it is ready (never a fixed
# pause), and stopped again. Sourced by one file for each kind of server
# beside this one.
#
# Each kind, KIND.sh, gives one function, called by the script that owns the
# server (not from a $(...) or a pipeline, whose shell ends at once):
#
#   KIND_start DIR ARGS...
#       Starts a server whose socket, log and other files are in DIR, waits
#       until it is ready and exports its address in the variable its clients
#       read (DISPLAY, PULSE_SERVER, ...). SERVER_PID and SERVER_ADDRESS then
#       name it. When it cannot, it returns 1 with the reason in
#       SERVER_PROBLEM: a missing program, the server's end or its silence,
#       with the last lines of its log. The caller decides what that means
#       (tests: missing_part; benchmarks: their own failure).
#
# It starts the server with server_launch and waits with server_wait_ready,
# given its ready sign as a command that succeeds once the server is ready
# (a display number on -displayfd, an answer through its socket). A server
# made of several processes launches and waits for each in turn. The C++
# fixtures run the same function through serve.sh, holding a PrivateServer
# of the kind (private_server.h). The owner stops its servers with
# server_stop or server_stop_all; a server whose owner is killed outright
# gets the signal given to server_launch.
#
# The kinds so far: xvfb.sh, pulse.sh, pipewire.sh, session_bus.sh,
# atspi.sh, speech.sh, orca.sh and wine.sh, the window managers openbox.sh,
# icewm.sh and fluxbox.sh, a desktop panel, panel.sh (and a Wayland
# compositor); a new kind is one more such file, with its own ready sign,
# and may build on another (PipeWire and AT-SPI each start a session bus).

# Every server here starts within a second or two, even on a loaded machine
# under the sanitizers; the bound is only there so that a broken one fails
# with a reason instead of holding up the run.
SERVER_READY_SECONDS=60
# What a server gets to end after SIGTERM before it is killed.
SERVER_STOP_SECONDS=10

SERVER_PIDS=()
# For a server whose clients would outlive it, the command (by the server's
# PID) that server_stop runs first, given the PID, to end them.
declare -A SERVER_STOP_FIRST=()
SERVER_PID=
SERVER_ADDRESS=
SERVER_PROBLEM=

# Whether a program is there; if not, says which package brings it.
server_require() { # PROGRAM PACKAGE
  command -v "$1" >/dev/null 2>&1 && return 0
  SERVER_PROBLEM="$1 is not installed (package $2; make deps installs it)"
  return 1
}

# Starts COMMAND in the background, its standard output and error into the
# files given, and sets SERVER_PID. The server gets DEATH-SIGNAL (TERM, KILL)
# when the shell that started it ends, however it ends.
server_launch() { # DEATH-SIGNAL STDOUT STDERR COMMAND...
  local signal=$1 out=$2 err=$3
  shift 3
  server_require setpriv util-linux || return 1
  setpriv --pdeathsig "$signal" -- "$@" </dev/null >"$out" 2>"$err" &
  SERVER_PID=$!
  SERVER_PIDS+=("$SERVER_PID")
}

# Whether a process is alive: a process that has ended but has not been
# waited for yet still answers to kill -0.
server_running() { # PID
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  stat=${stat##*) }
  [[ ${stat:0:1} != Z ]]
}

# Runs READY-COMMAND until it succeeds, giving up when the server of
# SERVER_PID ends or after SERVER_READY_SECONDS, and then stops the server and
# sets SERVER_PROBLEM.
server_wait_ready() { # NAME LOG READY-COMMAND...
  local name=$1 log=$2 deadline=$((SECONDS + SERVER_READY_SECONDS)) status=0
  shift 2
  until "$@" >/dev/null 2>&1; do
    if ! server_running "$SERVER_PID"; then
      wait "$SERVER_PID" || status=$?
      SERVER_PROBLEM="$name ended before it was ready (status $status); its log: $(tail -n 5 "$log")"
      return 1
    fi
    if ((SECONDS >= deadline)); then
      server_stop "$SERVER_PID"
      SERVER_PROBLEM="$name was not ready within $SERVER_READY_SECONDS s; its log: $(tail -n 5 "$log")"
      return 1
    fi
    sleep 0.1
  done
}

# Stops a server: SIGTERM (and SIGCONT, should it be stopped), then SIGKILL
# if it has not ended in time.
server_stop() { # PID
  local pid=$1 deadline=$((SECONDS + SERVER_STOP_SECONDS)) i
  if [[ -n ${SERVER_STOP_FIRST[$pid]:-} ]]; then
    "${SERVER_STOP_FIRST[$pid]}" "$pid" || true
    unset 'SERVER_STOP_FIRST[$pid]'
  fi
  kill -TERM "$pid" 2>/dev/null || true
  kill -CONT "$pid" 2>/dev/null || true
  while server_running "$pid" && ((SECONDS < deadline)); do sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  for i in "${!SERVER_PIDS[@]}"; do
    [[ ${SERVER_PIDS[i]} != "$pid" ]] || unset 'SERVER_PIDS[i]'
  done
}

# Stops every server this shell started, the last one first.
server_stop_all() {
  local pids=("${SERVER_PIDS[@]}") i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do server_stop "${pids[i]}"; done
}

# Whether the Wayland compositor at the socket answers, with its shell for
# windows: a client finds the shell's interface among its globals.
wayland_shell_ready() { # SOCKET
  WAYLAND_DISPLAY=$1 wayland-info | grep -q "'xdg_wm_base'"
}
