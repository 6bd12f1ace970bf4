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

# A pupil's run of an exported or installed `program` (named `what` in the
# messages) under strace, its test's folder `folder` moved away by the
# caller: the window shows `title` and a question listed in the file
# `questions`, takes an answer and Evaluate, ends through Exit with status 0,
# and opens no file of a test (a bank, a figure, `folder` or the shipped
# folder `shipped`). Calls the caller's fail on the first thing amiss.
tracedPupilRun() {
  local program=$1 what=$2 title=$3 questions=$4 folder=$5 shipped=$6
  local trace pid status opened question
  trace=$(mktemp)
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -f -qq -e signal=none -e trace=open,openat,openat2 -o "$trace" "$program" &
  pid=$!
  trap 'kill $pid 2>/dev/null' EXIT
  e2e ready >/dev/null || fail "$what showed no window"
  e2e shown "$title" --role label || fail "the title label does not show «$title»"
  question=$(e2e text Въпрос --role text | /usr/bin/python3 -c 'import sys; print(" ".join(sys.stdin.read().split()))')
  grep -qxF -- "$question" "$questions" || fail "the first question is none of the test's: «$question»"
  echo "first question: $question"
  e2e answer A evaluate || fail "the pupil could not answer and evaluate"
  e2e shown "Резултат * от 21, * процента*" --role label || fail "Evaluate gave no result"
  e2e exit || fail "no Exit in the menu"
  waitForEnd $pid 50
  status=$?
  trap - EXIT
  [ $status -eq 0 ] || fail "$what ended with status $status"
  opened=$(grep -c 'open' "$trace")
  [ "$opened" -gt 0 ] || fail "strace saw no file opened: nothing was traced"
  if grep -F -e bank.json -e .jpg -e .pixels -e "$folder" -e "$shipped" "$trace"; then
    fail "$what opened the files above"
  fi
  rm -f "$trace"
  echo "files opened while it ran: $opened, none of a test"
}
