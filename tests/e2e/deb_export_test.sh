#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A test exported as a Debian package without a compiler: the shipped test
# under another title, made into velt-NAME_VERSION_ARCH.deb by the editor's
# command line with the name its title gives, from the player stripped as
# the velt package installs it, running dpkg-deb and nothing that compiles
# or reaches the network, as strace shows. The package holds the files a
# teacher's `make package` holds, under the program's name and none of the
# shipped velt's, a desktop takes them and lintian finds no error in it. It
# is installed with
# dpkg into a scratch root of its own, whose database alone it changes, and
# a later export installs over it as an upgrade. The installed program opens
# with the title and a question of the test, is answered and evaluated, and,
# as strace shows, opens no file of a test while it runs. Run under
# xvfb-run, as root for dpkg --root; the script starts its own D-Bus session
# with the accessibility bus.
set -u
. "$(dirname "$0")/e2e.sh"
accessibleSession "$0" "$@"
editor=$1 player=$2 shipped=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/installedfiles.sh"
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work" && mkdir -p "$work/out"
# Stripped as CPack strips the installed one, which the editor copies.
objcopy --strip-unneeded "$player" "$work/velt-player" || fail "could not strip the player"
player=$work/velt-player
untracedLeaks=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
title="Износен тест по геометрия"
name=iznosen-test-po-geometria
program=velt-$name metainfo=example.velt.velt_iznosen_test_po_geometria
cp -r "$shipped" "$work/test"
"$here/retitled_test.py" "$work/test" "$title" >"$work/questions" || fail "could not change the title"

# Refusals leave the output folder empty: a title that gives no name asks
# for --name, a name that is no package name is refused, so is a test with
# an answer given twice, and without dpkg-deb no package is made.
cp -r "$shipped" "$work/greek"
"$here/retitled_test.py" "$work/greek" "Γεωμετρία" >/dev/null || fail "could not change the title"
refused() {
  local told=$1 status
  shift
  "$editor" --player "$player" "$@" 2>"$work/refused.err" >/dev/null
  status=$?
  [ $status -eq 1 ] || fail "$* ended with status $status"
  for said in "$told" "Пакетът не е направен."; do
    grep -qF -- "$said" "$work/refused.err" || fail "$* said: $(cat "$work/refused.err")"
  done
  [ -z "$(ls -A "$work/out")" ] || fail "$* left files: $(ls -A "$work/out")"
}
refused "Дайте име на теста с --name" --deb "$work/greek" "$work/out"
refused "малки латински букви" --deb "$work/test" "$work/out" --name Ugli
cp -r "$shipped" "$work/repeated"
repeated=$("$here/repeated_answer.py" "$work/repeated") || fail "could not repeat an answer"
refused "$repeated" --deb "$work/repeated" "$work/out" --name ugli
PATH=/nonexistent "$editor" --player "$player" --deb "$work/test" "$work/out" --name ugli 2>"$work/refused.err"
[ $? -eq 1 ] || fail "without dpkg-deb the export did not end with status 1"
grep -qF "Пакетът не може да се направи: програмата dpkg-deb не е намерена." "$work/refused.err" \
  || fail "without dpkg-deb the export said: $(cat "$work/refused.err")"
[ -z "$(ls -A "$work/out")" ] || fail "without dpkg-deb the export left files: $(ls -A "$work/out")"
for option in "--deb ПАПКА ИЗХОДНА-ПАПКА" "--name ИМЕ"; do
  "$editor" --help | grep -qF -- "$option" || fail "--help does not tell $option"
done
"$editor" --player "$player" --deb "$work/test" >/dev/null 2>&1
[ $? -eq 2 ] || fail "--deb with one path did not end with status 2"
"$editor" --player "$player" --export "$work/test" "$work/out/x" --name ugli >/dev/null 2>&1
[ $? -eq 2 ] || fail "--name with --export did not end with status 2"

# The export runs dpkg-deb, which runs tar, and nothing else; it connects to
# nothing but local sockets.
exportDeb() {
  ASAN_OPTIONS=$untracedLeaks strace -f -qq -e signal=none -e trace=execve,connect -o "$work/export.trace" \
    "$editor" --player "$player" --deb "$work/test" "$work/out" >"$work/export.out" \
    || fail "the export ended with status $?"
  cat "$work/export.out"
  local ran
  ran=$(grep -o 'execve("[^"]*"' "$work/export.trace" | sed 's/^execve("//; s/"$//; s#.*/##' | sort -u)
  [ "$(grep -vx -e velt-editor -e dpkg-deb -e tar <<<"$ran")" = "" ] \
    || fail "the export ran other programs: $(tr '\n' ' ' <<<"$ran")"
  grep -qx dpkg-deb <<<"$ran" || fail "the export did not run dpkg-deb: $(tr '\n' ' ' <<<"$ran")"
  ! grep -E 'AF_INET6?' "$work/export.trace" || fail "the export reached for the network"
}
exportDeb
architecture=$(dpkg --print-architecture)
deb=$(find "$work/out" -maxdepth 1 -name "${program}_1.0+*_${architecture}.deb")
[ "$(ls -A "$work/out" | wc -l)" -eq 1 ] && [ -n "$deb" ] \
  || fail "the folder holds $(ls -A "$work/out"), not one ${program}_1.0+*_${architecture}.deb"
