#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher's test packaged beside the shipped one. The small bank in
# teacher_bank/ is built as `make package BANK=… NAME=ugli` builds it, in a
# build folder of its own that later runs reuse, and packed with the shipped
# build's package. The teacher's package must name its test by the title (line
# 4 of the settings) in its summary, description and menu entry, and hold none
# of the shipped package's files; both then unpack into one root, where each
# program opens on the virtual screen and ends through its menu.
# Run under xvfb-run.
set -u
cmake=$1 cpack=$2 shipped=$3 grab=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
. "$here/installedfiles.sh"
fail() { echo "FAIL: $*"; exit 1; }

name=ugli program=velt-ugli metainfo=example.velt.velt_ugli
bank=$here/teacher_bank
title=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["settings"][3])' "$bank/bank.json")
teacher=$work/build
rm -rf "$work/packages" "$work/root" "$work/screenshots"
mkdir -p "$work"

# A step with its output in its own log, shown when the step fails.
run() {
  local log=$1
  shift
  "$@" >"$work/$log.log" 2>&1 || { cat "$work/$log.log"; fail "$log: $*"; }
}
# Only what the package holds is built, two compilers at a time, without
# optimisation or debug information: that takes half the time, and the
# package is what this test looks at.
run configure "$cmake" -S "$here/../.." -B "$teacher" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=None \
  -DVELT_BANK_DIR="$bank" -DVELT_TEST_NAME=$name -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
run build "$cmake" --build "$teacher" -j 2 --target velt velt-man velt-package-texts
run cpack-teacher "$cpack" -G DEB --config "$teacher/CPackConfig.cmake" -B "$work/packages"
run cpack-shipped "$cpack" -G DEB --config "$shipped/CPackConfig.cmake" -B "$work/packages"
deb=$(find "$work/packages" -maxdepth 1 -name "${program}_*.deb")
shipped_deb=$(find "$work/packages" -maxdepth 1 -name 'velt_*.deb')
[ -n "$deb" ] || fail "cpack made no ${program}_*.deb"
[ -n "$shipped_deb" ] || fail "cpack made no velt_*.deb of the shipped build"
echo "packages: $(basename "$shipped_deb") and $(basename "$deb")"

[ "$(dpkg-deb --field "$deb" Package)" = "$program" ] \
  || fail "the package is named $(dpkg-deb --field "$deb" Package), not $program"
description=$(dpkg-deb --field "$deb" Description)
echo "Description: $description"
head -n 1 <<<"$description" | grep -qF "$title" || fail "the summary does not name the test „$title“"
tail -n +2 <<<"$description" | grep -qF "$title" || fail "the description does not name the test „$title“"
! grep -qi twenty <<<"$description" || fail "the description speaks of the shipped test's twenty questions"

packagedFiles "$deb" | checkFileList "$program" "$metainfo" "$here/installed_files.txt" || fail "the packaged files differ"

dpkg -x "$shipped_deb" "$work/root" || fail "dpkg -x could not unpack the shipped package"
dpkg -x "$deb" "$work/root" || fail "dpkg -x could not unpack $program"
usr=$work/root/usr
checkDesktopFiles "$usr" "$program" "$metainfo" || fail "a desktop cannot use what $program installs"
grep -qxF "Name=$title" "$usr/share/applications/$program.desktop" \
  || fail "the menu entry is not named „$title“"
grep -qF "<name>$title</name>" "$usr/share/metainfo/$metainfo.metainfo.xml" \
  || fail "the metainfo does not name the test „$title“"

for installed in velt "$program"; do
  echo "running $usr/bin/$installed"
  "$here/program_test.sh" "$usr/bin/$installed" "$grab" "$work/screenshots/$installed" \
    || fail "$installed did not run and end cleanly beside the other"
done
