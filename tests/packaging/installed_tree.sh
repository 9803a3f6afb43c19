#!/usr/bin/env bash
# An installed tree under ROOT/usr, as the desktop and the game need it: the
# program with the files it reads beside itself, the link in COMMANDS (bin,
# or games in the Debian package) that the desktop entry's Exec= finds on
# PATH, and the entry, icons, metadata and manual page, passed by the
# desktop's own validators.
#
# Usage: installed_tree.sh ROOT COMMANDS, with ZARIMBO_APP_ID,
# ZARIMBO_VERSION, ZARIMBO_BUILT_FILES (the folder the build made the card
# files and the translations in) and ZARIMBO_LANGUAGES (those translated). A step of the packaging tests (steps.sh), which check for
# its tools first.
set -euo pipefail

root=${1:?the root of the installed tree} commands=${2:?the folder of the command}
id=${ZARIMBO_APP_ID:?} version=${ZARIMBO_VERSION:?} built=${ZARIMBO_BUILT_FILES:?}
read -ra languages <<<"${ZARIMBO_LANGUAGES:?}"
prefix=$root/usr

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

echo "--- the program and its files"
lib=$prefix/lib/zarimbo
[[ -f $lib/zarimbo && -x $lib/zarimbo ]] || fail "no program at $lib/zarimbo"
for file in card{1..52}.gif card.wav; do
  cmp -s "$built/$file" "$lib/$file" || fail "$lib/$file is missing or not the one the build made"
done
count=$(find "$lib" -mindepth 1 | wc -l)
((count == 54)) || fail "$count entries in $lib, not the program and its 53 files: $(ls "$lib")"
link=$prefix/$commands/zarimbo
[[ -L $link ]] || fail "$link is not a link"
[[ $(readlink "$link") == ../lib/zarimbo/zarimbo ]] || fail "$link leads to $(readlink "$link"), not ../lib/zarimbo/zarimbo"
[[ $(readlink -f "$link") == $(readlink -f "$lib/zarimbo") ]] || fail "$link does not reach the program"

echo "--- the translations"
catalogues=$prefix/share/zarimbo/translations
for language in en "${languages[@]}"; do
  qm=zarimbo_$language.qm
  cmp -s "$built/translations/$qm" "$catalogues/$qm" || fail "$catalogues/$qm is missing or not the one the build made"
done
count=$(find "$catalogues" -mindepth 1 | wc -l)
((count == ${#languages[@]} + 1)) || fail "$count entries in $catalogues: $(ls "$catalogues")"
# The installed program finds them there: its help speaks the language.
english=$(LC_ALL=C "$lib/zarimbo" --help)
for language in "${languages[@]}"; do
  [[ $(LC_ALL=$language "$lib/zarimbo" --help) != "$english" ]] ||
    fail "the installed game's help is English for the language $language"
done

echo "--- the desktop entry"
desktop=$prefix/share/applications/$id.desktop
[[ -f $desktop ]] || fail "no desktop entry $desktop"
said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $said"
[[ -z $said ]] || fail "desktop-file-validate warns: $said"
for line in Type=Application Name=Zarimbo Exec=zarimbo "Icon=$id" "Categories=Game;CardGame;" Terminal=false; do
  grep -qxF "$line" "$desktop" || fail "$desktop lacks the line $line"
done
grep -q '^Comment=.' "$desktop" || fail "$desktop has no Comment"
for language in "${languages[@]}"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "$desktop has no $key in the language $language"
  done
done

echo "--- the icons"
png_size() { # FILE: WIDTHxHEIGHT from the PNG header
  local b
  read -ra b <<<"$(od -An -tu1 -N24 "$1" | tr "\n" " ")"
  [[ ${b[*]:0:8} == "137 80 78 71 13 10 26 10" ]] || return 1
  echo "$((b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19]))x$((b[20] << 24 | b[21] << 16 | b[22] << 8 | b[23]))"
}
for size in 16x16 32x32; do
  png=$prefix/share/icons/hicolor/$size/apps/$id.png
  [[ -f $png ]] || fail "no icon $png"
  [[ $(png_size "$png") == "$size" ]] || fail "$png is not a $size PNG picture"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg' "$svg" || fail "no SVG picture at $svg"

echo "--- the AppStream metadata"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no metadata $metainfo"
grep -qF "<id>$id</id>" "$metainfo" || fail "$metainfo is not about $id"
for language in "${languages[@]}"; do
  grep -q "<summary xml:lang=\"$language\">." "$metainfo" || fail "$metainfo has no summary in the language $language"
  grep -q "<p xml:lang=\"$language\">" "$metainfo" || fail "$metainfo has no description in the language $language"
done
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$metainfo does not launch $id.desktop"
grep -qE "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo" ||
  fail "$metainfo has no dated release $version"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate rejects $metainfo"
# The tree as a whole: the metadata, its desktop entry and its icons agree.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree rejects $root"

echo "--- the manual page and the documents"
man=$prefix/share/man/man6/zarimbo.6.gz
gzip -t "$man" 2>/dev/null || fail "no compressed manual page $man"
gzip -dc "$man" | grep -q '^\.TH ZARIMBO 6 .*'"$version" || fail "$man is not the manual page of Zarimbo $version"
[[ -s $prefix/share/doc/zarimbo/copyright ]] || fail "no copyright file"
