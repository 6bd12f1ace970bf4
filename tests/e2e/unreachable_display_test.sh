#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A display that cannot be reached ends the program with status 1 and a
# message in Bulgarian and English, never with Qt's abort. Below it stand
# the platforms Qt tried and Qt's own reason, for whoever helps the pupil.
set -u
velt=$1
failed=0
# check <row> <platforms Qt tried, as the message lists them> <part of Qt's reason> [NAME=VALUE ...]
check() {
  local name=$1 platforms=$2 reason=$3; shift 3
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$velt" 2>&1)
  status=$?
  if [ $status -ne 1 ] || ! grep -q 'не може да се свърже с дисплея' <<<"$output" \
     || ! grep -q 'cannot reach the display' <<<"$output" \
     || ! grep -qxF "Платформи, които Qt опита: $platforms." <<<"$output" \
     || ! grep '^  ' <<<"$output" | grep -qF "$reason"; then
    echo "$name: status $status, output:"; echo "$output"; failed=1
  else
    echo "$name: ok"
  fi
}
# Far above the numbers that xvfb-run -a hands out to the tests beside this one.
silent=900
while [ -e /tmp/.X11-unix/X$silent ] || [ -e /tmp/.X$silent-lock ]; do silent=$((silent + 1)); done
check "display that does not answer" '„xcb“' "qt.qpa.xcb: could not connect to display :$silent" \
  DISPLAY=:$silent
check "Wayland display without its plugin" '„wayland“, „xcb“' 'platform plugin "wayland"' \
  WAYLAND_DISPLAY=velt-no-such-display XDG_SESSION_TYPE=wayland
# Without a compositor Qt's Wayland plugin, where it is installed, cannot
# create its display; where it is not, Qt cannot find it. Both name it.
check "Wayland without a compositor" '„wayland“' 'platform plugin "wayland"' \
  QT_QPA_PLATFORM=wayland
check "platform that does not exist" '„bogus“' 'Could not find the Qt platform plugin "bogus"' \
  QT_QPA_PLATFORM=bogus
check "X11 without DISPLAY" '„xcb“' 'qt.qpa.xcb: could not connect to display' \
  QT_QPA_PLATFORM=xcb
exit $failed
