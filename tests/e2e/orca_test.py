#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says to a pupil who takes the test by keys.

Builds a small desktop on the display it is given: speech-dispatcher that
renders into ALSA's null device, openbox so that the window gets the focus
Orca follows, the accessibility bus, Orca with settings of its own, and then
velt. It presses keys as a pupil would, one step at a time, prints what Orca
said to each step and checks it.

Orca's settings (orca/user-settings.conf) turn braille off, as no braille
display is there to wait for, and key echo off, so that the lines heard are
the program's and not the pupil's own keys read back. Orca speaks English
here: role names such as "radio button" are Orca's, the rest is velt's.

Usage: orca_test.py <velt> <bank.json>
Run it under dbus-run-session on a display that repeats no held key (-r)
and does not reset when a client leaves (-noreset), as a client that
connects during the reset fails, openbox or velt among them:
  xvfb-run -a -s "-screen 0 1024x768x24 -r -noreset" dbus-run-session -- \
    /usr/bin/python3 orca_test.py <velt> <bank.json>
Orca will not start while another Orca of the same user runs, on this
display or any other: every test that starts Orca through start_orca waits
for the others on a lock file first (ORCA_LOCK), also across two suites.
"""

import codecs
import fcntl
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

from velt_e2e import (LETTERS, BUS_LAUNCHER, TITLE, Atspi, Failure, applications, check, flat, text_of,
                      wait_for, walk)

HERE = os.path.dirname(os.path.abspath(__file__))
ORCA = [sys.executable, os.path.join(HERE, "orca", "orca_line_log.py")]

# Orca logs every key it is told of and every event it handles. Once it has
# logged a step's keys and then nothing for this long, it has said all that
# step made it say: on a loaded two-core machine the events of one key came
# within a few tenths of a second of each other.
QUIET = 2.0
# How long a key stays down once Orca has heard it go down. Qt holds a key
# back until the screen reader has answered, and a release that overtakes
# the held press makes Qt see a lone Alt twice, which opens the menu and
# shuts it again. A pupil's key is down for a tenth of a second or more.
HOLD = 0.3
PRESSED = "^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT"
# Bounds on any one wait; only a broken run comes near them.
STEP_LIMIT = 30.0
START_LIMIT = 60.0
# ctest's RESOURCE_LOCK keeps apart only the Orca tests of one run; two
# suites on one machine take turns through this file. The longest Orca test
# takes some three minutes.
ORCA_LOCK = os.path.join(tempfile.gettempdir(), "velt-orca-%d.lock" % os.getuid())
ORCA_LOCK_LIMIT = 900.0
_held_locks = []
# More Tabs than velt has controls: a walk that has not come round by then
# never will.
MOST_TABS = 25


def as_spoken(text):
    """`text` as Orca speaks it before a pause: one that ends in a letter or
    a digit gets a full stop, so that the synthesizer drops its voice."""
    return text + "." if text[-1:].isalnum() else text


class OrcaLog:
    """Orca's debug log, read as it grows.

    Positions in it are offsets into the text read so far, so that a step
    can ask for what came after the moment it began.
    """

    # Orca indents the further lines of an entry by the width of the time
    # stamp, those of a spoken text with line breaks among them, and ends a
    # spoken entry with the voice it used.
    SPEECH = re.compile(r"^[\d:.]+ - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{[^\n]*\}$",
                        re.MULTILINE | re.DOTALL)
    INDENT = "\n" + " " * 18

    def __init__(self, path):
        self.path = path
        self.size = 0
        self.decoder = codecs.getincrementaldecoder("utf-8")("replace")
        self.text = ""
        self.grew = time.monotonic()

    def read(self):
        """Takes in what Orca wrote since the last call."""
        try:
            with open(self.path, "rb") as file:
                file.seek(self.size)
                more = file.read()
        except FileNotFoundError:
            return
        if more:
            self.size += len(more)
            self.text += self.decoder.decode(more)
            self.grew = time.monotonic()

    def spoken(self, since=0):
        """The texts Orca spoke after position `since`."""
        return [match.group(1).replace(self.INDENT, "\n")
                for match in self.SPEECH.finditer(self.text, since)]

    def settle(self, since, reached, limit, quiet=None):
        """Waits until reached(what was logged after `since`) holds, which
        tells that the step got to Orca, and then until Orca has logged
        nothing for `quiet` seconds, QUIET unless told."""
        quiet = QUIET if quiet is None else quiet
        end = time.monotonic() + limit
        while time.monotonic() < end:
            self.read()
            if reached(self.text[since:]) and time.monotonic() - self.grew >= quiet:
                return
            time.sleep(0.02)
        raise Failure("Orca did not hear the step, or did not fall quiet, within %.0f s" % limit)


def private_environment(root):
    """An environment whose settings, caches and sockets all live in `root`,
    so that neither the user's Orca and speech settings nor another
    session's speech server take part. GSettings stay in memory: the
    accessibility bus records Orca's switching accessibility on there, and
    would otherwise write it into the user's dconf. Orca speaks English
    whatever the user's language, unless VELT_ORCA_LOCALE names another
    (bg_BG.UTF-8, generated with localedef into the folder LOCPATH names),
    for a trial by hand: the checks expect Orca's English role words."""
    locale = os.environ.get("VELT_ORCA_LOCALE", "C.UTF-8")
    environment = dict(os.environ, LC_ALL=locale, LANG=locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       GSETTINGS_BACKEND="memory")
    for variable in ("QT_QPA_PLATFORM", "LANGUAGE"):
        environment.pop(variable, None)
    for variable in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
        folder = os.path.join(root, variable.lower())
        os.makedirs(folder, mode=0o700)
        environment[variable] = folder
    return environment


