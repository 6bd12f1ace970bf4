# SPDX-License-Identifier: GPL-3.0-or-later
"""velt's controls as the accessibility bus gives them to a screen reader.

Shared by the tests that read the program as assistive technology does.
"""

import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401  (re-exported to the tests)

LETTERS = "ABCDE"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Failure(Exception):
    pass


def start_program(velt, environment, tries=3):
    """Starts velt; a start that finds the fresh virtual display not yet
    answering ends at once with status 1, and is tried again."""
    for _ in range(tries):
        program = subprocess.Popen([velt], env=environment)
        try:
            status = program.wait(timeout=2)
        except subprocess.TimeoutExpired:
            return program
        if status != 1:
            raise Failure("velt ended with status %d at its start" % status)
        time.sleep(1)
    raise Failure("velt could not reach the display in %d starts" % tries)


def run_test(body, passed):
    """Runs body(started), which appends each process it starts to
    `started`; ends those still running, the last first; and gives the
    test's exit status."""
    started = []
    try:
        body(started)
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.terminate()
                process.wait(timeout=10)
    print(passed)
    return 0


def wait_for(what, probe, seconds=20.0):
    """Polls probe() until it gives something, for at most `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise Failure("gave up waiting for " + what)


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok: " + message)


def flat(text):
    """Text with its line breaks and runs of blanks made single blanks, as
    velt names an option by its answer."""
    return " ".join(text.split())


def applications(accept):
    """The applications on the bus that accept(app) takes."""
    desktop = Atspi.get_desktop(0)
    found = (desktop.get_child_at_index(index) for index in range(desktop.get_child_count()))
    return [app for app in found if app is not None and accept(app)]


def walk(node):
    """`node` and everything under it, each before its children and the
    children in their order."""
    pending = [node]
    while pending:
        node = pending.pop()
        yield node
        children = [node.get_child_at_index(index) for index in range(node.get_child_count())]
        pending.extend(child for child in reversed(children) if child is not None)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def nodes(root, role, name=None):
    return [node for node in walk(root)
            if node.get_role() == role and (name is None or node.get_name() == name)]


def only(root, role, name):
    found = nodes(root, role, name)
    if len(found) != 1:
        raise Failure("expected one %s named %r, found %d" % (role.value_nick, name, len(found)))
    return found[0]


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
