#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says to a teacher who writes a new test by keys.

The editor starts on a folder that does not exist yet, one whose name has a
blank and Cyrillic letters in it. The teacher types the test's title, adds a
question and types its text, adds a third answer and types the three, and
makes the third the key with the arrows: each arrow must be heard to make
the next answer the key, by its number and its text, round past the last
and back. She empties that answer and hears the faults come, types it
again and hears them go. Ctrl+S must say where the test went, and bank.json
there must hold the question with the third answer as its key. Ctrl+E must
say why no program can be made of one question; she copies the question
with Ctrl+D, saves and exports, hears where the program went, and it must
be the very program that the command line makes of the saved test.

Builds its desktop with orca_desktop.py, and takes the editor's pieces
from editor_orca_test.py.

Usage: editor_new_test_orca_test.py <velt-editor>
Run it as orca_test.py is run:
  xvfb-run -a -s "-screen 0 1280x1024x24 -r -noreset" dbus-run-session -- \
    /usr/bin/python3 editor_new_test_orca_test.py <velt-editor>
velt-player must stand beside velt-editor, as in the build folder.
"""

import json
import os
import subprocess
import sys

from editor_orca_test import FIELD, Editor, start_editor
from orca_desktop import MOST_TABS, START_LIMIT, STEP_LIMIT, KeyboardUser, as_spoken, run_with_orca
from velt_e2e import Atspi, Failure, applications, check, flat, text_of, wait_for, walk

FOLDER_NAME = "Моят първи тест"
TITLE_FIELD = "Заглавие на теста"
TITLE = "Ъгли в триъгълника"
QUESTION = "Ъгъл A е 20°, ъгъл B е 40°. Колко е ъгъл C?"
ANSWERS = ["92°", "100°", "120°"]
# The key by its number, as the teacher hears it.
KEY = 3
FAULT_MARK = "Грешка: "
MENDED_MARK = "Поправено: "
NOTIFICATION = "SPEECH OUTPUT: 'notification "
# Keys of the virtual keyboard that the US layout leaves empty or gives to
# programs no one runs here. The letters typed here that the layout lacks
# are put on them before anything starts, which holds as the display does
# not reset (-noreset) when a client leaves: xdotool would otherwise map each
# to a spare key for the moment and take it back, and a release that Qt
# reads after that reaches Orca without a name; Orca's handler then fails
# and the editor waits 25 s for its answer.
SPARE_KEYS = ["AB11", "JPCM", "AE13", "I120", "I126", "I128", "I129"] + ["FK%d" % n for n in range(13, 25)]


def answer_field(number):
    return "Отговор %d:" % number


def key_radio(number, answer):
    return "Отговор %d е верният: %s" % (number, answer)


def key_told(number):
    return "Верният отговор е отговор %d: %s." % (number, ANSWERS[number - 1])


class NewTest(Editor):
    """The editor's window and dialogs as the bus shows them."""

    def shown(self):
        """Every object of the editor's windows that is on the screen."""
        return [node for app in applications(lambda app: app.get_process_id() == self.process.pid)
                for node in walk(app) if node.get_state_set().contains(Atspi.StateType.SHOWING)]

    def focused(self):
        """The named controls that have the focus: a list and its current
        row both do, and Qt marks a text box's nameless viewport too."""
        return [node for node in self.shown()
                if node.get_name() and node.get_state_set().contains(Atspi.StateType.FOCUSED)]

    def focused_text(self):
        found = [node for node in self.focused() if node.get_role() == Atspi.Role.TEXT]
        if len(found) != 1:
            raise Failure("%d text fields have the focus" % len(found))
        return found[0]

    def has_focus(self, name):
        return any(node.get_name().startswith(name) for node in self.focused())

    def keys(self):
        """The key's radios that are shown, by their names: whether each is
        checked. Found by name, whatever role they are given."""
        return {node.get_name(): node.get_state_set().contains(Atspi.StateType.CHECKED)
                for node in self.shown() if " е верният: " in (node.get_name() or "")}

    def key_description(self, name):
        found = [node for node in self.shown() if node.get_name() == name]
        if len(found) != 1:
            raise Failure("the editor shows no radio named %r: %r" % (name, sorted(self.keys())))
        return found[0].get_description() or ""

    def answers(self):
        """The texts of the answer fields that are shown, in their order."""
        fields = {node.get_name(): text_of(node) for node in self.shown() if node.get_role() == Atspi.Role.TEXT}
        shown = []
        while answer_field(len(shown) + 1) in fields:
            shown.append(fields[answer_field(len(shown) + 1)])
        return shown


