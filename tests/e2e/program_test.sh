#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts velt, finds its window by the caption, saves a screenshot and ends
# the program through the menu's Exit, which must give status 0.
set -u
. "$(dirname "$0")/e2e.sh"
accessibleSession "$0" "$@"
velt=$1 grab=$2 shots=$3
mkdir -p "$shots"

"$velt" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

window=$(e2e ready) || exit 1
title=$(xdotool getwindowname "$window")
[ "$title" = "www.velt.example    ВЕЛТ - Морвалит" ] || { echo "caption is '$title'"; exit 1; }

grabSettled "$grab" "$window" "$shots/opened.png" || { echo "could not save a screenshot"; exit 1; }
echo "screenshot: $shots/opened.png"

# A pupil answers the first question with A and evaluates.
e2e answer A evaluate || exit 1
grabSettled "$grab" "$window" "$shots/reviewed.png" || { echo "could not save a screenshot"; exit 1; }
echo "screenshot: $shots/reviewed.png"

e2e exit || exit 1
waitForEnd $pid 50
status=$?
trap - EXIT
[ $status -ne 124 ] || { echo "the program did not end after Exit"; exit 1; }
[ $status -eq 0 ] || { echo "Exit ended the program with status $status"; exit 1; }
