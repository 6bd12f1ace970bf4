#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives the test in a folder another title and prints its questions.

    retitled_test.py FOLDER TITLE

Line 4 of the settings is the title; the rest of bank.json stays byte for
byte as it is. Printed, one a line: each question as the question box shows
it, its blanks and line breaks made single blanks, for a test to find the
question it is shown among them."""
import json
import sys

path, title = sys.argv[1] + "/bank.json", sys.argv[2]
text = open(path, encoding="utf-8").read()
old = json.dumps(json.loads(text)["settings"][3], ensure_ascii=False)
assert text.count(old) == 1, "the title is not once in bank.json"
text = text.replace(old, json.dumps(title, ensure_ascii=False))
open(path, "w", encoding="utf-8").write(text)
for question in json.loads(text)["questions"]:
    print(" ".join(question["text"].split()))
