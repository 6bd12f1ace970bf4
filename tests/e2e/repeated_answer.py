#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives the first question of the test in a folder one answer twice and
prints the fault the checker words for it.

    repeated_answer.py FOLDER

The last answer that is not the key becomes a copy of the first answer, so
that the key still matches and the repeat is the test's only fault."""
import json
import sys

path = sys.argv[1] + "/bank.json"
bank = json.load(open(path, encoding="utf-8"))
question = bank["questions"][0]
answers = question["answers"]
row = max(r for r in range(1, len(answers)) if answers[r] != question.get("key"))
answers[row] = answers[0]
json.dump(bank, open(path, "w", encoding="utf-8"), ensure_ascii=False, indent=2)
print(f"Въпрос №1: отговор {row + 1} „{answers[0]}“ е същият като отговор 1; "
      "ученикът не може да ги различи.")
