#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the end-to-end tests reach velt: its window, its controls by their
accessible names over the AT-SPI bus, clicks on them as a pupil's mouse
gives them, and waits that poll for what a step brings instead of sleeping.

The Python tests import it. The shell tests run it as a command, through
e2e.sh, once velt runs in an accessible session:

  velt_e2e.py session COMMAND [ARG ...]
      runs COMMAND with the accessibility bus started and Qt's bridge to it
      on; run it under dbus-run-session
  velt_e2e.py window          prints the X id of velt's window once it shows
  velt_e2e.py ready           prints it once velt shows its controls on the bus
  velt_e2e.py click NAME      clicks the middle of the control shown so named
  velt_e2e.py shown NAME      status 0 when such a control shows, 1 when none
  velt_e2e.py place NAME      its left, top, width and height in the window
  velt_e2e.py text NAME       the text it holds, a text box's or a label's
  velt_e2e.py STEP [STEP ...]
      a pupil's steps, each by a click and each waited for until velt has
      taken it: answer LETTER, forward, back, evaluate, author; and exit,
      which only clicks, the caller waiting for the program to end

NAME is a pattern as the shell's, "Отговор A, *", and `--role ROLE` narrows
it to one role by its AT-SPI name, such as push-button. Every wait gives up
after 20 seconds, saying what it waited for.

