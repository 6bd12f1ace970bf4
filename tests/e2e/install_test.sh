#!/usr/bin/env bash
# Installs the build into a scratch prefix as `cmake --install` does and
# checks what a desktop gets: exactly the files listed in installed_files.txt,
# a desktop entry and AppStream metainfo that their validators accept, the
# icon at every size of the hicolor theme, and a man page without warnings.
set -u
cmake=$1 build=$2 prefix=$3
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

installed=$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)
diff <(echo "$installed") "$here/installed_files.txt" \
  || fail "the installed files (<) differ from installed_files.txt (>)"

desktop=$prefix/share/applications/velt.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses velt.desktop"
grep -qx 'Exec=velt' "$desktop" || fail "the menu entry does not start velt"
grep -qx 'Icon=velt' "$desktop" || fail "the menu entry does not show the icon velt"

appstreamcli validate --no-net "$prefix/share/metainfo/example.velt.velt.metainfo.xml" \
  || fail "appstreamcli refuses the metainfo"
grep -q '<launchable type="desktop-id">velt.desktop</launchable>' \
  "$prefix/share/metainfo/example.velt.velt.metainfo.xml" \
  || fail "the metainfo does not name the desktop entry"

# Drawn at each size, not scaled from a smaller one: a menu asks for one of these.
for pixels in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${pixels}x${pixels}/apps/velt.png
  file -b "$icon" | grep -q "^PNG image data, $pixels x $pixels," \
    || fail "$icon is $(file -b "$icon")"
done
grep -q 'viewBox="0 0 32 32"' "$prefix/share/icons/hicolor/scalable/apps/velt.svg" \
  || fail "the scalable icon is not the 32-unit drawing"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/velt.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the man page has warnings: $warnings"
echo "installed and valid: $(wc -l <"$here/installed_files.txt") files"