def start_speech_server(environment, root, started):
    """Starts speech-dispatcher and waits until its socket answers.

    Orca would spawn it itself, but on a busy machine the new server is not
    listening yet when Orca gives up on it, and Orca then runs mute."""
    config = os.path.join(root, "speechd")
    logs = os.path.join(root, "speechd-log")
    os.makedirs(config)
    os.makedirs(logs)
    shutil.copy(os.path.join(HERE, "orca", "speechd.conf"), config)
    path = os.path.join(environment["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    with open(os.path.join(logs, "output"), "w") as output:
        server = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
             "--log-dir", logs, "--socket-path", path],
            env=environment, stdout=output, stderr=subprocess.STDOUT)
    started.append(server)

    def answers():
        if server.poll() is not None:
            raise Failure("speech-dispatcher ended with status %d" % server.returncode)
        with socket.socket(socket.AF_UNIX) as probe:
            try:
                probe.connect(path)
            except OSError:
                return False
        return True

    wait_for("speech-dispatcher to listen", answers, START_LIMIT)


def take_orca_lock():
    """Waits until no other test of this user runs Orca, and keeps the lock
    until this process ends."""
    lock = open(ORCA_LOCK, "a")
    waited = time.monotonic() + ORCA_LOCK_LIMIT
    while True:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            break
        except BlockingIOError:
            if time.monotonic() > waited:
                raise Failure("another test held Orca's lock %s for %d s" % (ORCA_LOCK, ORCA_LOCK_LIMIT))
            time.sleep(1.0)
    _held_locks.append(lock)


def start_orca(environment, root, started):
    """Starts Orca, once no other test runs one, and waits for its greeting,
    which it speaks once its speech is up and its event listeners are in
    place."""
    take_orca_lock()
    settings = os.path.join(root, "orca")
    os.makedirs(settings)
    shutil.copy(os.path.join(HERE, "orca", "user-settings.conf"), settings)
    log = OrcaLog(os.path.join(root, "orca-debug.out"))
    orca = subprocess.Popen(ORCA + ["-u", settings, "--debug-file", log.path], env=environment)
    started.append(orca)

    def greeted():
        if orca.poll() is not None:
            raise Failure("Orca ended with status %d at its start" % orca.returncode)
        log.read()
        # The greeting is the first thing Orca says, in its own language.
        return len(log.spoken()) > 0

    wait_for("Orca's greeting", greeted, START_LIMIT)
    if "Speech Dispatcher service failed" in log.text:
        raise Failure("Orca could not reach speech-dispatcher")
    return log


def start_program(velt, environment, started, manager):
    """Starts velt and waits until openbox has given its window the
    keyboard focus, which Orca follows."""
    program = subprocess.Popen([velt], env=environment)
    started.append(program)

    def focused():
        for process, name in ((program, "velt"), (manager, "openbox")):
            if process.poll() is not None:
                raise Failure("%s ended with status %d" % (name, process.returncode))
        found = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=environment,
                               capture_output=True, text=True)
        return TITLE in found.stdout

    wait_for("velt's window to get the focus", focused, START_LIMIT)
    return program


