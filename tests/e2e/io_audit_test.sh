#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole session traced by strace, as a pupil has it on a desktop: start,
# answer, Evaluate, review, Exit. The program must open no file for writing,
# create or remove none, and talk only to the X display and the session and
# accessibility buses. Each offending call is printed.
# Run on an X display; the script starts its own D-Bus session.
set -u
. "$(dirname "$0")/programend.sh"
velt=$1 rules=$2 work=$3

# A desktop session has a private runtime folder, which the bus's services
# use too. Without one, Qt creates /tmp/runtime-$USER itself when it starts,
# before the program has a say.
if [ -z "${VELT_IO_AUDIT_SESSION:-}" ]; then
  rm -rf "$work"
  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  XDG_RUNTIME_DIR=$work/runtime VELT_IO_AUDIT_SESSION=1 exec dbus-run-session -- "$0" "$@"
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

window=$(timeout 20 xdotool search --sync --onlyvisible --name 'ВЕЛТ - Морвалит' | head -n 1)
if [ -z "$window" ]; then
  echo "no window captioned 'ВЕЛТ - Морвалит' appeared"
  exit 1
fi
sleep 0.5
menu=$(( $(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[2]}') - 463 ))
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.3
}
click 40 $((menu + 177))   # Отговор A
click 60 $((menu + 17))    # Напред
click 50 $((menu + 302))   # Оценяване
click 60 $((menu + 17))    # review: Напред
click 650 $((menu + 17))   # review: Назад
click 85 10                # Автор
click 18 10                # Изход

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