def faults_of(description):
    """The faults of a control's description, without their mark."""
    return [part.strip() for part in description.split(FAULT_MARK)[1:]]


def said_with(lines, *parts):
    """Whether one line of `lines` holds every one of `parts`."""
    return any(all(flat(part) in flat(line) for part in parts) for line in lines)


def reach(teacher, editor, name, key="Tab"):
    """Presses `key` until the control `name` has the focus; what Orca said
    to the last press. The focus is asked of the bus: Orca 43 at times says
    nothing as Tab lands in a line field, as Qt tells of the field's caret
    before its focus and Orca takes the caret's field for the focus
    silently."""
    for _ in range(MOST_TABS):
        lines = teacher.step("to " + name, key)
        if editor.has_focus(name):
            return lines
    raise Failure("%s did not reach %r in %d presses" % (key, name, MOST_TABS))


def keysym(char):
    """The name xdotool and xkbcomp know a character's key by: a Unicode
    keysym for all but letters and digits of ASCII."""
    return char if char.isascii() and char.isalnum() else "U%04X" % ord(char)


def keys_of(text):
    return [keysym(char) for char in text]


def give_letters(environment, root, texts):
    """Puts the letters of `texts` that the US layout lacks on keys of their
    own, each with its capital on the shifted level."""
    letters = sorted({char.lower() for text in texts for char in text if not char.isascii()})
    if len(letters) > len(SPARE_KEYS):
        raise Failure("%d letters to type, and only %d spare keys" % (len(letters), len(SPARE_KEYS)))
    keys = []
    for key, letter in zip(SPARE_KEYS, letters):
        levels = [keysym(letter)] + ([keysym(letter.upper())] if letter.upper() != letter else [])
        keys.append("    key <%s> { [ %s ] };\n" % (key, ", ".join(levels)))
    display = environment["DISPLAY"]
    keymap = subprocess.run(["xkbcomp", "-xkb", display, "-"], env=environment, capture_output=True,
                            text=True, check=True).stdout
    symbols = keymap.index("xkb_symbols")
    end = keymap.index("\n};", symbols) + 1
    path = os.path.join(root, "keymap.xkb")
    with open(path, "w", encoding="utf-8") as file:
        file.write(keymap[:end] + "".join(keys) + keymap[end:])
    subprocess.run(["xkbcomp", "-w", "0", path, display], env=environment, check=True)


def type_text(teacher, editor, name, text):
    """Types `text` into the focused field, a key at a time, each held until
    Orca has heard it, and waits until the field holds it; returns where
    Orca's log stood before."""
    teacher.log.read()
    since = len(teacher.log.text)
    teacher.step("type " + name, *keys_of(text))
    wait_for("%s to hold %r" % (name, text), lambda: text_of(editor.focused_text()) == text, STEP_LIMIT)
    return since


def told(teacher, name, since, start):
    """What Orca said after `since`, once it has spoken a notification that
    begins with `start`: the editor tells the faults that came or went only
    after a pause in the typing."""
    try:
        return teacher.hear(name, since, lambda logged: NOTIFICATION + start in logged, STEP_LIMIT)
    except Failure:
        raise Failure("Orca spoke no notification beginning %r within %.0f s; it said: %r"
                      % (start, STEP_LIMIT, teacher.log.spoken(since))) from None


def write_title(teacher, editor):
    """A new test opens at its title, whose fault is told gone once typed."""
    fault = faults_of(editor.description(TITLE_FIELD))
    check(len(fault) == 1, "a new test has a fault at its title: %r" % fault)
    reach(teacher, editor, TITLE_FIELD)
    since = type_text(teacher, editor, "the title", TITLE)
    lines = told(teacher, "the title's fault goes", since, MENDED_MARK + fault[0])
    check(said_with(lines, MENDED_MARK + fault[0]), "Orca says the title's fault is mended: %r" % fault[0])


def write_question(teacher, editor):
    """«Нов въпрос» by Space, then the text, whose fault is told gone."""
    lines = reach(teacher, editor, "Нов въпрос", "shift+Tab")
    check("Нов въпрос push button." in lines, "Orca reads «Нов въпрос» as a button: %r" % lines)
    teacher.step("add a question", "space")
    wait_for("the new question's text field to take keys",
             lambda: editor.field(FIELD).get_state_set().contains(Atspi.StateType.ENABLED), STEP_LIMIT)
    fault = faults_of(editor.description(FIELD))
    check(len(fault) == 1, "the new question's text has one fault: %r" % fault)
    reach(teacher, editor, FIELD)
    since = type_text(teacher, editor, "the question", QUESTION)
    lines = told(teacher, "the question's fault goes", since, MENDED_MARK + fault[0])
    check(said_with(lines, MENDED_MARK + fault[0]), "Orca says the question's text is mended: %r" % fault[0])