def stop(process):
    """Ends a process started here, gently first: Orca says goodbye and
    lets go of its speech server when asked with SIGTERM."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Pupil:
    """Presses keys in velt's window and hears what Orca says to them."""

    def __init__(self, log):
        self.log = log

    def hear(self, name, since, reached, limit):
        """Prints and returns what Orca said after position `since`, once
        reached() saw the cause arrive and Orca fell quiet."""
        self.log.settle(since, reached, limit)
        lines = self.log.spoken(since)
        print("== " + name)
        for line in lines:
            print("   " + line.replace("\n", "\n   "))
        sys.stdout.flush()
        return lines

    def press(self, key):
        """Presses `key` in the focused window and lets it go once Orca has
        heard it go down and velt has acted on it."""
        self.log.read()
        since = len(self.log.text)
        subprocess.run(["xdotool", "keydown", key], check=True)
        self.log.settle(since, lambda text: PRESSED in text, STEP_LIMIT, HOLD)
        subprocess.run(["xdotool", "keyup", key], check=True)

    def step(self, name, *keys):
        """Presses `keys` one after another and returns the lines Orca
        spoke to them."""
        self.log.read()
        since = len(self.log.text)
        for key in keys:
            self.press(key)
        return self.hear("%s [%s]" % (name, " ".join(keys)), since,
                         lambda text: text.count(PRESSED) >= len(keys), STEP_LIMIT)

    def tabs(self, name, until):
        """Presses Tab until until() accepts what one Tab made Orca say, or
        the focus has come round to where the first Tab took it; returns
        what Orca said to each Tab."""
        heard = []
        for _ in range(MOST_TABS):
            lines = self.step(name, "Tab")
            heard.append(lines)
            if until(lines) or (len(heard) > 1 and lines == heard[0]):
                return heard
        raise Failure("the focus did not come round in %d Tabs" % MOST_TABS)


class Program:
    """velt as the accessibility bus shows it: what Orca was told, to hold
    what it said against."""

    def __init__(self, process, bank):
        self.process = process
        self.bank = bank

    def find(self, wanted):
        """The first object of velt's tree that wanted() accepts, or None."""
        for app in applications(lambda app: app.get_process_id() == self.process.pid):
            for node in walk(app):
                if wanted(node):
                    return node
        return None

    def named(self, role, name):
        node = self.find(lambda node: node.get_role() == role and node.get_name() == name)
        if node is None:
            raise Failure("velt shows no %s named %r" % (role.value_nick, name))
        return node

    def focused_name(self):
        """The name of the control that has the focus. Qt marks a text
        box's nameless viewport as focused too."""
        node = self.find(lambda node: node.get_name()
                         and node.get_state_set().contains(Atspi.StateType.FOCUSED))
        if node is None:
            raise Failure("no named control of velt has the focus")
        return node.get_name()

    def description(self):
        """The window's description, which tells the keys."""
        return self.find(lambda node: node.get_role() == Atspi.Role.FRAME).get_description()

    def position(self):
        """Where the pupil is, as the position bar says it: (2, 21) for
        «Въпрос 2 от 21»."""
        bar = self.find(lambda node: re.fullmatch(r"Въпрос \d+ от \d+", node.get_name() or ""))
        if bar is None:
            raise Failure("velt shows no position bar")
        shown, count = re.findall(r"\d+", bar.get_name())
        return int(shown), int(count)

    def box(self, name):
        """The text of the box of that name, line ends as the bank's."""
        return text_of(self.named(Atspi.Role.TEXT, name)).replace("\n", "\r\n")

    def question(self):
        """The bank's question that velt shows now."""
        text = self.box("Въпрос")
        found = [question for question in self.bank["questions"]
                 if flat(question["text"]) == flat(text)]
        if len(found) != 1:
            raise Failure("the box 'Въпрос' holds no question of the bank: %r" % text)
        return found[0]

    def answers(self):
        """The answers of the position shown, by their letter."""
        shown = {}
        for letter in LETTERS:
            node = self.find(lambda node, letter=letter: node.get_role() == Atspi.Role.TEXT
                             and node.get_name() == "Отговор " + letter
                             and node.get_state_set().contains(Atspi.StateType.SHOWING))
            if node is not None:
                shown[letter] = text_of(node).replace("\n", "\r\n")
        return shown


def said(text, lines):
    """Whether Orca said `text` as one of `lines`; runs of blanks do not
    count, as the ear cannot tell them."""
    return as_spoken(flat(text)) in [flat(line) for line in lines]


def first_line(text):
    """The first line of a text, as a screen reader reads it when the focus
    comes into its box."""
    return flat(text.split("\r\n")[0])


