#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix as `cmake --install` does and
# checks what a desktop gets: exactly the files of installed_files.txt, under
# the program's name, a desktop entry and AppStream metainfo that their
# validators accept, the icon at every size of the hicolor theme, a man
# page without warnings, and with VELT itself an editor with its own menu
# entry, icons and man page that finds the player installed for it and
# makes a program of the test in `shipped`.
set -u
cmake=$1 build=$2 prefix=$3 program=$4 metainfo=$5 shipped=$6
here=$(cd "$(dirname "$0")" && pwd)
. "$here/installedfiles.sh"
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort) \
  | checkFileList "$program" "$metainfo" "$here/installed_files.txt" || fail "the installed files differ"
checkDesktopFiles "$prefix" "$program" "$metainfo" || fail "a desktop cannot use what was installed"
if [ "$program" = velt ]; then
  checkEditorFiles "$prefix" || fail "a desktop cannot use the editor's files"
  rm -f "$prefix.exported"
  "$prefix/bin/velt-editor" --export "$shipped" "$prefix.exported" >/dev/null \
    || fail "the installed editor could not export the shipped test"
  [ -x "$prefix.exported" ] || fail "the installed editor wrote no program"
fi
echo "installed and valid: $(wc -l <"$here/installed_files.txt") files"
