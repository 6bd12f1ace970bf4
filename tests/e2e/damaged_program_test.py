#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's program damaged in every way a copy or a hand can damage it
ends with status 1 and says why, within 5 seconds, and never crashes.

  damaged_program_test.py EDITOR PLAYER TEST_FOLDER WORK_FOLDER SCREEN

The test of TEST_FOLDER is exported with the editor's command line and the
program is then cut short at several lengths, has one byte of each field of
its section's header changed, and has its carried test changed on purpose,
the checksum made to fit again, as a hand that knows the format would: the
sizes, a packed test that is no zlib stream or unpacks to 64 MiB, and one
field of the resource tree's header, nodes, names and data at a time, offsets
past the end among them. The empty player is run as well.

SCREEN "offscreen" runs each with QT_QPA_PLATFORM=offscreen, where nobody
could see a message box, so none may wait; "visible" runs each on the X
screen of xvfb-run, where the message box "ВЕЛТ" must show, and is closed
with Enter. Either way the message is on stderr.

A copy cut before the section (`head -c 1000`, or inside the program's code
or data) does not reach VELT's code at all: the loader maps the file and
fails on the part that is missing, with SIGSEGV. The section lies after all
that the loader needs, so that every cut from its first byte on reaches the
program's own check.
"""

import hashlib
import os
import struct
import subprocess
import sys
import time
import zlib

MARKER = b"VELT-CARRIED-TEST-SECTION-2"
SECTION_SIZE = 8 * 1024 * 1024
MARKER_SIZE = 32
PROGRAM_SIZE_AT = 32
TREE_SIZE_AT = 40
PACKED_SIZE_AT = 48
DIGEST_AT = 56
HEADER_SIZE = 88
ENTRY_SIZE = 22
LIMIT_SECONDS = 5.0

START = "Тестът не може да започне."
DAMAGED = "Тестът в тази програма е повреден"
INCOMPLETE = "Файлът на тази програма е непълен"
CHECKSUM = "съдържанието му не съвпада с контролната сума"
UNPACKED = "сбитото му съдържание не се разгъва точно до записания си размер"
TREE = "списъкът на файловете в него е повреден"


class Failure(Exception):
    pass


def empty_section_at(player):
    """Where the player's empty section starts: the export fills it at the
    same place in its copy."""
    at = -1
    while True:
        at = player.find(MARKER, at + 1)
        if at < 0:
            raise Failure("the player has no empty section")
        if player[at + MARKER_SIZE:at + SECTION_SIZE] == bytes(SECTION_SIZE - MARKER_SIZE):
            return at


class Program:
    """The exported program and the places of the fields of its section."""

    def __init__(self, program, at):
        self.bytes = program
        self.at = at
        self.packed_size = self.size_at(PACKED_SIZE_AT)
        self.tree = zlib.decompress(self.packed())
        if len(self.tree) != self.size_at(TREE_SIZE_AT):
            raise Failure("the carried tree is not as large as its header says")

    def size_at(self, field):
        return struct.unpack_from("<Q", self.bytes, self.at + field)[0]

    def packed(self):
        start = self.at + HEADER_SIZE
        return bytes(self.bytes[start:start + self.packed_size])

    def flipped(self, offset):
        changed = bytearray(self.bytes)
        changed[offset] ^= 0x01
        return bytes(changed)

    def carrying(self, packed, tree_size):
        """The program with `packed` in its section as a tree of
        `tree_size` bytes, and a checksum that fits."""
        changed = bytearray(self.bytes)
        start = self.at + HEADER_SIZE
        changed[start:self.at + SECTION_SIZE] = packed + bytes(SECTION_SIZE - HEADER_SIZE - len(packed))
        struct.pack_into("<QQ", changed, self.at + TREE_SIZE_AT, tree_size, len(packed))
        sizes = bytes(changed[self.at + PROGRAM_SIZE_AT:self.at + DIGEST_AT])
        changed[self.at + DIGEST_AT:self.at + HEADER_SIZE] = hashlib.blake2b(sizes + packed, digest_size=32).digest()
        return bytes(changed)

    def carrying_tree(self, tree):
        return self.carrying(zlib.compress(tree, 9), len(tree))


class Tree:
    """Where the fields of the carried resource tree lie (rcc's binary form,
    big-endian): its header, the root, a file, its name and its data."""

    def __init__(self, tree):
        self.bytes = tree
        self.tree_start, self.data_start, self.names_start = struct.unpack_from(">III", tree, 8)
        nodes = (len(tree) - self.tree_start) // ENTRY_SIZE
        self.file = next(node for node in range(1, nodes) if self.number16(self.entry(node) + 4) == 0)
        self.name = self.names_start + self.number32(self.entry(self.file))
        self.data = self.data_start + self.number32(self.entry(self.file) + 10)

    def entry(self, node):
        return self.tree_start + node * ENTRY_SIZE

    def number16(self, at):
        return struct.unpack_from(">H", self.bytes, at)[0]

    def number32(self, at):
        return struct.unpack_from(">I", self.bytes, at)[0]

    def flipped(self, offset):
        changed = bytearray(self.bytes)
        changed[offset] ^= 0x01
        return bytes(changed)

    def with32(self, offset, value):
        changed = bytearray(self.bytes)
        struct.pack_into(">I", changed, offset, value)
        return bytes(changed)

    def with16(self, offset, value):
        changed = bytearray(self.bytes)
        struct.pack_into(">H", changed, offset, value)
        return bytes(changed)


def cases(program, player):
    """Each damaged program by its name, with the words it must say."""
    at, size = program.at, len(program.bytes)
    tree = Tree(program.tree)
    packed_end = at + HEADER_SIZE + program.packed_size
    section_end = at + SECTION_SIZE
    yield "the empty player", player, "Тази програма още не носи тест"

    for name, length in [("in the marker", at + 10), ("in the header", at + 60),
                         ("in the packed test", (at + HEADER_SIZE + packed_end) // 2),
                         ("after the packed test", packed_end + 100), ("a byte before the section's end", section_end - 1),
                         ("at the section's end", section_end), ("in the middle after it", (section_end + size) // 2),
                         ("a byte short", size - 1)]:
        yield "cut " + name, program.bytes[:length], INCOMPLETE
    yield "a byte longer", program.bytes + b"\0", DAMAGED + ": файлът ѝ има"
    yield "shifted by a byte", program.bytes[:at] + b"\0" + program.bytes[at:-1], "началото на мястото за теста е променено"

    for name, field in [("program size", PROGRAM_SIZE_AT), ("tree size", TREE_SIZE_AT),
                        ("packed size", PACKED_SIZE_AT), ("checksum", DIGEST_AT + 31),
                        ("packed test", HEADER_SIZE + program.packed_size // 2)]:
        yield "a byte of the %s changed" % name, program.flipped(at + field), CHECKSUM
    yield "a byte of the marker changed", program.flipped(at + 3), "началото на мястото за теста е променено"

    yield "resealed: tree size one short", program.carrying(program.packed(), len(program.tree) - 1), UNPACKED
    yield "resealed: tree size one more", program.carrying(program.packed(), len(program.tree) + 1), UNPACKED
    yield "resealed: packed test no zlib stream", program.carrying(b"no zlib stream", len(program.tree)), UNPACKED
    yield ("resealed: 64 MiB of zeros in 64 kB", program.carrying(zlib.compress(bytes(64 << 20), 9), 8380329),
           UNPACKED)
    yield ("resealed: tree size past the largest test",
           program.carrying(program.packed(), 8380330), "записаният размер на разгънатия тест")

    t = tree
    for name, changed in [
            ("magic", t.flipped(0)), ("version", t.flipped(7)), ("tree start", t.flipped(11)),
            ("data start", t.flipped(15)), ("names start", t.flipped(19)), ("flags", t.flipped(23)),
            ("tree start past the end", t.with32(8, len(t.bytes) + ENTRY_SIZE)),
            ("tree cut in a node", t.bytes[:-1]),
            ("root's flags", t.flipped(t.entry(0) + 5)), ("root's child count", t.flipped(t.entry(0) + 9)),
            ("root's child count past the end", t.with32(t.entry(0) + 6, 0xffffffff)),
            ("root's first child", t.flipped(t.entry(0) + 13)),
            ("root's first child past the end", t.with32(t.entry(0) + 10, 0x7fffffff)),
            ("file's name offset", t.flipped(t.entry(t.file) + 3)),
            ("file's name offset past the end", t.with32(t.entry(t.file), 0x7fffffff)),
            ("file's flags (compressed)", t.flipped(t.entry(t.file) + 5)),
            ("file's territory", t.flipped(t.entry(t.file) + 7)),
            ("file's language", t.flipped(t.entry(t.file) + 9)),
            ("file's data offset past the end", t.with32(t.entry(t.file) + 10, 0xfffffff0)),
            ("name's length", t.with16(t.name, 0xffff)), ("name's hash", t.flipped(t.name + 2)),
            ("name's character", t.flipped(t.name + 7)),
            ("data's length past the end", t.with32(t.data, 0xffffffff))]:
        yield "resealed tree: " + name, program.carrying_tree(changed), TREE


def display_answers():
    return subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0


def visible_box():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^ВЕЛТ$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def run(path, screen):
    """Runs the program; its status, what it said on stderr, and how long
    it took to end."""
    environment = dict(os.environ)
    if screen == "offscreen":
        environment["QT_QPA_PLATFORM"] = "offscreen"
    else:
        environment.pop("QT_QPA_PLATFORM", None)
    start = time.monotonic()
    with open(path + ".err", "wb") as said:
        program = subprocess.Popen([path], stderr=said, env=environment)
        box = None
        while program.poll() is None and time.monotonic() - start < LIMIT_SECONDS:
            if screen == "visible" and not box:
                box = visible_box()
                if box:
                    subprocess.run(["xdotool", "windowfocus", "--sync", box, "key", "Return"], check=False)
            time.sleep(0.05)
        if program.poll() is None:
            program.kill()
            program.wait()
            raise Failure("still running after %.0f s" % LIMIT_SECONDS)
    if screen == "visible" and not box:
        raise Failure("showed no message box")
    with open(path + ".err", encoding="utf-8", errors="replace") as said:
        return program.returncode, said.read(), time.monotonic() - start


def main():
    editor, player_path, folder, work, screen = sys.argv[1:6]
    os.makedirs(work, exist_ok=True)
    exported = os.path.join(work, "pupil")
    subprocess.run([editor, "--export", folder, exported, "--player", player_path], check=True,
                   stdout=subprocess.DEVNULL)
    with open(player_path, "rb") as file:
        player = file.read()
    with open(exported, "rb") as file:
        program = Program(file.read(), empty_section_at(player))
    if screen == "visible":
        end = time.monotonic() + 20
        while not display_answers():
            if time.monotonic() > end:
                raise Failure("the virtual screen does not answer")
            time.sleep(0.1)

    failed = 0
    for number, (name, content, words) in enumerate(cases(program, player)):
        path = os.path.join(work, "damaged-%02d" % number)
        with open(path, "wb") as file:
            file.write(content)
        os.chmod(path, 0o755)
        try:
            status, said, seconds = run(path, screen)
            if status != 1 or START not in said or words not in said:
                raise Failure("status %d, said: %s" % (status, said.strip()))
            print("ok: %s: status 1 in %.1f s: %s" % (name, seconds, said.strip().splitlines()[-1][:160]))
        except Failure as failure:
            print("FAILED: %s: %s" % (name, failure))
            failed += 1
    # Cut where the loader still needs the file, the program never reaches
    # VELT's code; it must still end, whatever the loader makes of it.
    for length in (1000, program.at // 2):
        path = os.path.join(work, "cut-%d" % length)
        with open(path, "wb") as file:
            file.write(program.bytes[:length])
        os.chmod(path, 0o755)
        try:
            status = subprocess.run([path], capture_output=True, timeout=LIMIT_SECONDS).returncode
            print("ok: cut at %d bytes, before the section: the loader ended it with status %d" % (length, status))
        except subprocess.TimeoutExpired:
            print("FAILED: cut at %d bytes: still running after %.0f s" % (length, LIMIT_SECONDS))
            failed += 1
    if failed:
        print("%d damaged programs did not end as they should" % failed)
        return 1
    print("every damaged program ended with status 1 and its message, on the %s screen" % screen)
    return 0


if __name__ == "__main__":
    sys.exit(main())
