#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""No text of a test can be read in the program that carries it: neither
`strings` nor a search of the file for the text in UTF-8, UTF-16LE or
UTF-16BE finds a question, an answer, a key, a figure's words or a line of a
solution, nor the field "key" of bank.json.

  plain_sight_test.py TEST_FOLDER PROGRAM
      looks in PROGRAM, built with the test of TEST_FOLDER compiled in
  plain_sight_test.py TEST_FOLDER --exported EDITOR PLAYER WORK_FOLDER
      exports the test with the editor's command line and looks in what it
      wrote; the test is first found in the section unpacked, so that the
      search is known to find what is there

Texts shorter than 4 characters (an answer such as «5°») are left out: any
file holds such runs of bytes by chance, and `strings` lists none shorter.
"""

import json
import os
import subprocess
import sys
import zlib

MARKER = b"VELT-CARRIED-TEST-SECTION-2"
PACKED_SIZE_AT = 48
HEADER_SIZE = 88
SHORTEST = 4


def texts_of(folder):
    """Every text of the test's questions that is long enough to look for,
    and the field that names the right answer."""
    with open(os.path.join(folder, "bank.json"), encoding="utf-8") as file:
        bank = json.load(file)
    texts = {'"key"'}
    for question in bank["questions"]:
        fields = [question.get("text", ""), question.get("key", ""), question.get("figureText", "")]
        fields += question.get("answers", []) + question.get("explanation", [])
        texts.update(text.strip() for text in fields if isinstance(text, str))
    return sorted(text for text in texts if len(text) >= SHORTEST)


def found_in(data, texts):
    """The texts that `data` holds, as they are or as JSON writes them (with
    \\" for "), in one of the encodings a program may keep a text in."""
    def forms(text):
        return {text, json.dumps(text, ensure_ascii=False)[1:-1]}
    return [text for text in texts
            if any(form.encode(encoding) in data
                   for form in forms(text) for encoding in ("utf-8", "utf-16-le", "utf-16-be"))]


def strings_lists_key(path):
    """Whether `strings`, as a pupil would run it, lists the field "key":
    every 8-bit string, and UTF-16 in both byte orders."""
    for encoding in ("S", "l", "b"):
        listed = subprocess.run(["strings", "-e", encoding, path], capture_output=True, check=True).stdout
        if b'"key"' in listed:
            return True
    return False


def exported(folder, editor, player, work):
    os.makedirs(work, exist_ok=True)
    program = os.path.join(work, "pupil")
    subprocess.run([editor, "--export", folder, program, "--player", player], check=True,
                   stdout=subprocess.DEVNULL)
    return program


def unpacked_section(data, player):
    """The carried test of an exported program, unpacked. It lies where the
    player has its empty section: the marker, and zeros after it."""
    with open(player, "rb") as file:
        empty = file.read()
    at = empty.find(MARKER)
    while at >= 0 and empty[at + len(MARKER):at + 65536] != bytes(65536 - len(MARKER)):
        at = empty.find(MARKER, at + 1)
    if at < 0:
        return b""
    packed = int.from_bytes(data[at + PACKED_SIZE_AT:at + PACKED_SIZE_AT + 8], "little")
    return zlib.decompress(data[at + HEADER_SIZE:at + HEADER_SIZE + packed])


def main():
    folder = sys.argv[1]
    if sys.argv[2] == "--exported":
        path = exported(folder, *sys.argv[3:6])
    else:
        path = sys.argv[2]
    with open(path, "rb") as file:
        data = file.read()
    texts = texts_of(folder)
    print("looking for %d texts of the test in %s (%d bytes)" % (len(texts), path, len(data)))
    if len(texts) < 2:
        print("FAILED: the test gives nothing to look for")
        return 1
    if sys.argv[2] == "--exported":
        missing = set(texts) - set(found_in(unpacked_section(data, sys.argv[4]), texts))
        if missing:
            print("FAILED: the unpacked test does not hold: %s" % sorted(missing))
            return 1
        print("ok: the unpacked test holds every one of them")

    failed = False
    seen = found_in(data, texts)
    for text in seen:
        print("FAILED: the file holds «%s»" % text)
        failed = True
    if strings_lists_key(path):
        print('FAILED: strings lists "key"')
        failed = True
    if failed:
        return 1
    print("ok: neither strings nor a search in UTF-8 and UTF-16 finds any of them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
