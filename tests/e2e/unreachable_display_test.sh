#!/usr/bin/env bash
# A display that cannot be reached ends the program with status 1 and a
# message in Bulgarian and English, never with Qt's abort.
set -u
velt=$1
failed=0
check() {
  local name=$1; shift
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$velt" 2>&1)
  status=$?
  if [ $status -ne 1 ] || ! grep -q 'не може да се свърже с дисплея' <<<"$output" \
     || ! grep -q 'cannot reach the display' <<<"$output"; then
    echo "$name: status $status, output:"; echo "$output"; failed=1
  else
    echo "$name: ok"
  fi
}
# Far above the numbers that xvfb-run -a hands out to the tests beside this one.
silent=900
while [ -e /tmp/.X11-unix/X$silent ] || [ -e /tmp/.X$silent-lock ]; do silent=$((silent + 1)); done
check "display that does not answer" DISPLAY=:$silent
check "Wayland display without its plugin" WAYLAND_DISPLAY=velt-no-such-display XDG_SESSION_TYPE=wayland
exit $failed
