#!/usr/bin/env bash
# Runs one private server for a C++ test fixture (private_server.h), so that
# it is started and waited for just as the shell tests start theirs:
#
#   serve.sh KIND DIR ARGS...
#
# starts it with KIND_start DIR ARGS... (KIND.sh beside this file) and, once
# it is ready, prints one line, "ready PID ADDRESS". It stops the server when
# its standard input closes, as it does when the fixture stops it or the test
# ends however it ends, or on SIGTERM. When the server cannot start it prints
# why and ends with status 1.
set -euo pipefail
kind=${1:?which kind of server} dir=${2:?the folder for its files}
shift 2
source "$(dirname "$0")/$kind.sh"
trap server_stop_all EXIT
trap 'exit 143' TERM

"${kind}_start" "$dir" "$@" || {
  echo "$SERVER_PROBLEM"
  exit 1
}
echo "ready $SERVER_PID $SERVER_ADDRESS"
read -r _ || true
