# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that look at what an install or a package puts under
# /usr. `program` is velt for the shipped test and velt-NAME for a teacher's,
# `metainfo` its AppStream id.

# The files a .deb puts under /usr, sorted as installed_files.txt is.
packagedFiles() {
  dpkg-deb --fsys-tarfile "$1" | tar -t | sed -n 's|^\./usr/||p' | grep -v -e '/$' -e '^$' | LC_ALL=C sort
}

# Checks the sorted list of files on standard input against `list`, the
# shipped test's files (installed_files.txt). The shipped test installs
# exactly those. A teacher's test installs the same files under its own
# names, but for the editor's and its player, which come with VELT alone, and
# not one of the shipped test's, so that it installs beside it.
checkFileList() {
  local program=$1 metainfo=$2 list=$3 files expected shared
  files=$(cat)
  expected=$(if [ "$program" = velt ]; then cat "$list"; else grep -v -e 'velt-editor' -e '^lib/velt/' "$list"; fi \
    | sed -e "s#^bin/velt\$#bin/$program#" -e "s#/velt\([./]\)#/$program\1#" \
      -e "s#/example\.velt\.velt\.#/$metainfo.#" | LC_ALL=C sort)
  diff <(echo "$files") <(echo "$expected") || {
    echo "the files (<) are not those of $list under the name $program (>)"
    return 1
  }
  [ "$program" = velt ] && return 0
  shared=$(LC_ALL=C comm -12 <(echo "$files") "$list")
  [ -z "$shared" ] || {
    echo "$program installs files of the shipped test: $shared"
    return 1
  }
}

# Checks that every program of the package `deb` is stripped and that the
# debug package `ddeb` holds its debug information under the build id the
# program carries. The package is unpacked into `work`.
checkStrippedWithDebugApart() {
  local deb=$1 ddeb=$2 work=$3 debug program id programs=0
  rm -rf "$work" && dpkg-deb -x "$deb" "$work" || return 1
  debug=$(dpkg-deb --contents "$ddeb" | awk '{ print $NF }')
  while IFS= read -r program; do
    file -b "$program" | grep -q '^ELF' || continue
    programs=$((programs + 1))
    file -b "$program" | grep -q ', stripped$' || { echo "${program#"$work"} is not stripped"; return 1; }
    id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
    grep -qxF "./usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" <<<"$debug" \
      || { echo "no debug information for ${program#"$work"} (build id ${id:-none})"; return 1; }
  done < <(find "$work" -type f -perm -u+x)
  [ $programs -gt 0 ] || { echo "the package holds no program"; return 1; }
}

# Checks what a desktop reads of the files under `usr`: a menu entry and
# metainfo that their validators accept and that name each other, the icon
# at every size of the hicolor theme, and a man page without warnings.
checkDesktopFiles() {
  local usr=$1 program=$2 metainfo=$3 desktop
  desktop=$usr/share/applications/$program.desktop
  desktop-file-validate "$desktop" || { echo "desktop-file-validate refuses $program.desktop"; return 1; }
  grep -qx "Exec=$program" "$desktop" || { echo "the menu entry does not start $program"; return 1; }
  grep -qx "Icon=$program" "$desktop" || { echo "the menu entry does not show the icon $program"; return 1; }

  appstreamcli validate --no-net "$usr/share/metainfo/$metainfo.metainfo.xml" \
    || { echo "appstreamcli refuses the metainfo $metainfo"; return 1; }
  grep -q "<launchable type=\"desktop-id\">$program.desktop</launchable>" \
    "$usr/share/metainfo/$metainfo.metainfo.xml" \
    || { echo "the metainfo does not name the desktop entry $program.desktop"; return 1; }

  checkIcons "$usr" "$program" && checkManPage "$usr" "$program"
}

# The icon `name` at every size of the hicolor theme under `usr`, each drawn
# at its size, not scaled from a smaller one: a menu asks for one of these.
checkIcons() {
  local usr=$1 name=$2 pixels icon
  for pixels in 16 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${pixels}x${pixels}/apps/$name.png
    file -b "$icon" | grep -q "^PNG image data, $pixels x $pixels," \
      || { echo "$icon is $(file -b "$icon")"; return 1; }
  done
  grep -q 'viewBox="0 0 32 32"' "$usr/share/icons/hicolor/scalable/apps/$name.svg" \
    || { echo "the scalable icon $name is not the 32-unit drawing"; return 1; }
}

# The man page of `program` under `usr`, compressed, read without warnings.
checkManPage() {
  local usr=$1 program=$2 warnings
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/man1/$program.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "the man page of $program has warnings: $warnings"; return 1; }
}

# The editor's menu entry, which opens a folder given to it, its icons and
# its man page, under `usr`.
checkEditorFiles() {
  local usr=$1 desktop=$1/share/applications/velt-editor.desktop
  desktop-file-validate "$desktop" || { echo "desktop-file-validate refuses velt-editor.desktop"; return 1; }
  grep -qx "Exec=velt-editor %f" "$desktop" || { echo "the editor's menu entry does not start velt-editor"; return 1; }
  grep -qx "Icon=velt-editor" "$desktop" || { echo "the editor's menu entry does not show its icon"; return 1; }
  checkIcons "$usr" velt-editor && checkManPage "$usr" velt-editor
}