Run it with the system's Python, /usr/bin/python3, whose gi has Atspi.
"""

import argparse
import fnmatch
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402  (Atspi is re-exported to the tests)

TITLE = "ВЕЛТ - Морвалит"
LETTERS = "ABCDE"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Set in the environment of what `session` runs, so that a script started
# there does not start a session of its own again.
SESSION_MARK = "VELT_E2E_SESSION"
# The first words of what the menu's "Автор" shows in the information box.
AUTHOR_MESSAGE = "За повече информация посетете "
# Far above what any step takes; only a broken run waits this long.
PATIENCE = 20.0


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=PATIENCE):
    """Polls probe() until it gives something, for at most `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    raise Failure("gave up after %.0f s waiting for %s" % (seconds, what))


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok: " + message)


def stdout_of(command):
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


def accessible_environment(**settings):
    """The environment for velt with Qt's bridge to the accessibility bus on,
    as a screen reader turns it on, and Qt left to choose the platform."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **settings)
    environment.pop("QT_QPA_PLATFORM", None)
    return environment


def start_accessibility_bus(started):
    """Starts the accessibility bus for the session bus of the environment
    and waits until the session bus knows it, so that a program started next
    finds it at once."""
    started.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"]))
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def known():
        reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                                  GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]

    wait_for("the accessibility bus to start", known)


def start_program(velt, environment, tries=3):
    """Starts velt and waits until its window shows. A start that finds the
    fresh virtual display not yet answering ends at once with status 1, and
    is tried again once the display answers."""
    for _ in range(tries):
        program = subprocess.Popen([velt], env=environment)
        wait_for("velt's window to show, or velt to end", lambda: program.poll() is not None or window_shown())
        if program.poll() is None:
            return program
        if program.returncode != 1:
            raise Failure("velt ended with status %d at its start" % program.returncode)
        wait_for("the display to answer", lambda: subprocess.run(["xdotool", "getdisplaygeometry"],
                                                                 capture_output=True).returncode == 0)
    raise Failure("velt could not reach the display in %d starts" % tries)


def stop(started):
    """Ends the processes in `started` that still run, the last first."""
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
            process.wait(timeout=10)


def run_test(body, passed):
    """Runs body(started), which appends each process it starts to
    `started`; ends those still running; and gives the test's exit status."""
    started = []
    try:
        body(started)
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        stop(started)
    print(passed)
    return 0


def window_shown():
    """The X ids of the windows captioned as velt's that are on the screen."""
    return stdout_of(["xdotool", "search", "--onlyvisible", "--name", TITLE]).split()


def window_id():
    """The X id of velt's window, once the window is on the screen."""
    return wait_for("a window captioned '%s' to show" % TITLE, window_shown)[0]


def flat(text):
    """Text with its line breaks and runs of blanks made single blanks, as
    velt names an option by its answer."""
    return " ".join(text.split())


def says(text, spoken):
    """Whether `spoken` says every word and number of `text`, in its order:
    velt hands a screen reader the test's texts with the signs that mean
    nothing aloud left out and the others in words («88°30"» as «88 градуса
    30 минути»), so the words are what both have in common."""
    at = 0
    for word in re.findall(r"\w+", text):
        found = re.compile(r"(?<!\w)%s(?!\w)" % re.escape(word)).search(spoken, at)
        if not found:
            return False
        at = found.end()
    return True


def children(node):
    found = (node.get_child_at_index(index) for index in range(node.get_child_count()))
    return [child for child in found if child is not None]


def applications(accept):
    """The applications on the bus that accept(app) takes."""
    return [app for app in children(Atspi.get_desktop(0)) if accept(app)]


def walk(node):
    """`node` and everything under it, each before its children and the
    children in their order."""
    pending = [node]
    while pending:
        node = pending.pop()
        yield node
        pending.extend(reversed(children(node)))


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def has_state(node, state):
    return node.get_state_set().contains(state)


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


def captioned_velt(app):
    """Whether `app` shows velt's window. An application that ends while it
    is asked about counts as not."""
    try:
        return any(child.get_role() == Atspi.Role.FRAME and TITLE in (child.get_name() or "")
                   for child in children(app))
    except GLib.Error:
        return False


def application():
    """velt on the accessibility bus, found by its window's caption, which
    is the same whatever name the program was installed under."""
    return wait_for("velt on the accessibility bus",
                    lambda: next(iter(applications(captioned_velt)), None))


def shown_controls(app, name="*", role=None):
    """The controls shown whose name matches the pattern `name` and whose
    role, when given, has that AT-SPI name (push-button, radio-button, …)."""
    return [node for node in walk(app)
            if (role is None or node.get_role().value_nick == role)
            and fnmatch.fnmatchcase(node.get_name() or "", name) and showing(node)]


def control(app, name, role=None):
    """The one control shown that shown_controls() finds."""
    found = shown_controls(app, name, role)
    if len(found) != 1:
        raise Failure("expected one %s shown named %r, found %d" % (role or "control", name, len(found)))
    return found[0]


def ready(app):
    """Waits until velt's window shows its controls: "Оценяване" stands on
    every screen of test mode."""
    wait_for("velt's window to show its controls", lambda: shown_controls(app, "Оценяване", "push-button"))


def on_screen(node, scale=1.0):
    """The control's place as (left, top, right, bottom) in screen pixels.
    Qt gives the bus its own pixels, before the scale it draws at."""
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return (round(extents.x * scale), round(extents.y * scale),
            round((extents.x + extents.width) * scale), round((extents.y + extents.height) * scale))


def in_window(app, node):
    """The control's left, top, width and height in velt's window, in Qt's
    pixels, which are the screen's when velt draws unscaled."""
    frame = next(child for child in children(app) if child.get_role() == Atspi.Role.FRAME)
    outer = frame.get_extents(Atspi.CoordType.SCREEN)
    inner = node.get_extents(Atspi.CoordType.SCREEN)
    return inner.x - outer.x, inner.y - outer.y, inner.width, inner.height


def click(node, scale=1.0):
    """Clicks the middle of the control with the mouse, as the pupil does."""
    left, top, right, bottom = on_screen(node, scale)
    subprocess.run(["xdotool", "mousemove", str((left + right) // 2), str((top + bottom) // 2), "click", "1"],
                   check=True)


def press(node, action_name):
    """Does the control's accessible action, as a screen reader user does."""
    for index in range(Atspi.Action.get_n_actions(node)):
        if Atspi.Action.get_action_name(node, index) == action_name:
            Atspi.Action.do_action(node, index)
            return
    raise Failure("%r offers no action %r" % (node.get_name(), action_name))


def position_bar(app):
    """The label of the position bar, which is named by what it shows."""
    return control(app, "Въпрос * от *", "label")


def answer(app, letter, scale=1.0):
    """Clicks the option of that letter and waits until it is chosen."""
    option = control(app, "Отговор %s, *" % letter, "radio-button")
    click(option, scale)
    wait_for("option %s to be chosen" % letter, lambda: has_state(option, Atspi.StateType.CHECKED))


def move(app, name, scale=1.0):
    """Clicks "Напред" or "Назад", of test mode or of review, and waits
    until the position bar has moved."""
    bar = position_bar(app)
    before = bar.get_name()
    click(control(app, name, "push-button"), scale)
    wait_for("a click on %s to move on from %r" % (name, before), lambda: bar.get_name() != before)


def forward(app, scale=1.0):
    move(app, "Напред", scale)


def back(app, scale=1.0):
    move(app, "Назад", scale)


def evaluate(app, scale=1.0):
    """Clicks "Оценяване" and waits until velt has evaluated: the button
    then takes no more clicks."""
    button = control(app, "Оценяване", "push-button")
    click(button, scale)
    wait_for("a click on Оценяване to evaluate", lambda: not has_state(button, Atspi.StateType.ENABLED))


def author(app, scale=1.0):
    """Chooses "Автор" in the menu and waits for its message."""
    click(control(app, "Автор", "menu-item"), scale)
    box = control(app, "Информация и обяснения", "text")
    wait_for("the author's message", lambda: text_of(box).startswith(AUTHOR_MESSAGE))


def leave(app, scale=1.0):
    """Chooses "Изход" in the menu; the program's end is the caller's to
    wait for."""
    click(control(app, "Изход", "menu-item"), scale)


def session(command):
    """Runs `command` with the accessibility bus started and Qt's bridge on,
    and gives its exit status; for the shell tests, under dbus-run-session."""
    started = []
    try:
        start_accessibility_bus(started)
        return subprocess.run(command, env=accessible_environment(**{SESSION_MARK: "1"})).returncode
    finally:
        stop(started)


STEPS = {"answer": answer, "forward": forward, "back": back, "evaluate": evaluate, "author": author,
         "exit": leave}


def steps(words):
    """The pupil's steps that `words` spell, each as (name, [argument])."""
    found = []
    while words:
        name, words = words[0], words[1:]
        if name not in STEPS:
            raise Failure("%r is no step: the steps are %s" % (name, ", ".join(STEPS)))
        if name == "answer":
            if not words or words[0] not in LETTERS:
                raise Failure("answer takes a letter of %s" % LETTERS)
            found.append((name, [words[0]]))
            words = words[1:]
        else:
            found.append((name, []))
    return found


def command(arguments):
    """Does what the command line asks; gives the exit status."""
    if arguments and arguments[0] in STEPS:
        app = application()
        for name, step_arguments in steps(arguments):
            STEPS[name](app, *step_arguments)
        return 0

    parser = argparse.ArgumentParser(description="Reaches velt as the end-to-end tests do; see the "
                                     "module's text for the pupil's steps.")
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("session").add_argument("run", nargs=argparse.REMAINDER)
    commands.add_parser("window")
    commands.add_parser("ready")
    for name in ("click", "shown", "place", "text"):
        found = commands.add_parser(name)
        found.add_argument("name", nargs="?", default="*")
        found.add_argument("--role")
    arguments = parser.parse_args(arguments)

    if arguments.command == "session":
        return session(arguments.run)
    if arguments.command == "window":
        print(window_id())
        return 0
    if arguments.command == "ready":
        found = window_id()
        ready(application())
        print(found)
        return 0
    app = application()
    if arguments.command == "click":
        click(control(app, arguments.name, arguments.role))
    elif arguments.command == "shown":
        return 0 if shown_controls(app, arguments.name, arguments.role) else 1
    elif arguments.command == "place":
        print(*in_window(app, control(app, arguments.name, arguments.role)))
    elif arguments.command == "text":
        found = control(app, arguments.name, arguments.role)
        print(text_of(found) if found.get_role() == Atspi.Role.TEXT else found.get_name())
    return 0


def main():
    try:
        return command(sys.argv[1:])
    except Failure as failure:
        print("FAILED: velt_e2e.py %s: %s" % (" ".join(sys.argv[1:]), failure), file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
