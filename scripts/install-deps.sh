#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zarimbo need,
# and makes the locales the tests play in, only what is missing, so that a
# second run costs nothing.
set -euo pipefail

packages=(
  # build
  g++ cmake make pkg-config
  qt6-base-dev libcanberra-dev libgif-dev libsndfile1-dev
  # run: the picture plugins, a font for the count label (also the typeface
  # the face test reads the faces' ranks against), the sound driver and the
  # sound theme whose default sound stands in for a card.wav that cannot be
  # played
  fonts-dejavu-core libcanberra-pulse sound-theme-freedesktop
  # run: Qt's Wayland plugin, for a native window on a Wayland desktop
  qt6-wayland
  # tests: a display, input, a sound server, sanitizers and fuzzing, and
  # fontconfig's font list, to hide every font from the face generator
  xvfb xdotool x11-utils libxcb1-dev pulseaudio pulseaudio-utils clang libclang-rt-dev fontconfig
  # tests: a Wayland compositor that runs inside the private X server, with
  # the client that tells when it takes clients
  weston wayland-utils
  # tests: a window manager on the private X server (the screen reader
  # expects one too), and xrandr, which lays monitors of odd shapes on it
  openbox x11-xserver-utils
  # tests: two more window managers, which frame windows and make room for
  # desktop panels each their own way
  icewm fluxbox
  # tests: GNOME's Wayland compositor, nested in the private X server
  mutter
  # tests: the sound server of today's desktops, PipeWire with its session
  # manager and its PulseAudio server, and the session bus they need
  pipewire wireplumber pipewire-pulse dbus-daemon
  # tests: setpriv, which ties a private server to the test that started it
  # and runs the game as another user
  util-linux
  # tests: assistive technology's side of the game, a private D-Bus session
  # bus with AT-SPI's bus launcher and registry, and an AT-SPI client for
  # Debian's own python3
  dbus-daemon at-spi2-core python3-pyatspi
  # tests: the screen reader a blind player hears the game through, and its
  # speech server, whose output module the tests point at a file
  orca speech-dispatcher
  # tests: the formatter whose style the sources keep
  clang-format
  # windows: the mingw-w64 compilers with the POSIX thread model, which the
  # toolchain file names, to build Qt, giflib and the game for 64-bit
  # Windows; Qt's build tool, apt's unpacker of Debian's source packages, and
  # NSIS for the installer
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build dpkg-dev nsis
  # tests: Wine, to play the Windows game and its installer, and unzip
  wine wine64 unzip
  # packaging: the validators, lintian and the icon test's SVG renderer
  desktop-file-utils appstream lintian dpkg-dev qt6-svg-dev
  # benchmarks, and the X extensions that time a frame from the input that
  # asked for it
  libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev
  # translations: Qt's Linguist tools, which make the catalogues from the .ts
  # files (lupdate, lrelease, and the CMake functions that run them), and
  # Qt's own catalogues, for its texts in the player's language
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # tests: the C library's locales, in which the game is played in each of
  # its languages and in right-to-left ones
  locales
)

# The locales the tests play in, made where they are missing.
locales=(de_DE fr_FR es_ES ar_EG he_IL)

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

known=$(locale -a)
for l in "${locales[@]}"; do
  if ! grep -qix "$l.utf-\?8" <<<"$known"; then
    echo "Making the locale $l.UTF-8"
    "${sudo[@]}" localedef -i "$l" -c -f UTF-8 "$l.UTF-8"
  fi
done
