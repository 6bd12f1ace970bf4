#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's two screenshots from a real run on the virtual screen
# (`make screenshot`, under xvfb-run): test mode on a question with a figure,
# three questions answered, and review mode after Evaluate. Every start draws
# another order, so the program starts again until the first position shows
# a figure.
#   screenshots.sh <velt> <velt-grab> <velt-figure-shown> <folder>
set -u
velt=$1 grab=$2 figure_shown=$3 folder=$4
pid=
work=$(mktemp -d)
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$folder"

# Points of the controls below the menu bar, whose height the window reports.
click() {
  xdotool mousemove --window "$window" "$1" $((menu + $2)) click 1
  sleep 0.4
}
option_a() { click 40 177; }
option_b() { click 200 177; }
option_c() { click 368 177; }
forward() { click 68 17; }
back() { click 652 17; }
evaluate() { click 50 302; }

for _ in $(seq 20); do
  "$velt" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --name 'ВЕЛТ - Морвалит' | head -n 1)
  [ -n "$window" ] || { echo "no window captioned 'ВЕЛТ - Морвалит' appeared"; exit 1; }
  sleep 1
  menu=$(( $(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[2]}') - 463 ))
  "$grab" "$window" "$work/first.png" || { echo "could not save a screenshot"; exit 1; }
  "$figure_shown" "$work/first.png" 8 $((menu + 320)) 225 137 && break
  kill $pid
  wait $pid 2>/dev/null
  pid=
done
[ -n "$pid" ] || { echo "no start showed a figure first"; exit 1; }

option_a
forward
option_c
forward
option_b
back
back
"$grab" "$window" "$folder/test-mode.png" || { echo "could not save a screenshot"; exit 1; }
echo "screenshot: $folder/test-mode.png"

evaluate
"$grab" "$window" "$folder/review-mode.png" || { echo "could not save a screenshot"; exit 1; }
echo "screenshot: $folder/review-mode.png"

# "Изход", at the left end of the menu bar.
xdotool mousemove --window "$window" 18 10 click 1
wait $pid
status=$?
pid=
[ $status -eq 0 ] || { echo "Exit ended the program with status $status"; exit 1; }
