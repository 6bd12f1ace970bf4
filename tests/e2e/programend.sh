# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that end the program through its menu.

# Waits up to `tenths` tenths of a second for process `pid` to end, and
# returns its exit status; a program still running then is killed, and the
# result is 124, as timeout(1) gives.
waitForEnd() {
  local pid=$1 tenths=$2
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid"
    return 124
  fi
  wait "$pid"
}
