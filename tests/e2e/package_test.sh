#!/usr/bin/env bash
# Builds the .deb as `make package` does and installs it as a school's
# machine would: with dpkg -i where CI runs the suite as root (dpkg then also
# holds the dependency line against the system), otherwise unpacked with
# dpkg -x into a scratch root. The installed program must open on the virtual
# screen and end through its menu with status 0. Run under xvfb-run.
set -u
cpack=$1 build=$2 grab=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work" && mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(find "$work/package" -maxdepth 1 -name 'velt_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no velt_*.deb"
echo "package: $(basename "$deb"), $(( $(stat -c %s "$deb") / 1024 )) KiB"

# The libraries come from dpkg-shlibdeps; a package without Qt among them
# would install on a machine where the program cannot start.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$needed" <<<"$names" || fail "Depends names no $needed"
done

packaged=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./usr/||p' | grep -v -e '/$' -e '^$' | LC_ALL=C sort)
diff <(echo "$packaged") "$here/installed_files.txt" \
  || fail "the packaged files (<) differ from installed_files.txt (>)"

if [ "$(id -u)" -eq 0 ] && [ "${CI:-}" = true ]; then
  trap 'dpkg -r velt >/dev/null' EXIT
  dpkg -i "$deb" || fail "dpkg -i refused the package"
  velt=/usr/bin/velt
else
  dpkg -x "$deb" "$work/root" || fail "dpkg -x could not unpack the package"
  velt=$work/root/usr/bin/velt
fi
echo "running $velt"
"$here/program_test.sh" "$velt" "$grab" "$work/screenshots" || fail "the installed program did not run and end cleanly"
