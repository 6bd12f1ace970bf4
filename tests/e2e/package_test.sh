#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb as `make package` does, named after the program (velt, or
# velt-NAME for a teacher's test), and installs it as a school's machine
# would: with dpkg -i where CI runs the suite as root (dpkg then also holds
# the dependency line against the system), otherwise unpacked with dpkg -x
# into a scratch root. The installed program must open on the virtual screen
# and end through its menu with status 0. Run under xvfb-run.
set -u
cpack=$1 build=$2 grab=$3 work=$4 program=$5 metainfo=$6
here=$(cd "$(dirname "$0")" && pwd)
. "$here/installedfiles.sh"
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work" && mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(find "$work/package" -maxdepth 1 -name "${program}_*.deb" | head -n 1)
[ -n "$deb" ] || fail "cpack made no ${program}_*.deb"
echo "package: $(basename "$deb"), $(( $(stat -c %s "$deb") / 1024 )) KiB"

# The libraries come from dpkg-shlibdeps; a package without Qt among them
# would install on a machine where the program cannot start.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$needed" <<<"$names" || fail "Depends names no $needed"
done

packagedFiles "$deb" | checkFileList "$program" "$metainfo" "$here/installed_files.txt" || fail "the packaged files differ"

# The programs go stripped, each with its debug information apart in
# NAME-dbgsym under the build id it carries, where gdb looks for it.
ddeb=$(find "$work/package" -maxdepth 1 -name "${program}-dbgsym_*.ddeb" | head -n 1)
[ -n "$ddeb" ] || fail "cpack made no ${program}-dbgsym_*.ddeb"
checkStrippedWithDebugApart "$deb" "$ddeb" "$work/unpacked" || fail "the programs are not stripped with their debug information apart"
echo "installed: $(dpkg-deb --field "$deb" Installed-Size) KiB, debug information $(( $(stat -c %s "$ddeb") / 1024 )) KiB apart"
# The changelog is of this version, and lintian finds no error in either
# package.
[ "$(zcat "$work/unpacked/usr/share/doc/$program/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)" \
  = "$(dpkg-deb --field "$deb" Version)" ] || fail "the changelog is not of version $(dpkg-deb --field "$deb" Version)"
lintian --fail-on error "$deb" "$ddeb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian found errors"; }

if [ "$(id -u)" -eq 0 ] && [ "${CI:-}" = true ]; then
  trap 'dpkg -r "$program" >/dev/null' EXIT
  dpkg -i "$deb" || fail "dpkg -i refused the package"
  velt=/usr/bin/$program
else
  dpkg -x "$deb" "$work/root" || fail "dpkg -x could not unpack the package"
  velt=$work/root/usr/bin/$program
fi
echo "running $velt"
"$here/program_test.sh" "$velt" "$grab" "$work/screenshots" || fail "the installed program did not run and end cleanly"
