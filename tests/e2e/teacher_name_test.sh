#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What CMake makes of a teacher's name for the test, from a scratch build
# folder: a name that can be a Debian package name is taken, any other is
# refused before anything is built, as is a teacher's bank without a name.
set -u
cmake=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work"

# Each row: what it shows | bank | name | what the configure must print.
rows=(
  "a name of letters, digits and hyphens|teacher_bank|7a-ugli|Generating done"
  "an uppercase letter|teacher_bank|Ugli|Името на теста „Ugli“"
  "a hyphen at the end|teacher_bank|ugli-|Името на теста „ugli-“"
  "two hyphens together|teacher_bank|ugli--7a|Името на теста „ugli--7a“"
  "a blank|teacher_bank|ug li|Името на теста „ug li“"
  "a Cyrillic letter|teacher_bank|ъгли|Името на теста „ъгли“"
  "a teacher's bank without a name|teacher_bank||Дайте му име с NAME="
  "the shipped bank without a name|../../src/bank/shipped||Generating done"
)
for row in "${rows[@]}"; do
  IFS='|' read -r what bank name expected <<<"$row"
  # CMake wraps a long message over lines.
  output=$("$cmake" -S "$here/../.." -B "$work" -G Ninja -DBUILD_TESTING=OFF \
    -DVELT_BANK_DIR="$here/$bank" -DVELT_TEST_NAME="$name" 2>&1 | tr -s ' \n' '  ')
  grep -qF "$expected" <<<"$output" || { echo "$output"; fail "$what: the configure did not print „$expected“"; }
  echo "ok: $what"
done
