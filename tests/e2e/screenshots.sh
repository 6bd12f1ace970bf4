#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's two screenshots from a real run on the virtual screen
# (`make screenshot`, under xvfb-run): test mode on a question with a figure,
# three questions answered, and review mode after Evaluate. Every start draws
# another order, so the program starts again until the first position shows
# a figure.
#   screenshots.sh <velt> <velt-grab> <velt-figure-shown> <folder>
set -u
. "$(dirname "$0")/e2e.sh"
accessibleSession "$0" "$@"
velt=$1 grab=$2 figure_shown=$3 folder=$4
pid=
work=$(mktemp -d)
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$folder"

for _ in $(seq 20); do
  "$velt" &
  pid=$!
  window=$(e2e ready) || exit 1
  grabSettled "$grab" "$window" "$work/first.png" || { echo "could not save a screenshot"; exit 1; }
  # The figure is in the picture, drawn, where the accessibility bus places it.
  if e2e shown --role image; then
    # shellcheck disable=SC2046 # the place is four numbers
    "$figure_shown" "$work/first.png" $(e2e place --role image) && break
  fi
  kill $pid
  wait $pid 2>/dev/null
  pid=
done
[ -n "$pid" ] || { echo "no start showed a figure first"; exit 1; }

e2e answer A forward answer C forward answer B back back || exit 1
grabSettled "$grab" "$window" "$folder/test-mode.png" || { echo "could not save a screenshot"; exit 1; }
echo "screenshot: $folder/test-mode.png"

e2e evaluate || exit 1
grabSettled "$grab" "$window" "$folder/review-mode.png" || { echo "could not save a screenshot"; exit 1; }
echo "screenshot: $folder/review-mode.png"

e2e exit || exit 1
wait "$pid"
status=$?
pid=
[ $status -eq 0 ] || { echo "Exit ended the program with status $status"; exit 1; }
