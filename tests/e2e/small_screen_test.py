#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""velt on a screen too small for its designed size, or scaled up so that it
is: the window must open inside the screen, framed or not, with every control
where the mouse reaches it. The pupil clicks "Оценяване", which stands in
the lower left part of the window, and then leaves by the menu's "Изход".

Controls are found by their accessible names. Qt 6.4 gives their places to
the accessibility bus in its own pixels, before the scale: `scale` turns
them into the screen's.

Usage: small_screen_test.py <velt> <scale> [NAME=VALUE ...] [--window-manager]
The settings are given to velt alone; --window-manager starts openbox first,
which frames the window with a title bar. Run it under xvfb-run with the
screen in question and under dbus-run-session.
"""

import subprocess
import sys

from velt_e2e import (Atspi, accessible_environment, application, check, evaluate, leave, nodes, on_screen,
                      ready, run_test, showing, start_accessibility_bus, start_program, stdout_of, wait_for,
                      window_id)

CONTROLS = (Atspi.Role.PUSH_BUTTON, Atspi.Role.RADIO_BUTTON, Atspi.Role.TEXT, Atspi.Role.MENU_ITEM)


def screen_size():
    width, height = stdout_of(["xdotool", "getdisplaygeometry"]).split()
    return int(width), int(height)


def frame_extents(window):
    """Left, right, top and bottom of the window manager's frame; None
    while it has framed nothing."""
    found = stdout_of(["xprop", "-id", window, "_NET_FRAME_EXTENTS"])
    if "=" not in found:
        return None
    return [int(value) for value in found.split("=")[1].split(",")]


def frame_of(window, framed):
    """The window with its frame, as (left, top, right, bottom) in screen pixels."""
    geometry = stdout_of(["xdotool", "getwindowgeometry", "--shell", window])
    shell = dict(line.split("=") for line in geometry.split())
    left, top = int(shell["X"]), int(shell["Y"])
    right, bottom = left + int(shell["WIDTH"]), top + int(shell["HEIGHT"])
    if framed:
        extents = wait_for("the window manager's frame", lambda: frame_extents(window))
        return left - extents[0], top - extents[2], right + extents[1], bottom + extents[3]
    return left, top, right, bottom


def inside(place, screen):
    left, top, right, bottom = place
    return left >= 0 and top >= 0 and right <= screen[0] and bottom <= screen[1]


def check_the_pupil_reaches_everything(app, program, scale, framed):
    screen = screen_size()
    ready(app)
    frame = frame_of(window_id(), framed)
    check(inside(frame, screen), "the window, from (%d, %d) to (%d, %d), lies inside the %dx%d screen"
          % (*frame, *screen))
    outside = [node.get_name() for role in CONTROLS for node in nodes(app, role)
               if showing(node) and not inside(on_screen(node, scale), screen)]
    check(not outside, "every control shown lies inside the screen (outside: %s)" % outside)

    evaluate(app, scale)
    leave(app, scale)
    wait_for("velt to end after a click on Изход", lambda: program.poll() is not None)
    check(program.returncode == 0, "Изход ends velt with status 0")


def main():
    velt, scale = sys.argv[1], float(sys.argv[2])
    framed = "--window-manager" in sys.argv[3:]
    settings = dict(setting.split("=", 1) for setting in sys.argv[3:] if "=" in setting)
    environment = accessible_environment(**settings)

    def body(started):
        if framed:
            started.append(subprocess.Popen(["openbox"]))
            wait_for("openbox to manage the screen",
                     lambda: "window id" in stdout_of(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]))
        start_accessibility_bus(started)
        program = start_program(velt, environment)
        started.append(program)
        app = application()
        check_the_pupil_reaches_everything(app, program, scale, framed)

    return run_test(body, "velt fits the screen")


if __name__ == "__main__":
    sys.exit(main())
