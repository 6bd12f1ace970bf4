#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a session bus the program starts no bus of its own. D-Bus would
# start one through dbus-launch, and that bus would outlive the program. A
# fake dbus-launch first on PATH records a call, and strace records every
# program started, for D-Bus tries /usr/bin/dbus-launch before PATH. The
# program must still open and end through its menu with status 0.
set -u
. "$(dirname "$0")/e2e.sh"
velt=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
# A private runtime folder holds no bus of the user's either.
mkdir -m 700 "$work/runtime" "$work/bin"
cat >"$work/bin/dbus-launch" <<EOF
#!/bin/sh
echo "\$*" >>"$work/dbus-launch-called"
exit 1
EOF
chmod +x "$work/bin/dbus-launch"
# LeakSanitizer stops the world through ptrace, which strace already holds;
# the other tests look for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" PATH="$work/bin:$PATH" \
  strace -f -qq -e trace=execve -o "$work/started" "$velt" &
pid=$!
window=$(e2e window) || exit 1
# "Изход", at the left end of the menu bar, until the program ends. Without
# a session bus velt is on no accessibility bus either: only X input and its
# place reach it.
for _ in $(seq 20); do
  xdotool mousemove --window "$window" 18 10 click 1 2>/dev/null
  endsWithin $pid 5 && break
done
waitForEnd $pid 50
status=$?
pid=
failed=0
[ $status -eq 0 ] || { echo "Exit ended the program with status $status"; failed=1; }
if [ -e "$work/dbus-launch-called" ]; then
  echo "dbus-launch was called: $(cat "$work/dbus-launch-called")"; failed=1
fi
if grep 'dbus-launch' "$work/started"; then
  echo "the program started dbus-launch"; failed=1
fi
[ $failed -eq 0 ] && echo "no bus was started; Exit ended the program with status 0"
exit $failed
