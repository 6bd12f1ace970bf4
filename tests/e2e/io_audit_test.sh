#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole session traced by strace, as a pupil has it on a desktop: start,
# answer, Evaluate, review, Exit. The program must open no file for writing,
# create or remove none, and talk only to the X display and the session and
# accessibility buses. Each offending call is printed.
# Run on an X display; the script starts its own D-Bus session with the
# accessibility bus, and velt's bridge to it on as a screen reader turns it
# on: the clicks find their controls there by name.
set -u
. "$(dirname "$0")/e2e.sh"
velt=$1 rules=$2 work=$3

# A desktop session has a private runtime folder, which the bus's services
# use too. Without one, Qt creates /tmp/runtime-$USER itself when it starts,
# before the program has a say.
if ! inAccessibleSession; then
  rm -rf "$work"
  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  XDG_RUNTIME_DIR=$work/runtime accessibleSession "$0" "$@"
fi
# LeakSanitizer stops the world through ptrace, which strace already holds;
# the other tests look for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# The Unix sockets of a D-Bus address such as
# "unix:path=/tmp/dbus-x,guid=..." or "unix:abstract=/tmp/dbus-y".
busSockets() {
  tr ';' '\n' <<<"$1" | sed -n -e 's/^unix:.*path=\([^,]*\).*/\1/p' -e 's/^unix:.*abstract=\([^,]*\).*/@\1/p'
}
a11yAddress=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
sockets=$({ busSockets "${DBUS_SESSION_BUS_ADDRESS:-}"; busSockets "$a11yAddress"; } | tr '\n' ' ')
echo "buses the program may reach: $sockets"

calls=open,openat,openat2,creat,mkdir,mkdirat,mknod,mknodat,link,linkat,symlink,symlinkat
calls+=,rename,renameat,renameat2,unlink,unlinkat,rmdir,truncate
calls+=,socket,connect,bind,listen,sendto,sendmsg
strace -ff -qq -e signal=none -e trace=$calls -o "$work/trace" "$velt" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

e2e ready >/dev/null || exit 1
e2e answer A forward evaluate || exit 1
# Review has its own Напред and Назад where the bank asks for them.
if e2e shown Напред --role push-button; then
  e2e forward back || exit 1
fi
e2e author exit || exit 1

waitForEnd $pid 100
status=$?
trap - EXIT
[ $status -ne 124 ] || { echo "the program did not end after Exit"; exit 1; }
[ $status -eq 0 ] || { echo "the traced program ended with status $status"; exit 1; }

cat "$work"/trace.* >"$work/trace.log"
# A trace without the display's connection would pass for the wrong reason.
if ! grep -q 'sun_path=@\?"/tmp/.X11-unix/X' "$work/trace.log"; then
  echo "the trace does not show the program reaching the display: nothing was traced"
  exit 1
fi
echo "files opened for reading: $(grep -c '^open' "$work/trace.log")"
echo "connections:"
grep '^connect' "$work/trace.log" | sed 's/^/  /'
awk -v sockets="$sockets" -f "$rules" "$work/trace.log"
