#!/usr/bin/env bash
# A teacher's build: the program made with the small bank in teacher_bank/
# (phrase mode, no guessing check, review buttons, two to five answers) in a
# build folder of its own, and the whole suite run there. The tests of the
# shipped content still read the shipped bank; the program, its end-to-end
# tests and its package carry the teacher's.
#   teacher_bank_test.sh <cmake> <ctest> <source> <build folder> <bank> [cmake options...]
set -eu
cmake=$1 ctest=$2 source=$3 build=$4 bank=$5
shift 5

"$cmake" -S "$source" -B "$build" -DVELT_BANK_DIR="$bank" "$@"
"$cmake" --build "$build"
cd "$build"
# Not this test again, in the folder it made.
"$ctest" --output-on-failure --label-exclude teacher-bank
