#!/usr/bin/env bash
# The Debian package that `cpack` makes of the build: its control fields and
# its files as dpkg sees them, lintian's verdict, and the game played from
# the package's files unpacked into a throw-away root.
set -euo pipefail
source "$(dirname "$0")/steps.sh"
build=${ZARIMBO_BUILD_DIR:?} cpack=${ZARIMBO_CPACK:?} version=${ZARIMBO_VERSION:?} id=${ZARIMBO_APP_ID:?}

require_tools dpkg-deb dpkg-shlibdeps lintian "${PACKAGING_STEP_TOOLS[@]}"

work=$(mktemp -d "${TMPDIR:-/tmp}/zarimbo-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "--- cpack"
# A folder of its own, so that a `make package` at the same time is not
# disturbed.
timeout 240 "$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
  }
arch=$(dpkg --print-architecture)
deb=$work/out/zarimbo_${version}_$arch.deb
[[ -f $deb ]] || fail "no $(basename "$deb") made: $(ls "$work/out")"

echo "--- control fields"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == zarimbo ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version), not $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) == *@* ]] || fail "Maintainer: $(field Maintainer)"
[[ $(field Description) == *$'\n'* ]] || fail "the description has no long text: $(field Description)"
depends=$(field Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libcanberra0 libgif7 libc6 qt6-translations-l10n; do
  [[ ,$depends, =~ [,\ ]${library}[\ ,] ]] || fail "Depends does not name $library: $depends"
done
recommends=$(field Recommends)
for package in libcanberra-pulse qt6-wayland fonts-noto-cjk; do
  [[ ,$recommends, =~ [,\ ]${package}[\ ,] ]] || fail "Recommends does not name $package: $recommends"
done
dpkg-deb -I "$deb"

echo "--- files"
dpkg-deb -c "$deb" >"$work/contents"
cat "$work/contents"
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/contents" ||
  fail "files not owned by root"
# Debian keeps the commands of games in /usr/games.
grep -qE '^lrwxrwxrwx .* \./usr/games/zarimbo -> \.\./lib/zarimbo/zarimbo$' "$work/contents" ||
  fail "no relative link usr/games/zarimbo"
for path in usr/lib/zarimbo/zarimbo usr/share/zarimbo/translations/zarimbo_de.qm usr/share/doc/zarimbo/copyright usr/share/doc/zarimbo/changelog.gz \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"; do
  grep -qE " \./$path\$" "$work/contents" || fail "the package has no $path"
done
! grep -vE ' \./(usr/?|usr/(games|lib|share)/.*)?$' "$work/contents" || fail "files outside /usr/games, /usr/lib and /usr/share"

echo "--- lintian"
# Errors and warnings fail the test; the notes of lower rank are shown.
timeout 240 lintian --fail-on error,warning --display-info "$deb" || fail "lintian finds errors or warnings"

echo "--- the unpacked package"
dpkg-deb -x "$deb" "$work/root"
packaging_step installed_tree.sh "$work/root" games
ZARIMBO_PROGRAM=$work/root/usr/games/zarimbo packaging_step play_installed.sh
