#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A small desktop with Orca on it, for the tests that hear what Orca says.

run_with_orca builds it on the display it is given, in a folder of its own:
speech-dispatcher that renders into ALSA's null device with espeak-ng,
openbox so that a window gets the focus Orca follows, the accessibility bus,
and Orca with settings of its own; speak_bulgarian runs it in a generated
bg_BG.UTF-8 locale, as a school machine set to Bulgarian has it. A
KeyboardUser presses keys as a person does and hears what Orca said to
them, read from Orca's debug log.

Orca's settings (orca/user-settings.conf) turn braille off, as no braille
display is there to wait for, and key echo off, so that the lines heard are
the program's and not the person's own keys read back.

Orca will not start while another Orca of the same user runs, on this
display or any other: every test that starts Orca through start_orca waits
for the others on a lock file first (ORCA_LOCK), also across two suites.
"""

import codecs
import fcntl
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

from velt_e2e import BUS_LAUNCHER, Failure, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
ORCA = [sys.executable, os.path.join(HERE, "orca", "orca_line_log.py")]

# Orca logs every key it is told of and every event it handles. Once it has
# logged a step's keys and then nothing for this long, it has said all that
# step made it say: on a loaded two-core machine the events of one key came
# within a few tenths of a second of each other.
QUIET = 2.0
# Once a step has heard what it waits for, the rest of what the same key
# makes Orca say follows within a few tenths of a second: a step that knows
# its words waits only this long after them.
SAID_QUIET = 0.4
# How long a key stays down once Orca has heard it go down. Qt holds a key
# back until the screen reader has answered, and a release that overtakes
# the held press makes Qt see a lone Alt twice, which opens the menu and
# shuts it again. A pupil's key is down for a tenth of a second or more.
HOLD = 0.2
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
    whatever the user's language, unless speak_bulgarian() is called."""
    environment = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       GSETTINGS_BACKEND="memory")
    for variable in ("QT_QPA_PLATFORM", "LANGUAGE", "LOCPATH"):
        environment.pop(variable, None)
    for variable in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
        folder = os.path.join(root, variable.lower())
        os.makedirs(folder, mode=0o700)
        environment[variable] = folder
    return environment


def speak_bulgarian(desktop):
    """Runs the desktop in Bulgarian, as a Bulgarian pupil runs Orca. The
    machines have no bg_BG.UTF-8 locale, and speech-dispatcher will not
    start in a locale it cannot set, so one is generated into the desktop's
    folder from the definitions Debian's locales package carries."""
    folder = os.path.join(desktop.root, "locale")
    os.makedirs(folder)
    subprocess.run(["localedef", "-i", "bg_BG", "-f", "UTF-8", os.path.join(folder, "bg_BG.UTF-8")], check=True)
    desktop.environment.update(LC_ALL="bg_BG.UTF-8", LANG="bg_BG.UTF-8", LOCPATH=folder)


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


class KeyboardUser:
    """Presses keys in velt's window and hears what Orca says to them."""

    def __init__(self, log):
        self.log = log
        self.keys = 0

    def hear(self, name, since, reached, limit, quiet=None):
        """Prints and returns what Orca said after position `since`, once
        reached() saw the cause arrive and Orca fell quiet."""
        self.log.settle(since, reached, limit, quiet)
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
        self.keys += 1
        subprocess.run(["xdotool", "keydown", key], check=True)
        self.log.settle(since, lambda text: PRESSED in text, STEP_LIMIT, HOLD)
        subprocess.run(["xdotool", "keyup", key], check=True)

    def step(self, name, *keys, said=None):
        """Presses `keys` one after another and returns the lines Orca
        spoke to them. said(lines), when given, tells that the words the
        step waits for have come, and the step then waits only SAID_QUIET
        for the rest."""
        self.log.read()
        since = len(self.log.text)
        for key in keys:
            self.press(key)

        def reached(text):
            return text.count(PRESSED) >= len(keys) and (said is None or said(self.log.spoken(since)))
        return self.hear("%s [%s]" % (name, " ".join(keys)), since, reached, STEP_LIMIT,
                         None if said is None else SAID_QUIET)

    def tabs(self, name, until):
        """Presses Tab until until() accepts what one Tab made Orca say, or
        the focus has come round to where the first Tab took it; returns
        what Orca said to each Tab. A Tab always lands somewhere Orca names."""
        heard = []
        for _ in range(MOST_TABS):
            lines = self.step(name, "Tab", said=bool)
            heard.append(lines)
            if until(lines) or (len(heard) > 1 and lines == heard[0]):
                return heard
        raise Failure("the focus did not come round in %d Tabs" % MOST_TABS)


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