def write_answers(teacher, editor):
    """A third answer by «Нов отговор», which takes the focus; then the
    three typed in their order. The answer is added while all are empty:
    it goes after the answer the focus was in last, and on the way to the
    button Tab passes the key's radio, answer 1's while there is no key."""
    check(editor.answers() == ["", ""], "a new question has two empty answers")
    lines = reach(teacher, editor, "Нов отговор")
    check("Нов отговор push button." in lines, "Orca reads «Нов отговор» as a button: %r" % lines)
    teacher.step("add an answer", "space")
    check(len(editor.answers()) == 3, "«Нов отговор» adds a third answer")
    check(editor.focused_text().get_name().startswith("Отговор "), "the new answer's field takes the focus")
    reach(teacher, editor, answer_field(1), "shift+Tab")
    for number, answer in enumerate(ANSWERS, 1):
        if number > 1:
            reach(teacher, editor, answer_field(number))
        type_text(teacher, editor, "answer %d" % number, answer)
    check(editor.answers() == ANSWERS, "the typed answers stand in their fields: %r" % editor.answers())


def heard_key(lines, number):
    """Whether Orca said that answer `number` became the key: the editor
    tells it, and a radio that the arrow moved the focus to is read by its
    answer as selected."""
    radio = as_spoken(key_radio(number, ANSWERS[number - 1]))
    read = radio in lines and lines[lines.index(radio) + 1:][:1] == ["selected radio button"]
    return read or said_with(lines, "notification " + key_told(number))


def choose_key(teacher, editor):
    """Tab from the last answer reaches the key's radios, read as a radio
    with the missing key; each arrow makes the next answer the key and says
    which, round past the last and back past the first."""
    first = key_radio(1, ANSWERS[0])
    fault = faults_of(editor.key_description(first))
    check(len(fault) == 1, "a question without a key has that fault at its radios: %r" % fault)
    lines = reach(teacher, editor, first)
    check(any(line.startswith(first) for line in lines),
          "Orca reads the key's first radio by its answer: %r" % lines)
    check(any(line.endswith(" radio button") for line in lines),
          "Orca reads it as a radio button, one of a group: %r" % lines)
    check(said_with(lines, FAULT_MARK + fault[0]), "the radio is read with the missing key: %r" % fault[0])
    # The first Down checks the radio that has the focus already: Orca reads
    # no radio, and only the editor's words tell the teacher.
    lines = teacher.step("key down", "Down")
    check(said_with(lines, "notification " + key_told(1)), "Down makes answer 1 the key, and Orca says so")
    for number in range(2, KEY + 1):
        lines = teacher.step("key down", "Down")
        check(heard_key(lines, number), "Down makes answer %d the key, and Orca says so" % number)
    lines = teacher.step("key down past the last", "Down")
    check(heard_key(lines, 1), "Down from the last answer goes round to answer 1")
    lines = teacher.step("key up past the first", "Up")
    check(heard_key(lines, KEY), "Up from the first answer goes round to answer %d" % KEY)
    keys = editor.keys()
    check(keys == {key_radio(number, answer): number == KEY for number, answer in enumerate(ANSWERS, 1)},
          "only the radio of answer %d is checked: %r" % (KEY, keys))


def fault_comes_and_goes(teacher, editor):
    """Emptying the key's answer tells both its faults after the pause;
    typing it again tells them mended, and the key stays with it."""
    reach(teacher, editor, answer_field(KEY), "shift+Tab")
    teacher.log.read()
    since = len(teacher.log.text)
    teacher.step("select the answer", "ctrl+a")
    teacher.step("erase it", "BackSpace")
    wait_for("the answer to be empty", lambda: editor.answers()[KEY - 1] == "", STEP_LIMIT)
    came = faults_of(editor.description(answer_field(KEY))) + faults_of(
        editor.key_description(key_radio(KEY, "празен")))
    check(len(came) == 2, "an empty answer that is the key makes two faults: %r" % came)
    lines = told(teacher, "the faults come", since, FAULT_MARK + came[0])
    check(said_with(lines, FAULT_MARK + came[0], came[1]), "Orca says both faults that came: %r" % came)
    since = type_text(teacher, editor, "the answer again", ANSWERS[KEY - 1])
    lines = told(teacher, "the faults go", since, MENDED_MARK + came[0])
    check(said_with(lines, MENDED_MARK + came[0], came[1]), "Orca says both faults are mended")
    check(editor.keys().get(key_radio(KEY, ANSWERS[KEY - 1])), "the key is still answer %d" % KEY)


