#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How `make run BANK=… NAME=…` points a build folder at a test, step after
# step on one scratch folder as a teacher would go: a folder whose name has
# blanks, Cyrillic letters and a quote is taken whole; a missing folder, a
# name that cannot be a package name and a bank without a name are refused
# and leave the folder with the test it had; a plain goal then still works.
# Only the configure runs: the goal builds the target list, not the program.
set -u
source=$1 work=$2
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$work"
mkdir -p "$work"
teacher="$work/Моят тест 'ъгли'"
cp -r "$source/tests/e2e/teacher_bank" "$teacher"
build="$work/build"

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# Each row: what it shows | BANK= (- for none) | NAME= | passes or fails |
# what it must print | the bank and the name the folder has afterwards.
rows=(
  "a folder with blanks, Cyrillic and a quote|$teacher|ugli|passes||$teacher|ugli"
  "a folder that is not there|$work/Няма такава|ugli|fails|не съществува|$teacher|ugli"
  "a name that cannot be a package name|$teacher|Ugli|fails|Името на теста „Ugli“|$teacher|ugli"
  "a teacher's bank without a name|$teacher||fails|Дайте му име с NAME=|$teacher|ugli"
  "a plain goal after the refusals|-||passes||$teacher|ugli"
  "the shipped bank again|$source/src/bank/shipped||passes||$source/src/bank/shipped|"
)
for row in "${rows[@]}"; do
  IFS='|' read -r what bank name outcome expected after_bank after_name <<<"$row"
  goal=(build BUILD_DIR="$build" TARGETS="--target help")
  [ "$bank" = - ] || goal+=(BANK="$bank" NAME="$name")
  # The suite may itself run under make, whose settings would reach this one.
  output=$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$source" --no-print-directory "${goal[@]}" 2>&1)
  status=$?
  if [ "$outcome" = passes ] && [ $status -ne 0 ]; then
    echo "$output"; fail "$what: make failed"
  fi
  if [ "$outcome" = fails ] && [ $status -eq 0 ]; then
    echo "$output"; fail "$what: make passed"
  fi
  if [ -n "$expected" ] && ! grep -qF "$expected" <<<"$(tr -s ' \n' '  ' <<<"$output")"; then
    echo "$output"; fail "$what: make did not print „$expected“"
  fi
  [ "$(cached VELT_BANK_DIR)" = "$(realpath -- "$after_bank")" ] ||
    fail "$what: the folder's bank is „$(cached VELT_BANK_DIR)“, not „$after_bank“"
  [ "$(cached VELT_TEST_NAME)" = "$after_name" ] ||
    fail "$what: the folder's name is „$(cached VELT_TEST_NAME)“, not „$after_name“"
  echo "ok: $what"
done
