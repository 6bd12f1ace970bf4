#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Debian's Orca with its debug log written out line by line.

Orca opens --debug-file fully buffered, so what it spoke stays in memory
until some kilobytes pile up or Orca ends; a test reading the log after each
key would see nothing, or half a step. Every log line goes through
debug.println, which Orca's modules look up at each call, so wrapping that
one function makes the file follow Orca as it works: the test reads both
what was spoken and when Orca fell quiet.

Usage: orca_line_log.py <orca's own arguments>
"""

import runpy
import sys

from orca import debug

ORCA = "/usr/bin/orca"

_println = debug.println


def println(level, text="", timestamp=False):
    """Writes as Orca does, then pushes the line out of Python's buffer."""
    _println(level, text, timestamp)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