def options_read(heard):
    """What each Tab of `heard` read of an option: {letter: [lines]} for the
    Tabs that reached one, and how often each letter was reached."""
    read, reached = {}, {}
    for lines in heard:
        for index, line in enumerate(lines):
            option = re.match(r"Отговор ([A-E]): ", line)
            if option:
                read[option.group(1)] = lines[index:]
                reached[option.group(1)] = reached.get(option.group(1), 0) + 1
    return read, reached


def check_start(pupil, lines, program):
    """The window, the keys and the focused box at the start; Down reads
    the help text on, a line of the text at a time."""
    check(any(TITLE in line for line in lines), "Orca reads the window by its title")
    check(as_spoken(program.description()) in lines, "Orca reads the keys from the window's description")
    focus = program.focused_name()
    check(any(line.startswith(focus) for line in lines),
          "Orca reads the control that has the focus, %r, by its name" % focus)
    if focus == "Информация и обяснения":
        help_lines = program.box(focus).split("\r\n")
        check(said(help_lines[0], lines), "the focused box reads its whole first line")
        for line in help_lines[1:3]:
            check(said(line, pupil.step("read on", "Down")),
                  "Down reads the next line of the help, whole: %r" % flat(line)[:40])


def choose(pupil, program, pick, chosen):
    """Chooses an option by its letter, pick(question) telling which of the
    question shown; Orca must read that option by its letter and answer,
    and as selected. Notes the position, question and answer in `chosen`."""
    question = program.question()
    letter = pick(question)
    answer = program.answers()[letter]
    lines = pupil.step("choose " + letter, letter.lower())
    check(as_spoken("Отговор %s: %s" % (letter, flat(answer))) in lines,
          "the key %s reads option %s by its answer" % (letter, letter))
    check("selected radio button" in lines, "option %s is read as selected" % letter)
    chosen.append((program.position()[0], question, answer, letter))


def check_move(pupil, program, key, answered):
    """Forward or back by a key: Orca must speak the new position, its
    question and whether it is answered, though the focus stays put."""
    lines = pupil.step("move", key)
    shown, count = program.position()
    expected = as_spoken("notification Въпрос %d от %d. %s %s" % (
        shown, count, flat(program.question()["text"]),
        "Има въведен отговор" if answered else "Няма въведен отговор"))
    check(expected in lines, "%s speaks position %d, its question and %s" % (
        key, shown, "that it is answered" if answered else "that it is not answered"))


def check_author(pupil, program):
    """F10 opens the menu as Alt does; its Author is spoken when chosen."""
    check("Изход." in pupil.step("menu", "F10"), "F10 opens the menu at 'Изход'")
    check("Автор." in pupil.step("menu", "Right"), "Right reaches 'Автор'")
    lines = pupil.step("author", "Return")
    message = flat(program.box("Информация и обяснения"))
    check(as_spoken("notification " + message) in lines, "Author's message is spoken: %r" % message)


