#!/usr/bin/env bash
# Installs the Debian packages that the Makefile's commands need, only what
# is missing, so that a second run costs nothing:
#   scripts/install-deps.sh COMMAND...          installs what the commands need
#   scripts/install-deps.sh --list COMMAND...   names those packages, one a
#                                               line, and installs nothing
# The commands are the Makefile's: run (also all, build and translations)
# needs what building and running the game take; package, windows, format
# and fuzz add their own; test (also deps and bench), and no command at all,
# needs every package, and makes the locales the tests play in.
# shellcheck disable=SC2034 # the groups of packages are read by their names
set -euo pipefail

# Building: the compiler and CMake, Qt's Widgets and its Linguist tools
# (lupdate, lrelease, and the CMake functions that run them), which make the
# catalogues from the .ts files, libcanberra, giflib, and libsndfile for the
# card sound's generator; libxcb, through which the game reads the work
# area and the panels' struts on X11, and which the tests' screen probe
# uses too.
build=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-l10n-tools qt6-tools-dev libcanberra-dev libgif-dev libsndfile1-dev libxcb1-dev
)
# Running: the picture plugins, a font for the count label (also the
# typeface the face test reads the faces' ranks against), the sound driver
# and the sound theme whose default sound stands in for a card.wav that
# cannot be played, Qt's Wayland plugin, for a native window on a Wayland
# desktop, and Qt's own catalogues, for its texts in the player's language.
run=(
  fonts-dejavu-core libcanberra-pulse sound-theme-freedesktop qt6-wayland qt6-translations-l10n
)
# The Debian package: dpkg-shlibdeps, which reads the libraries it needs.
package=(dpkg-dev)
# The mingw-w64 compilers with the POSIX thread model, which the toolchain
# file names, to build Qt, giflib and the game for 64-bit Windows; Qt's build
# tool, apt's unpacker of Debian's source packages, and NSIS for the
# installer.
windows=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build dpkg-dev nsis
)
# The formatter whose style the sources keep.
format=(clang-format)
# clang and its libFuzzer, for the fuzz targets and the sanitizers.
fuzz=(clang libclang-rt-dev)
test=(
  # a display, input, a sound server, and fontconfig's font list, to hide
  # every font from the face generator
  xvfb xdotool x11-utils pulseaudio pulseaudio-utils fontconfig
  # a Wayland compositor that runs inside the private X server, with the
  # client that tells when it takes clients
  weston wayland-utils
  # a window manager on the private X server (the screen reader expects one
  # too), and xrandr, which lays monitors of odd shapes on it
  openbox x11-xserver-utils
  # two more window managers, which frame windows and make room for
  # desktop panels each their own way
  icewm fluxbox
  # GNOME's Wayland compositor, nested in the private X server
  mutter
  # the sound server of today's desktops, PipeWire with its session manager
  # and its PulseAudio server, and the session bus they need
  pipewire wireplumber pipewire-pulse dbus-daemon
  # setpriv, which ties a private server to the test that started it and
  # runs the game as another user
  util-linux
  # assistive technology's side of the game, a private D-Bus session bus
  # with AT-SPI's bus launcher and registry, and an AT-SPI client for
  # Debian's own python3
  dbus-daemon at-spi2-core python3-pyatspi
  # the screen reader a blind player hears the game through, and its speech
  # server, whose output module the tests point at a file
  orca speech-dispatcher
  # Wine, to play the Windows game and its installer, and unzip
  wine wine64 unzip
  # the packaging's validators, lintian and the icon test's SVG renderer
  desktop-file-utils appstream lintian qt6-svg-dev
  # the benchmarks, and the X extensions that time a frame from the input
  # that asked for it
  libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev
  # the C library's locales, in which the game is played in each of its
  # languages and in right-to-left ones
  locales
  # a font with the Japanese, Chinese and Korean characters, which the
  # fonts of the game's own packages lack
  fonts-noto-cjk
)

# The locales the tests play in, made where they are missing.
locales=(de_DE fr_FR es_ES ar_EG he_IL it_IT pt_BR nl_NL tr_TR pl_PL ru_RU uk_UA cs_CZ ja_JP ko_KR zh_CN zh_TW)

list=false
if [[ ${1:-} == --list ]]; then
  list=true
  shift
fi
(($# > 0)) || set -- test

# The groups of packages each command needs.
groups=()
for command in "$@"; do
  case $command in
    all | build | run | translations) groups+=(build run) ;;
    package) groups+=(build run package) ;;
    windows) groups+=(build run windows) ;;
    format) groups+=(format) ;;
    clean) ;;
    fuzz | test-fuzz) groups+=(build run fuzz) ;;
    test | test-plain | test-sanitize | deps | bench) groups+=(build run package windows format fuzz test) ;;
    *)
      echo "install-deps.sh: no such command: $command" >&2
      exit 2
      ;;
  esac
done

packages=()
for group in "${groups[@]}"; do
  declare -n members=$group
  packages+=("${members[@]}")
  unset -n members
done
((${#packages[@]} > 0)) || exit 0
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)

if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locales come with the tests.
[[ " ${groups[*]} " == *" test "* ]] || exit 0
known=$(locale -a)
for l in "${locales[@]}"; do
  if ! grep -qix "$l.utf-\?8" <<<"$known"; then
    echo "Making the locale $l.UTF-8"
    "${sudo[@]}" localedef -i "$l" -c -f UTF-8 "$l.UTF-8"
  fi
done
