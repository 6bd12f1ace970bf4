#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velt-editor --pdf as a teacher runs it: the shipped test in two variants in
# a folder whose name has blanks and Cyrillic, read back with pdftotext; a
# test with faults, a path that is a folder and a wrong number of variants
# write nothing.
#   paper_command_test.sh <velt-editor> <shipped folder> <broken folder> <work>
set -u
editor=$1 shipped=$2 broken=$3 work=$4
fail() {
  echo "FAIL: $*"
  exit 1
}
rm -rf "$work"
out="$work/Листове за 7 клас"
mkdir -p "$out"

"$editor" --pdf "$shipped" "$out/тест.pdf" --variants 2 || fail "--pdf ended with status $?"
text=$(pdftotext -layout "$out/тест.pdf" -) || fail "pdftotext could not read the PDF"
for wanted in "ВЕЛТ по Геометрия" "Вариант 1" "Вариант 2" "Име и фамилия" "Ключ с отговорите" "Решения"; do
  grep -qF "$wanted" <<<"$text" || fail "the PDF does not say «$wanted»"
done
! grep -qF "Вариант 3" <<<"$text" || fail "the PDF has a third variant"
# Every question of the test is on each variant's paper and among the
# solutions.
/usr/bin/python3 - "$shipped/bank.json" "$out/тест.pdf" <<'PY' || fail "a question is missing from a variant"
import json, subprocess, sys
bank = json.load(open(sys.argv[1], encoding="utf-8"))
text = " ".join(subprocess.run(["pdftotext", sys.argv[2], "-"], capture_output=True, text=True).stdout.split())
for question in bank["questions"]:
    start = " ".join(question["text"].split())[:30]
    if text.count(start) < 3:
        sys.exit("missing from a variant: " + start)
PY

"$editor" --pdf "$broken" "$out/счупен.pdf" 2>"$work/broken.err"
[ $? -eq 1 ] || fail "a test with faults did not end with status 1"
[ -s "$work/broken.err" ] || fail "the faults were not told"
[ ! -e "$out/счупен.pdf" ] || fail "a PDF was written of a test with faults"

"$editor" --pdf "$shipped" "$out" 2>"$work/folder.err"
[ $? -eq 1 ] || fail "a path that is a folder did not end with status 1"
grep -qF "папка" "$work/folder.err" || fail "the folder was not named: $(cat "$work/folder.err")"

"$editor" --pdf "$shipped" "$out/пет.pdf" --variants 5 2>"$work/five.err"
[ $? -eq 2 ] || fail "five variants did not end with status 2"
[ ! -e "$out/пет.pdf" ] || fail "a PDF was written with five variants asked"
echo "passed: the test on paper from the command line"