def check_evaluate(pupil, program, chosen):
    """Evaluate speaks the score and the verdict first, and no bare
    percentage that could be taken for the score."""
    def on_evaluate(lines):
        return any(line.startswith("Оценяване push button") for line in lines)

    heard = pupil.tabs("tab to Evaluate", on_evaluate)
    check(on_evaluate(heard[-1]), "Tab reaches the button 'Оценяване'")
    _, reached = options_read(heard)
    check(all(times == 1 for times in reached.values()) and not any(
        re.match(r"Отговор [A-E] read only text", line) for lines in heard for line in lines),
        "Tab meets each answer once, as an option")
    lines = pupil.step("evaluate", "Return")
    count = program.position()[1]
    right = sum(1 for _, question, answer, _ in chosen if answer == question["key"])
    result = "Резултат: %d/%d = %d%%" % (right, count, 100 * right // count)
    guessing = int(program.bank["settings"][2].strip()[-1])
    if guessing > 0:
        # Fewer answers than positions: the verdict can only be this one.
        result += ". Частично!"
    check(lines and lines[0].startswith(result + " label"), "Evaluate speaks %r first" % result)
    check(not any(re.fullmatch(r"\d+ percent\.?", line) for line in lines),
          "Evaluate speaks no bare percentage")


def check_review(pupil, program, chosen):
    """Walks review by Tab, once round: the question of position 1 read
    whole, its options in their group, each with its answer and mark."""
    position, question, answer, letter = chosen[0]
    check(program.position()[0] == position, "review opens at position %d" % position)
    answers = program.answers()
    heard = pupil.tabs("tab in review", lambda lines: False)
    spoken = [line for lines in heard for line in lines]
    check(said(first_line(question["text"]), spoken), "Tab in review reads the question whole")
    count = program.position()[1]
    check(any(line.startswith("Въпрос %d от %d: %s" % (position, count, flat(question["text"])))
              for line in spoken), "entering the options names their position and question")
    read, reached = options_read(heard[:-1])
    check(sorted(read) == sorted(answers) and all(times == 1 for times in reached.values()),
          "Tab in review reaches each option once")
    key = next(option for option, text in answers.items() if text == question["key"])
    for option in answers:
        lines = read[option]
        check(lines[0] == as_spoken("Отговор %s: %s" % (option, flat(answers[option]))),
              "review reads option %s by its answer" % option)
        if option == letter:
            mark = "Избран и верен отговор." if option == key else "Избран, грешен отговор."
        elif option == key:
            mark = "Верен отговор."
        else:
            mark = None
        marks = [line for line in lines[1:] if line.endswith(" отговор.")]
        check(marks == ([mark] if mark else []), "review marks option %s as %r" % (option, mark))


def walk_through(pupil, program):
    """The pupil's session: three answers with moves between them, the
    menu's Author, Evaluate, review of the first answer, and Exit."""
    chosen = []
    # Every question has at least two answers; a teacher's may have fewer
    # than three, so the middle choice is the question's last.
    choose(pupil, program, lambda question: "B", chosen)
    check_move(pupil, program, "Next", answered=False)
    choose(pupil, program, lambda question: LETTERS[len(question["answers"]) - 1], chosen)
    check_move(pupil, program, "Next", answered=False)
    choose(pupil, program, lambda question: "A", chosen)
    check_move(pupil, program, "Prior", answered=True)
    check_author(pupil, program)
    check_evaluate(pupil, program, chosen)
    check_review(pupil, program, chosen)
    check("Изход." in pupil.step("menu", "alt"), "Alt opens the menu at 'Изход'")
    pupil.step("exit", "Return")
    process = program.process
    wait_for("velt to end", lambda: process.poll() is not None, STEP_LIMIT)
    check(process.returncode == 0, "Exit ends velt with status 0")


class Desktop:
    """What an Orca test runs in: its own folder and environment, the
    processes started (ended in reverse order), the window manager, and
    Orca's log once Orca is up."""

    def __init__(self, root):
        self.root = root
        self.environment = private_environment(root)
        self.started = []
        self.manager = None
        self.log = None


def run_with_orca(prefix, passed, test, before=None):
    """Builds a small desktop in a new folder named with `prefix` (openbox,
    the accessibility bus, speech-dispatcher and Orca), runs test(desktop)
    on it and takes it all down again. `before(desktop)` runs first, before
    anything starts. Prints `passed` or what failed with the end of Orca's
    log; returns the status for sys.exit."""
    desktop = Desktop(tempfile.mkdtemp(prefix=prefix))
    try:
        if before:
            before(desktop)
        desktop.manager = subprocess.Popen(["openbox"], env=desktop.environment)
        desktop.started.append(desktop.manager)
        desktop.started.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=desktop.environment))
        start_speech_server(desktop.environment, desktop.root, desktop.started)
        desktop.log = start_orca(desktop.environment, desktop.root, desktop.started)
        test(desktop)
    except Failure as failure:
        print("FAILED: %s" % failure)
        if desktop.log:
            print("The end of Orca's log:\n" + "\n".join(desktop.log.text.splitlines()[-40:]))
        return 1
    finally:
        for process in reversed(desktop.started):
            stop(process)
        shutil.rmtree(desktop.root, ignore_errors=True)
    print(passed)
    return 0


def main():
    velt, bank_path = sys.argv[1], sys.argv[2]
    with open(bank_path, encoding="utf-8") as file:
        bank = json.load(file)

    def take_the_test(desktop):
        pupil = Pupil(desktop.log)
        since = len(desktop.log.text)
        program = Program(start_program(velt, desktop.environment, desktop.started, desktop.manager), bank)
        lines = pupil.hear("start", since, lambda text: "SPEECH OUTPUT" in text, START_LIMIT)
        check_start(pupil, lines, program)
        walk_through(pupil, program)

    return run_with_orca("velt-orca-", "Orca's reading passed", take_the_test)


if __name__ == "__main__":
    sys.exit(main())
