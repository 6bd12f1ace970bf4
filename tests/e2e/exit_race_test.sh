#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Exit chosen with more input already queued behind it: one xdotool call
# clicks Изход and then every kind of control while the program is held
# still, so that it reads them all in one batch, as a busy program does, and
# Qt goes on delivering the batch after Exit. Whatever is delivered after
# Exit must not touch what Exit leaves behind: every run must end with
# status 0.
set -u
. "$(dirname "$0")/e2e.sh"
velt=$1 runs=${2:-10}

# Where a pupil clicks, in pixels from the top left corner of the window;
# the controls stand below the menu bar, the menu's items on it.
clicksAfterExit() {
  local window=$1 menu=$2
  echo mousemove --window "$window" 60 $((menu + 17)) click 1   # Напред
  echo mousemove --window "$window" 40 $((menu + 177)) click 1  # Отговор A
  echo mousemove --window "$window" 50 $((menu + 302)) click 1  # Оценяване
  echo mousemove --window "$window" 650 $((menu + 17)) click 1  # Назад
  echo mousemove --window "$window" 85 10 click 1               # Автор
}

failed=0
for run in $(seq "$runs"); do
  "$velt" &
  pid=$!
  if ! window=$(e2e window); then
    echo "run $run: no window appeared"
    kill $pid 2>/dev/null
    exit 1
  fi
  menu=$(( $(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[2]}') - 463 ))
  kill -STOP $pid
  # shellcheck disable=SC2046 # one word per argument is what xdotool wants
  xdotool mousemove --window "$window" 18 10 click 1 $(clicksAfterExit "$window" "$menu")
  kill -CONT $pid

  waitForEnd $pid 100
  status=$?
  [ $status -ne 124 ] || echo "run $run: the program did not end after Exit"
  echo "run $run: status $status"
  [ $status -eq 0 ] || failed=1
done
exit $failed
