#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velt-editor --moodle, --gift and --import as a teacher runs them: the
# shipped test out to Moodle XML and brought into a new folder whose name has
# blanks and Cyrillic gives the same questions with their figures; GIFT
# names the figures it cannot carry; a file that is no question file, and a
# test without room, write nothing.
#   moodle_command_test.sh <velt-editor> <shipped folder> <work>
set -u
editor=$1 shipped=$2 work=$3
fail() {
  echo "FAIL: $*"
  exit 1
}
rm -rf "$work"
mkdir -p "$work"

"$editor" --moodle "$shipped" "$work/за moodle.xml" || fail "--moodle ended with status $?"
"$editor" --import "$work/за moodle.xml" "$work/Внесен тест" || fail "--import ended with status $?"
/usr/bin/python3 - "$shipped/bank.json" "$work/Внесен тест/bank.json" <<'PY' || fail "the imported test differs"
import json, sys
shipped, imported = (json.load(open(path, encoding="utf-8")) for path in sys.argv[1:])
if shipped["settings"][3] != imported["settings"][3]:
    sys.exit("the new test did not take the title the file names: %r" % imported["settings"][3])
shipped, imported = shipped["questions"], imported["questions"]
fields = ("text", "answers", "key", "figureText", "explanation")
if len(shipped) != len(imported):
    sys.exit("%d questions came in of %d" % (len(imported), len(shipped)))
for one, other in zip(shipped, imported):
    for field in fields:
        if one.get(field) != other.get(field):
            sys.exit("%s differs: %r / %r" % (field, one.get(field), other.get(field)))
    if ("figure" in one) != ("figure" in other):
        sys.exit("a figure did not come in: %r" % one["text"][:40])
PY
[ "$(find "$work/Внесен тест" -name '*.jpg' | wc -l)" -eq "$(find "$shipped" -name '*.jpg' | wc -l)" ] \
  || fail "the figures' files did not all come in"

"$editor" --gift "$shipped" "$work/t.gift" 2>"$work/gift.err" || fail "--gift ended with status $?"
grep -q "GIFT" "$work/gift.err" || fail "GIFT did not name the figures it leaves out"

head -c 2000 /dev/urandom >"$work/шум.xml"
"$editor" --import "$work/шум.xml" "$work/празна" 2>"$work/noise.err"
[ $? -eq 1 ] || fail "a file that is no question file did not end with status 1"
[ ! -e "$work/празна/bank.json" ] || fail "a test was written of a file that is no question file"

before=$(md5sum "$work/Внесен тест/bank.json")
"$editor" --import "$work/за moodle.xml" "$work/Внесен тест" 2>"$work/full.err"
[ $? -eq 1 ] || fail "a test without room did not end with status 1"
[ "$(md5sum "$work/Внесен тест/bank.json")" = "$before" ] || fail "the full test was changed"
echo "passed: the test to Moodle and back from the command line"
