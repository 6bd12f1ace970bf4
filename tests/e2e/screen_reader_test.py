#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads velt as a screen reader does, through the AT-SPI accessibility bus.

Starts the program with Qt's accessibility bridge on, finds the question
shown and checks what the tree says of it: the options are radio buttons
named by their letter and answer, the question box is named "Въпрос", the
figure carries the text alternative of the bank. Then it chooses option A and
presses "Оценяване" through their accessible actions, as a screen reader
user would, and checks that review describes the chosen and the right answer.

Usage: screen_reader_test.py <velt> <bank.json>
Run it on a display with a D-Bus session bus, e.g. under
xvfb-run and dbus-run-session.
"""

import json
import sys

from velt_e2e import (LETTERS, Atspi, accessible_environment, application, check, control, nodes, only, press,
                      run_test, says, shown_controls, start_accessibility_bus, start_program, text_of, wait_for)


def read_question(app, bank):
    question_text = text_of(only(app, Atspi.Role.TEXT, "Въпрос"))
    matches = [q for q in bank["questions"] if q["text"] == question_text.replace("\n", "\r\n")]
    check(len(matches) == 1, "the box named 'Въпрос' holds a question of the bank: %r" % question_text)
    return matches[0]


def options_of(app):
    return shown_controls(app, role="radio-button")


def check_figure(app, question):
    figures = nodes(app, Atspi.Role.IMAGE)
    if "figure" in question:
        check(len(figures) == 1 and figures[0].get_name().startswith("Чертеж, ")
              and says(question["figureText"], figures[0].get_name()),
              "the figure is described as %r" % question["figureText"])
    else:
        check(len(figures) == 0, "a question without a figure shows no image")


def page(app, bank, button_name):
    """Presses Forward or Back of test mode and waits for the next question."""
    before = text_of(only(app, Atspi.Role.TEXT, "Въпрос"))
    press(control(app, button_name, "push-button"), "Press")
    wait_for("another question", lambda: text_of(only(app, Atspi.Role.TEXT, "Въпрос")) != before)
    return read_question(app, bank)


def check_test_mode(app, question):
    answers = question["answers"]
    radios = options_of(app)
    check(len(nodes(app, Atspi.Role.CHECK_BOX)) == 0, "no option is announced as a check box")
    check(len(radios) == len(answers), "%d options shown as radio buttons" % len(answers))
    shown = []
    for index, radio in enumerate(radios):
        box = text_of(only(app, Atspi.Role.TEXT, "Отговор " + LETTERS[index]))
        shown.append(box)
        name = radio.get_name()
        check(name.startswith("Отговор %s, " % LETTERS[index]) and says(box, name),
              "option %d is named by its letter and answer: %r" % (index, name))
        check(radio.get_description() == "", "option %d tells nothing of right or wrong in test mode" % index)
    check(sorted(shown) == sorted(answers), "the answer boxes hold the answers of the question")
    check_figure(app, question)
    return shown


def check_review(app, question, shown):
    key = question["key"]
    radios = options_of(app)
    chosen_right = shown[0] == key
    for index, radio in enumerate(radios):
        if index == 0:
            expected = "Избран и верен отговор" if chosen_right else "Избран, грешен отговор"
        elif shown[index] == key:
            expected = "Верен отговор"
        else:
            expected = "Нито избран, нито верен отговор"
        check(radio.get_description() == expected,
              "in review option %s is described as %r" % (LETTERS[index], expected))
    check(radios[0].get_state_set().contains(Atspi.StateType.CHECKED), "the chosen option A is checked")
    check(all(radio.get_state_set().contains(Atspi.StateType.SENSITIVE) for radio in radios),
          "no option in review is greyed, which a screen reader would say of each")


def run(bank):
    app = application()
    question = read_question(app, bank)
    shown = check_test_mode(app, question)
    # Should the run begin with a question without a figure, the pupil pages
    # on to the first one that has one, and back.
    steps = 0
    shown_now = question
    while "figure" not in shown_now and any("figure" in q for q in bank["questions"]):
        shown_now = page(app, bank, "Напред")
        steps += 1
    if steps:
        check_figure(app, shown_now)
        for _ in range(steps):
            shown_now = page(app, bank, "Назад")
        check(shown_now == question, "Back shows the first question again")

    press(options_of(app)[0], "Toggle")
    strip = wait_for("the strip to say the question is answered",
                     lambda: nodes(app, Atspi.Role.FILLER, "Има въведен отговор"))
    check(len(strip) == 1, "Toggle on option A recorded the answer")
    check(options_of(app)[0].get_state_set().contains(Atspi.StateType.CHECKED), "option A is checked")

    press(only(app, Atspi.Role.PUSH_BUTTON, "Оценяване"), "Press")
    wait_for("review", lambda: any(radio.get_description() for radio in options_of(app)))
    # Review opens at the first position, the one answered.
    check(read_question(app, bank) == question, "review shows the question answered")
    check_review(app, question, shown)


def main():
    velt, bank_path = sys.argv[1], sys.argv[2]
    with open(bank_path, encoding="utf-8") as file:
        bank = json.load(file)

    def body(started):
        start_accessibility_bus(started)
        started.append(start_program(velt, accessible_environment()))
        run(bank)

    return run_test(body, "the screen reader reading passed")


if __name__ == "__main__":
    sys.exit(main())