def save(teacher, folder, questions):
    """Ctrl+S says where; bank.json there holds the title and `questions`
    copies of the question, answer KEY its key."""
    lines = teacher.step("save", "ctrl+s")
    check(said_with(lines, "notification Запазено в „%s“." % folder),
          "Ctrl+S says where the test was saved: %r" % lines)
    with open(os.path.join(folder, "bank.json"), encoding="utf-8") as file:
        bank = json.load(file)
    check(bank["settings"][3] == TITLE, "bank.json has the typed title")
    written = [(question["text"], question["answers"], question["key"]) for question in bank["questions"]]
    check(written == [(QUESTION, ANSWERS, ANSWERS[KEY - 1])] * questions,
          "bank.json has %d question(s) as typed, answer %d the key: %r" % (questions, KEY, written))


def export_refused(teacher):
    """One question and its copy for the guessing check are two positions
    of the three a run needs. Ctrl+E, pressed where the teacher is, in the
    answer she typed last, must say so aloud and in a message box."""
    lines = teacher.step("export", "ctrl+e")
    check(said_with(lines, "notification Програма за ученика не може да се направи, докато тестът има "
                    "грешки:"), "Ctrl+E says that no program can be made yet: %r" % lines)
    check(said_with(lines, "Тестът трябва да има от 3 до 29 въпроса", "а има 2."),
          "the refusal says the test has too few questions")
    check("alert Програма за ученика." in lines, "Orca reads the refusal's message box: %r" % lines)
    teacher.step("close the refusal", "Return")


def copy_question(teacher):
    """Ctrl+D copies the question, and says so, from the answer field."""
    lines = teacher.step("copy the question", "ctrl+d")
    check(said_with(lines, "notification Въпрос 1 е копиран като въпрос 2; Ctrl+Z го премахва."),
          "Ctrl+D says the question was copied as question 2: %r" % lines)


def export(teacher, editor, editor_program, folder, program):
    """Ctrl+E asks where, and says where the program went; it is the
    program the command line makes of the saved test."""
    lines = teacher.step("export", "ctrl+e")
    check(any("Програма за ученика: къде да се запише" in line for line in lines),
          "Ctrl+E asks where to write the program: %r" % lines)
    type_text(teacher, editor, "where", program)
    lines = teacher.step("write it", "Return")
    check(said_with(lines, "notification Програмата за ученика е записана в „%s“." % program),
          "Orca says where the program was written: %r" % lines)
    check(os.access(program, os.X_OK), "the pupil's program is there and can be run")
    teacher.step("close the message", "Return")
    made = program + "-by-command"
    subprocess.run([editor_program, "--export", folder, made], check=True, capture_output=True)
    with open(program, "rb") as mine, open(made, "rb") as theirs:
        check(mine.read() == theirs.read(),
              "it is the program that the command line makes of the saved test")


def write_new_test(teacher, editor, editor_program, folder, program):
    write_title(teacher, editor)
    write_question(teacher, editor)
    write_answers(teacher, editor)
    choose_key(teacher, editor)
    fault_comes_and_goes(teacher, editor)
    save(teacher, folder, 1)
    export_refused(teacher)
    copy_question(teacher)
    save(teacher, folder, 2)
    export(teacher, editor, editor_program, folder, program)
    teacher.step("quit", "ctrl+q")
    wait_for("the editor to end", lambda: editor.process.poll() is not None, STEP_LIMIT)
    check(editor.process.returncode == 0, "with all saved, Ctrl+Q ends the editor with status 0")


def main():
    editor_program = sys.argv[1]

    def write_it(desktop):
        folder = os.path.join(desktop.root, FOLDER_NAME)
        teacher = KeyboardUser(desktop.log)
        since = len(desktop.log.text)
        editor = NewTest(start_editor(editor_program, folder, desktop.environment, desktop.started, desktop.manager))
        lines = teacher.hear("start", since, lambda text: "SPEECH OUTPUT" in text, START_LIMIT)
        check(any(line.startswith(FOLDER_NAME + " — ") for line in lines),
              "Orca reads the window's title, which names the new folder")
        check(not os.path.exists(folder), "the editor writes nothing before it is told to save")
        write_new_test(teacher, editor, editor_program, folder, os.path.join(desktop.root, "ugli-program"))

    # The letters the teacher types are put on keys before the desktop
    # starts (give_letters).
    return run_with_orca("velt-editor-new-orca-", "Orca's reading of a teacher's new test passed", write_it,
                         before=lambda desktop: give_letters(desktop.environment, desktop.root,
                                                             [TITLE, QUESTION] + ANSWERS))


if __name__ == "__main__":
    sys.exit(main())
