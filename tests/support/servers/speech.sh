# shellcheck shell=bash disable=SC2034
# A private speech server: speech-dispatcher, the server that Orca speaks
# through, with one output module of its own that speaks nothing aloud but
# writes each text it is given to a file, one text a line. What a screen
# reader says can then be read back, and nothing reaches a sound card.
source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

# Debian's speech-dispatcher keeps its output modules here; the generic one
# runs a shell command for each text.
SPEECH_MODULES=/usr/lib/speech-dispatcher-modules

# Starts the server with its socket, settings and logs in DIR and exports
# SPEECHD_ADDRESS, where its clients look for it. Each text spoken is
# appended as one line to DIR/spoken. It is ready once it names the output
# module of the file among its modules.
speech_start() { # DIR
  local dir=$1
  server_require speech-dispatcher speech-dispatcher || return 1
  server_require spd-say speech-dispatcher || return 1
  if [[ ! -x $SPEECH_MODULES/sd_generic ]]; then
    SERVER_PROBLEM="speech-dispatcher's generic output module is not installed (package speech-dispatcher)"
    return 1
  fi
  speech_write_config "$dir"
  : >"$dir/spoken"
  server_launch TERM "$dir/speech-dispatcher.log" "$dir/speech-dispatcher.log" \
    env -u DISPLAY HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/config" \
    speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$dir/socket" --pid-file "$dir/pid" --config-dir "$dir/config" \
    --module-dir "$SPEECH_MODULES" --log-dir "$dir/logs" || return 1
  SERVER_ADDRESS=unix_socket:$dir/socket
  server_wait_ready speech-dispatcher "$dir/speech-dispatcher.log" \
    speech_module_loaded env SPEECHD_ADDRESS="$SERVER_ADDRESS" || return 1
  export SPEECHD_ADDRESS=$SERVER_ADDRESS
}

# The server's settings: the file module as the only one and the default for
# every language, and no replacing of symbols by words, so that the file
# holds the texts as the client sent them. A module opens a sound output
# whether it plays or not: ALSA's null device, which needs no sound card.
speech_write_config() { # DIR
  local dir=$1
  mkdir -p "$dir/home" "$dir/runtime" "$dir/config/modules" "$dir/logs"
  chmod 700 "$dir/runtime"
  cat >"$dir/config/speechd.conf" <<EOF
LogLevel 3
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
EOF
  # The module hands the text to the shell inside single quotes, with any
  # single quote in it escaped. It would cut a text at each delimiter that
  # a space follows (a full stop, by default); a control character that no
  # text holds keeps every text whole, and its line breaks become spaces,
  # so that one line of the file is one text.
  cat >"$dir/config/modules/file.conf" <<EOF
GenericExecuteSynth "{ printf %s \\'\$DATA\\' | tr '\\\\n' ' '; echo; } >>'$dir/spoken'"
GenericCmdDependency "tr"
GenericDelimiters "$(printf '\001')"
GenericMaxChunkLength 10000
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "file"
EOF
}

# Whether the server, reached with the environment given, lists the file
# module.
speech_module_loaded() { # ENV-COMMAND...
  "$@" spd-say --list-output-modules 2>/dev/null | grep -qx file
}
