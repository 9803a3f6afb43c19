#!/usr/bin/env bash
# The card faces must come out the same on every build machine, whatever
# fonts it has. The generator is run again with every font of this machine
# out of its reach, and the 52 faces it writes must equal the build's own,
# byte for byte.
#   faces_without_fonts.sh MAKE_CARD_FACES BUILT_FACES_FOLDER
#
# Fontconfig gets a configuration that names no font folder, and Qt's own
# font folder is an empty one. A program may still open a font file by its
# path, so inside a private mount namespace an empty file system is laid
# over every folder that holds a font fontconfig knows of, and over the
# usual font folders of the desktop.
set -euo pipefail

generator=${1:?usage: faces_without_fonts.sh MAKE_CARD_FACES BUILT_FACES_FOLDER}
built=${2:?usage: faces_without_fonts.sh MAKE_CARD_FACES BUILT_FACES_FOLDER}
cards=52

source "$(dirname "$0")/../support/missing_part.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

require_tools unshare fc-list
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/faces" "$work/home" "$work/qt-fonts"

# A private mount namespace in which a folder can be covered: as root, or
# as an ordinary user mapped to root in a user namespace of its own.
namespace=()
for try in "unshare --mount --map-root-user" "unshare --mount"; do
  read -ra candidate <<<"$try"
  if "${candidate[@]}" mount -t tmpfs none "$work/qt-fonts" 2>/dev/null; then
    namespace=("${candidate[@]}")
    break
  fi
done
((${#namespace[@]} > 0)) || missing_part "this machine gives no private mount namespace to hide the fonts in"
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig></fontconfig>\n' \
  >"$work/fonts.conf"

# The folders to hide: each one that holds a font known to fontconfig, and
# the places where desktops keep fonts even when fontconfig is not told.
font_files=$(fc-list --format '%{file}\n' | sort -u)
[[ -n $font_files ]] || missing_part "fontconfig knows no font here, so there is nothing to hide"
hidden_dirs=$(
  {
    while read -r file; do dirname -- "$file"; done <<<"$font_files"
    IFS=: read -ra data_dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
    for d in "${data_dirs[@]}" "${XDG_DATA_HOME:-${HOME:-}/.local/share}"; do echo "$d/fonts"; done
    [[ -z ${HOME:-} ]] || echo "$HOME/.fonts"
  } | sort -u
)

# Run in the namespace: hide the folders, make sure not one known font file
# can still be read, then draw the faces.
hide_and_draw() {
  local dir file
  while read -r dir; do
    [[ -d $dir ]] && mount -t tmpfs -o ro none "$dir"
  done <<<"$HIDDEN_DIRS"
  while read -r file; do
    [[ ! -r $file ]] || { echo "the font $file is still readable" >&2; exit 3; }
  done <<<"$FONT_FILES"
  exec env HOME="$WORK/home" XDG_DATA_HOME="$WORK/home" XDG_DATA_DIRS="$WORK/home" \
    XDG_CONFIG_HOME="$WORK/home" FONTCONFIG_FILE="$WORK/fonts.conf" FONTCONFIG_PATH="$WORK" \
    QT_QPA_FONTDIR="$WORK/qt-fonts" "$GENERATOR" "$WORK/faces"
}

status=0
HIDDEN_DIRS=$hidden_dirs FONT_FILES=$font_files WORK=$work GENERATOR=$generator \
  "${namespace[@]}" bash -c "$(declare -f hide_and_draw); hide_and_draw" || status=$?
((status != 3)) || fail "the fonts could not be hidden"
((status == 0)) || fail "the generator failed with the fonts hidden (exit status $status)"

for ((n = 1; n <= cards; n++)); do
  [[ -s $built/card$n.gif ]] || fail "the build wrote no $built/card$n.gif"
  cmp -s "$built/card$n.gif" "$work/faces/card$n.gif" ||
    fail "card$n.gif drawn without fonts differs from the build's"
done
echo "PASS: the $cards faces drawn without fonts equal the build's"
