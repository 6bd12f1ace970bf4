# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the shell end-to-end tests: velt's window, its controls by their
# accessible names, clicks on them and waits that poll for what a step brings
# instead of sleeping. velt_e2e.py does the work; its usage lists the steps.

e2eHere=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The system's Python: its gi has Atspi, which a Python first on PATH may lack.
e2e() {
  /usr/bin/python3 "$e2eHere/velt_e2e.py" "$@"
}

# Whether the script runs in the session that accessibleSession gives.
inAccessibleSession() {
  [ -n "${VELT_E2E_SESSION:-}" ]
}

# Runs the calling script again, with the same arguments, on a session bus of
# its own with the accessibility bus started and Qt's bridge to it on, so
# that velt's controls can be found by name; unless it runs there already:
#   accessibleSession "$0" "$@"
accessibleSession() {
  inAccessibleSession && return 0
  exec dbus-run-session -- /usr/bin/python3 "$e2eHere/velt_e2e.py" session "$@"
}

# Saves a picture of X window `window` once two pictures in a row are the
# same: velt may answer the accessibility bus before it paints what a step
# changed, and a picture taken then would show the step half drawn. `file`
# ends in .png, which tells the grab the format.
grabSettled() {
  local grab=$1 window=$2 file=$3 next=${3%.png}-next.png
  "$grab" "$window" "$file" || return 1
  for _ in $(seq 50); do
    "$grab" "$window" "$next" || return 1
    if cmp -s "$file" "$next"; then
      rm -f "$next"
      return 0
    fi
    mv "$next" "$file"
  done
  echo "the window did not stop changing"
  return 1
}

# Polls every tenth of a second, for at most `tenths` tenths, until process
# `pid` has ended; status 0 when it has.
endsWithin() {
  local pid=$1 tenths=$2
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$pid" 2>/dev/null
}

# Waits up to `tenths` tenths of a second for process `pid` to end, and
# returns its exit status; a program still running then is killed, and the
# result is 124, as timeout(1) gives.
waitForEnd() {
  local pid=$1 tenths=$2
  if ! endsWithin "$pid" "$tenths"; then
    kill "$pid"
    wait "$pid"
    return 124
  fi
  wait "$pid"
}
