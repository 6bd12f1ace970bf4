#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A teacher's test of five questions made a pupil's program by the editor's
command line, and taken by Page Down through all its six positions.

Question 0 asks of its figure, and the guessing check asks it once more at
another position: at both the figure box shows the figure, drawn, and names
it with question 0's words for a screen reader. Question 2 has five answers:
all five boxes and options show, side by side, each answer's words laid out
whole inside its box (a word that does not fit is broken over rows), and
each option as wide as option A of a question of four, which holds its
caption "Отговор A" by design.

Usage: copy_and_five_test.py <velt-editor> <velt-player> <velt-grab> <velt-figure-shown> <folder> <work>
Run it under xvfb-run and dbus-run-session.
"""

import json
import os
import shutil
import subprocess
import sys

from velt_e2e import (LETTERS, Atspi, Failure, accessible_environment, application, check, control, flat, in_window,
                      leave, nodes, only, position_bar, ready, run_test, says, shown_controls, showing,
                      start_accessibility_bus, start_program, text_of, wait_for, window_id)

POSITIONS = 6
FIVE = 5


def grab_settled(grab, window, path):
    """A picture of the window once two in a row are the same, so that no
    step is caught half drawn."""
    subprocess.run([grab, window, path], check=True)
    following = path + ".next.png"
    for _ in range(50):
        subprocess.run([grab, window, following], check=True)
        with open(path, "rb") as before, open(following, "rb") as after:
            settled = before.read() == after.read()
        if settled:
            os.remove(following)
            return
        os.replace(following, path)
    raise Failure("the window did not stop changing")


def question_shown(app, bank):
    text = flat(text_of(only(app, Atspi.Role.TEXT, "Въпрос")))
    matches = [index for index, question in enumerate(bank["questions"]) if flat(question["text"]) == text]
    check(len(matches) == 1, "the question box holds a question of the test: %r" % text)
    return matches[0]


def check_figure(app, question, grab, figure_shown, work, position):
    figures = [node for node in nodes(app, Atspi.Role.IMAGE) if showing(node)]
    check(len(figures) == 1 and figures[0].get_name().startswith("Чертеж, ")
          and says(question["figureText"], figures[0].get_name()),
          "position %d shows a figure named with question 0's words" % (position + 1))
    picture = os.path.join(work, "position-%d.png" % (position + 1))
    grab_settled(grab, window_id(), picture)
    place = [str(value) for value in in_window(app, figures[0])]
    drawn = subprocess.run([figure_shown, picture] + place).returncode == 0
    check(drawn, "position %d draws the figure in its box at %s" % (position + 1, " ".join(place)))


def box_of(app, letter):
    return control(app, "Отговор " + letter, "text")


def words_laid_out_whole(box):
    """Whether every word of the box's text lies on one row, inside the
    box: the box wraps only at blanks when each word fits its width."""
    text = text_of(box)
    outer = box.get_extents(Atspi.CoordType.SCREEN)
    start = None
    for offset in range(len(text) + 1):
        inside_word = offset < len(text) and not text[offset].isspace()
        if inside_word and start is None:
            start = offset
        elif not inside_word and start is not None:
            first = Atspi.Text.get_character_extents(box, start, Atspi.CoordType.SCREEN)
            last = Atspi.Text.get_character_extents(box, offset - 1, Atspi.CoordType.SCREEN)
            if first.y != last.y or first.x < outer.x or last.x + last.width > outer.x + outer.width:
                print("   «%s» runs from %d,%d to %d,%d in the box at %d..%d" % (
                    text[start:offset], first.x, first.y, last.x + last.width, last.y, outer.x,
                    outer.x + outer.width))
                return False
            start = None
    return True


def check_five_answers(app, question):
    """Checks the boxes and options of a question of five answers; gives
    the options' widths."""
    answers = question["answers"]
    radios = shown_controls(app, "Отговор ?, *", "radio-button")
    check(len(radios) == FIVE, "five options show")
    boxes = [box_of(app, letter) for letter in LETTERS]
    shown = [text_of(box) for box in boxes]
    check(sorted(flat(text) for text in shown) == sorted(answers), "the five boxes hold the five answers")
    for letter, radio, text in zip(LETTERS, radios, shown):
        check(radio.get_name().startswith("Отговор %s, " % letter) and says(text, radio.get_name()),
              "option %s is captioned and named for its answer" % letter)
    spans = []
    for letter, box in zip(LETTERS, boxes):
        extents = box.get_extents(Atspi.CoordType.SCREEN)
        spans.append((extents.x, extents.x + extents.width))
        check(words_laid_out_whole(box), "every word of answer %s lies whole in its box" % letter)
    check(all(right <= spans[index + 1][0] for index, (_, right) in enumerate(spans[:-1])),
          "the five boxes stand side by side, none over another")
    return [radio.get_extents(Atspi.CoordType.SCREEN).width for radio in radios]


def page_down(app, window, position):
    subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "Next"], check=True)
    bar = position_bar(app)
    expected = "Въпрос %d от %d" % (position + 1, POSITIONS)
    wait_for("Page Down to show position %d" % (position + 1), lambda: bar.get_name() == expected)


def main():
    editor, player, grab, figure_shown, folder, work = sys.argv[1:7]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(os.path.join(folder, "bank.json"), encoding="utf-8") as file:
        bank = json.load(file)
    pupil = os.path.join(work, "pupil")

    def body(started):
        exported = subprocess.run([editor, "--export", folder, pupil, "--player", player])
        check(exported.returncode == 0, "the editor exported the test")
        start_accessibility_bus(started)
        started.append(start_program(pupil, accessible_environment()))
        app = application()
        ready(app)
        window = window_id()
        asked = []
        four_option_width = five_option_widths = None
        for position in range(POSITIONS):
            if position:
                page_down(app, window, position)
            index = question_shown(app, bank)
            asked.append(index)
            question = bank["questions"][index]
            print("position %d: question %d" % (position + 1, index))
            if index == 0:
                check_figure(app, question, grab, figure_shown, work, position)
            if len(question["answers"]) == 4:
                four_option_width = control(app, "Отговор A, *", "radio-button").get_extents(
                    Atspi.CoordType.SCREEN).width
            if len(question["answers"]) == FIVE:
                five_option_widths = check_five_answers(app, question)
                # For whoever looks into a failure.
                grab_settled(grab, window, os.path.join(work, "five-answers.png"))
        check(sorted(asked) == [0, 0, 1, 2, 3, 4], "the six positions asked every question, question 0 twice")
        for letter, width in zip(LETTERS, five_option_widths):
            check(width >= four_option_width,
                  "option %s of five is %d pixels wide, as room for its caption as option A of four has in %d"
                  % (letter, width, four_option_width))
        leave(app)
        wait_for("the program to end", lambda: started[-1].poll() is not None)
        check(started[-1].returncode == 0, "the program ended through Изход with status 0")

    return run_test(body, "passed: the copy shows its figure, and five answers can be read")


if __name__ == "__main__":
    sys.exit(main())
