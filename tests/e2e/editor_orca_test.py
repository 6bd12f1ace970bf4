#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says to a teacher who mends a test by keys.

The teacher opens a copy of a test whose first question has no text. Tab
must bring her to the question's text with the fault read out beside the
field's name; once she types a text, the field must read without it, and
undo must bring it back. Leaving with the change unsaved must read the
question that asks whether to save it.

Builds its desktop with orca_desktop.py (speech-dispatcher, openbox, the
accessibility bus and Orca with its own settings), as orca_test.py does.

Usage: editor_orca_test.py <velt-editor> <test folder>
Run it as orca_test.py is run:
  xvfb-run -a -s "-screen 0 1280x1024x24 -r -noreset" dbus-run-session -- \
    /usr/bin/python3 editor_orca_test.py <velt-editor> <test folder>
"""

import json
import os
import shutil
import subprocess
import sys

from orca_desktop import MOST_TABS, START_LIMIT, STEP_LIMIT, KeyboardUser, run_with_orca
from velt_e2e import Atspi, Failure, applications, check, flat, text_of, wait_for, walk

EDITOR_TITLE = "Редактор на тестове на ВЕЛТ"
FIELD = "Текст на въпроса"
FAULT_MARK = "Грешка: "


def faulty_copy(folder, root):
    """A copy of the test folder whose first question has no text."""
    copy = os.path.join(root, "Моят тест")
    shutil.copytree(folder, copy)
    path = os.path.join(copy, "bank.json")
    with open(path, encoding="utf-8") as file:
        bank = json.load(file)
    bank["questions"][0]["text"] = ""
    with open(path, "w", encoding="utf-8") as file:
        json.dump(bank, file, ensure_ascii=False, indent=2)
    return copy


def start_editor(editor, folder, environment, started, manager):
    """Starts the editor on `folder` and waits until openbox has given its
    window the keyboard focus, which Orca follows."""
    program = subprocess.Popen([editor, folder], env=environment)
    started.append(program)

    def focused():
        for process, name in ((program, "velt-editor"), (manager, "openbox")):
            if process.poll() is not None:
                raise Failure("%s ended with status %d" % (name, process.returncode))
        found = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=environment,
                               capture_output=True, text=True)
        return EDITOR_TITLE in found.stdout

    wait_for("the editor's window to get the focus", focused, START_LIMIT)
    return program


class Editor:
    """The editor as the accessibility bus shows it."""

    def __init__(self, process):
        self.process = process

    def field(self, name):
        for app in applications(lambda app: app.get_process_id() == self.process.pid):
            for node in walk(app):
                if node.get_role() == Atspi.Role.TEXT and (node.get_name() or "").startswith(name):
                    return node
        raise Failure("the editor shows no text field named %r" % name)

    def description(self, name):
        return self.field(name).get_description() or ""


def read_as(lines, name):
    """The line of `lines` that reads the field `name`, or None."""
    return next((line for line in lines if line.startswith(name)), None)


def tab_to(teacher, name):
    """Presses Tab until Orca reads the field `name`; what it said then."""
    for _ in range(MOST_TABS):
        lines = teacher.step("tab to " + name, "Tab")
        if read_as(lines, name):
            return lines
    raise Failure("Tab did not reach %r in %d presses" % (name, MOST_TABS))


def mend(teacher, editor):
    fault = editor.description(FIELD)
    check(fault.startswith(FAULT_MARK), "the empty question's text has a fault: %r" % fault)
    lines = tab_to(teacher, FIELD)
    check(any(flat(fault) in flat(line) for line in lines),
          "Tab to the question's text reads its fault with it: %r" % fault)

    teacher.step("type", "x")
    wait_for("the fault to leave the field", lambda: FAULT_MARK not in editor.description(FIELD), STEP_LIMIT)
    check(text_of(editor.field(FIELD)) == "x", "the typed letter reached the question's text")
    teacher.step("leave the field", "shift+Tab")
    lines = teacher.step("come back", "Tab")
    line = read_as(lines, FIELD)
    check(line is not None and not any(FAULT_MARK in line for line in lines),
          "with a text, the field reads without a fault: %r" % lines)

    teacher.step("undo", "ctrl+z")
    wait_for("undo to bring the fault back", lambda: editor.description(FIELD) == fault, STEP_LIMIT)
    check(text_of(editor.field(FIELD)) == "", "undo empties the question's text again")


def leave_unsaved(teacher, editor):
    """Ctrl+Q with the text typed again: the question whether to save is
    read, and «Не запазвай» ends the editor without writing."""
    teacher.step("type again", "y")
    lines = teacher.step("quit", "ctrl+q")
    check(any("Да се запазят ли?" in line for line in lines),
          "leaving with a change reads the question whether to save it: %r" % lines)
    # Tab and not the button's Alt+Н: that letter is on the key N only in a
    # Bulgarian layout, and the display has the US one.
    lines = teacher.step("to «Не запазвай»", "Tab")
    check("Не запазвай push button." in lines, "Tab in the question reaches «Не запазвай»: %r" % lines)
    teacher.step("do not save", "Return")
    wait_for("the editor to end", lambda: editor.process.poll() is not None, STEP_LIMIT)
    check(editor.process.returncode == 0, "the editor ends with status 0")


def main():
    editor_program, folder = sys.argv[1], sys.argv[2]

    def mend_and_leave(desktop):
        test = faulty_copy(folder, desktop.root)
        with open(os.path.join(test, "bank.json"), "rb") as file:
            written = file.read()
        teacher = KeyboardUser(desktop.log)
        since = len(desktop.log.text)
        editor = Editor(start_editor(editor_program, test, desktop.environment, desktop.started, desktop.manager))
        lines = teacher.hear("start", since, lambda text: "SPEECH OUTPUT" in text, START_LIMIT)
        check(any(EDITOR_TITLE in line and "Моят тест" in line for line in lines),
              "Orca reads the editor's window by its title, with the test's folder")
        mend(teacher, editor)
        leave_unsaved(teacher, editor)
        with open(os.path.join(test, "bank.json"), "rb") as file:
            check(file.read() == written, "«Не запазвай» leaves bank.json as it was")

    return run_with_orca("velt-editor-orca-", "Orca's reading of the editor passed", mend_and_leave)


if __name__ == "__main__":
    sys.exit(main())