grep -qF "$deb" "$work/export.out" || fail "the export did not name $deb"
version=$(dpkg-deb --field "$deb" Version)
echo "package: $(basename "$deb"), $(( $(stat -c %s "$deb") / 1024 )) KiB"

dpkg-deb --info "$deb" >"$work/info" || fail "dpkg-deb --info refused the package"
cat "$work/info"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$program" ] || fail "Package is $(field Package)"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[ "$(field Maintainer)" = "VELT <velt@velt.example>" ] || fail "Maintainer is $(field Maintainer)"
grep -qxF "multiple-choice test for one pupil: $title" <<<"$(field Description | head -n 1)" \
  || fail "the summary does not name the title: $(field Description | head -n 1)"
names=$(tr ',|' '\n\n' <<<"$(field Depends)" | sed 's/^ *//; s/[ (].*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$needed" <<<"$names" || fail "Depends names no $needed"
done

# Every file root's, none writable but by root, and the files of a
# teacher's package under this name, none of them the shipped velt's.
dpkg-deb --contents "$deb" >"$work/contents" || fail "dpkg-deb --contents refused the package"
! grep -v ' root/root ' "$work/contents" || fail "files above are not root's"
! awk '$1 ~ /^.....w|^........w/' "$work/contents" | grep . || fail "files above are writable by others"
grep -qE "^-rwxr-xr-x root/root .* \./usr/bin/$program\$" "$work/contents" || fail "/usr/bin/$program is not executable"
# An export's version has no Debian revision: its changelog is a native
# package's, changelog.gz.
packagedFiles "$deb" | sed 's#^share/doc/\([^/]*\)/changelog\.gz$#share/doc/\1/changelog.Debian.gz#' \
  | checkFileList "$program" "$metainfo" "$here/installed_files.txt" || fail "the packaged files differ"
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian found errors"; }
grep -E '^[EW]: ' "$work/lintian.log"
# Installed-Size as dpkg counts: the files in KiB rounded up, and a KiB a
# folder.
counted=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv | awk '
  $1 ~ /^d/ && $6 != "./" { kib += 1 } $1 ~ /^-/ { kib += int(($3 + 1023) / 1024) } END { print kib }')
[ "$(field Installed-Size)" = "$counted" ] || fail "Installed-Size is $(field Installed-Size), the files take $counted"

# Installed with dpkg into a root of its own: the dependencies are the
# real system's, which that root's database does not list. The real
# database stays as it was.
if [ "$(id -u)" -ne 0 ]; then
  fail "dpkg --root installs as root only; run the test as root"
fi
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/log"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
realDatabase=$(md5sum /var/lib/dpkg/status)
dpkg --root="$root" --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 \
  || { cat "$work/dpkg.log"; fail "dpkg refused the package"; }
[ "$(dpkg --root="$root" -s "$program" | sed -n 's/^Status: //p')" = "install ok installed" ] \
  || fail "dpkg does not list $program as installed"
checkDesktopFiles "$root/usr" "$program" "$metainfo" || fail "a desktop does not take the installed files"

# A later export of the changed test is a newer version, which dpkg
# installs over the first.
rm "$deb"
sleep 1
exportDeb
deb=$(find "$work/out" -maxdepth 1 -name "${program}_*.deb")
dpkg --compare-versions "$(dpkg-deb --field "$deb" Version)" gt "$version" \
  || fail "a later export has version $(dpkg-deb --field "$deb" Version), not above $version"
dpkg --root="$root" --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 \
  || { cat "$work/dpkg.log"; fail "dpkg refused the later package"; }
grep -qF "over ($version)" "$work/dpkg.log" || fail "the later package was not an upgrade: $(cat "$work/dpkg.log")"
[ "$(dpkg --root="$root" -s "$program" | sed -n 's/^Version: //p')" = "$(dpkg-deb --field "$deb" Version)" ] \
  || fail "the installed version is not the later one"
[ "$(md5sum /var/lib/dpkg/status)" = "$realDatabase" ] || fail "the system's own dpkg database changed"
echo "installed into $root: $(dpkg --root="$root" -s "$program" | grep '^Version:')"

# The installed program, with the test's folder gone.
mv "$work/test" "$work/test-away"
installed=$root/usr/bin/$program
tracedPupilRun "$installed" "the installed program" "$title" "$work/questions" "$work/test" "$shipped"
