#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca in Bulgarian says to a blind pupil who takes the whole test by keys.

Builds a small desktop with Orca in Bulgarian on the display it is given
(orca_desktop.py), and then starts velt. The pupil
hears the title and position 1 at the start, answers every position with a
letter and turns the page with Page Down, once back with Page Up, once by an
arrow, once the same letter twice; then Tab to Evaluate, the score, the
verdict and review's first position with its marks and worked solution;
the menu's Author, and Exit. Every step prints what Orca said and checks it
against what velt shows; at the end it prints the keys each position took
and fails above three on average (Evaluate included from ten positions on).

Role words are Orca's own Bulgarian ones («известяване», «радио бутон»,
«бутон»).

Usage: orca_test.py <velt> <bank.json>
Run it under dbus-run-session on a display that repeats no held key (-r)
and does not reset when a client leaves (-noreset), as a client that
connects during the reset fails, openbox or velt among them:
  xvfb-run -a -s "-screen 0 1024x768x24 -r -noreset" dbus-run-session -- \
    /usr/bin/python3 orca_test.py <velt> <bank.json>
"""

import json
import os
import re
import subprocess
import sys

from orca_desktop import KeyboardUser, STEP_LIMIT, START_LIMIT, as_spoken, run_with_orca, speak_bulgarian
from velt_e2e import LETTERS, TITLE, Atspi, Failure, applications, check, flat, says, text_of, wait_for, walk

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


# Orca's own Bulgarian word before what velt hands it in a notification.
NOTICE = "известяване "
# Signs that a voice at Orca's default punctuation level reads aloud
# without meaning anything to the ear: a colon that ends a clause (one
# between two terms is division or a ratio), semicolons, quotation marks,
# slashes, percent signs, hyphens and dashes.
NOISE = re.compile(r'[;"„“”«»/%]|(?<=\w):(?=\s|$)|\w-\w|\s[-–]\s')
# Keys a position may take on average: one to hear it whole, one to answer
# it, and room for the few more a pupil needs now and then.
KEYS_PER_POSITION = 3
# Evaluate is reached by Tabs past the last position's options, a walk of
# fixed length that a test of a few positions cannot spread: the average
# with Evaluate is held to the limit from this many positions on, the
# average without it always.
SPREAD_FROM = 10


def check_quiet(text, what):
    """What velt composed for a screen reader carries no noise."""
    noise = NOISE.search(text)
    check(noise is None, "%s carries no sign a voice reads aloud for nothing%s"
          % (what, "" if noise is None else ": %r in %r" % (noise.group(0), text)))


def notice_of(lines, what):
    """The text of the one notification among `lines`."""
    notices = [line[len(NOTICE):] for line in lines if line.startswith(NOTICE)]
    check(len(notices) == 1, "%s is said in one notification" % what)
    check_quiet(notices[0], what)
    return notices[0]


def check_position(said, program, chosen, answered):
    """`said` tells the position shown whole: where, the question, the
    figure's words, every answer by its letter, the letter answered there
    (`chosen`, or None) and how many positions are answered."""
    shown, count = program.position()
    question = program.question()
    where = "position %d" % shown
    check(said.startswith("Въпрос %d от %d. " % (shown, count)), "%s says where the pupil is" % where)
    check(says(question["text"], said), "%s says its question whole" % where)
    if question.get("figure"):
        figure = said.find("Чертеж, ")
        check(figure > 0 and says(question["figureText"], said[figure:]), "%s says its figure's words" % where)
    for letter, text in program.answers().items():
        option = said.find("Отговор %s, " % letter)
        check(option > 0 and says(text, said[option:]), "%s says answer %s with its words" % (where, letter))
    state = "Въведен отговор %s, " % chosen if chosen else "Няма въведен отговор."
    check(state in said, "%s says %r" % (where, state))
    check(said.endswith("Въведени отговори %d от %d." % (answered, count)), "%s says the answered count" % where)


def check_start(lines, program, bank):
    """The window by its caption and keys; the focused box, and after its
    first line the title and position 1."""
    check(any(TITLE in line for line in lines), "Orca reads the window by its title")
    check(as_spoken(program.description()) in lines, "Orca reads the keys from the window's description")
    check_quiet(program.description(), "the keys")
    check(any(line.startswith("Информация и обяснения") for line in lines), "the focus starts in the info box")
    title = bank["settings"][3]
    start = next((line for line in lines if says(title, line) and "Въпрос 1 от" in line), None)
    check(start is not None, "the start says the test's title and position 1")
    check_quiet(start, "the start")
    check_position(start[start.index("Въпрос 1 от"):], program, None, 0)


class Answer:
    """What the pupil chose at a position."""

    def __init__(self, letter, text, question):
        self.letter = letter
        self.text = text
        self.question = question

    def right(self):
        return self.text == self.question["key"]


def counted(lines):
    """Whether a notification ending with the answered count, the last
    thing a page turned or an answer chosen says, was heard."""
    return any(line.startswith(NOTICE) and "Въведени отговори " in line for line in lines)


def choose(pupil, program, key, letter, answered):
    """Chooses by `key` (a letter or an arrow) and hears it confirmed: the
    letter, the answer's words and the answered count."""
    answer = Answer(letter, program.answers()[letter], program.question())
    said = notice_of(pupil.step("choose " + letter, key, said=counted), "choosing %s by %s" % (letter, key))
    check(said.startswith("Въведен отговор %s, " % letter) and says(answer.text, said),
          "%s confirms answer %s with its words" % (key, letter))
    check(said.endswith("Въведени отговори %d от %d." % (answered, program.position()[1])),
          "the confirmation says the answered count")
    return answer


def turn(pupil, program, key, chosen):
    """Page Down or Page Up: the new position is said whole."""
    said = notice_of(pupil.step("turn", key, said=counted), key)
    answer = chosen.get(program.position()[0])
    check_position(said, program, answer.letter if answer else None, len(chosen))


def answer_every_position(pupil, program):
    """Answers every position by its letter and turns the page, with a few
    other ways in between; gives the answers by position and the keys each
    position took."""
    count = program.position()[1]
    chosen, keys = {}, {}
    for position in range(1, count + 1):
        before = pupil.keys
        answers = program.answers()
        letter = next(letter for letter, text in answers.items() if text == program.question()["key"])
        if position % 5 == 0:
            # A wrong answer now and then, for the score and review to tell.
            letter = next(other for other in answers if other != letter)
        if position == 2:
            # Twice, the second time on the option already chosen.
            choose(pupil, program, letter.lower(), letter, len(chosen) + 1)
        if position == 3:
            # With nothing chosen, Down on the answers' frame takes the first.
            choose(pupil, program, "Down", "A", len(chosen) + 1)
        chosen[position] = choose(pupil, program, letter.lower(), letter, len(chosen) + 1)
        if position == 5:
            turn(pupil, program, "Prior", chosen)
            turn(pupil, program, "Next", chosen)
        if position < count:
            turn(pupil, program, "Next", chosen)
        keys[position] = pupil.keys - before
    return chosen, keys


def expected_verdict(chosen, bank):
    """The guessing verdict as said, and the space after it: the question
    asked twice answered alike or not. The third row of the settings ends
    with a digit: 1 asks question 1 again and says the verdict, 0 neither."""
    by_question = {}
    for answer in chosen.values():
        by_question.setdefault(flat(answer.question["text"]), []).append(answer.text)
    twice = [texts for texts in by_question.values() if len(texts) == 2]
    check_setting = bank["settings"][2].strip()[-1:]
    if check_setting != "1":
        check(not twice, "a test without the guessing check asks each question once")
        return ""
    check(len(twice) == 1, "one question is asked twice")
    return ("Проверка, Да." if twice[0][0] == twice[0][1] else "Вероятно!") + " "


def evaluate(pupil, program, bank, chosen):
    """Tab to Evaluate and press it: the focus on the result says the score
    as a Bulgarian says it, the verdict, and review's first position with
    its marks and worked solution. Gives the keys it took."""
    before = pupil.keys
    heard = pupil.tabs("tab to Evaluate", lambda lines: any(line.startswith("Оценяване бутон") for line in lines))
    options = [line for lines in heard for line in lines if re.match(r"Отговор [A-E], ", line)]
    check(len(options) == len(program.answers()), "Tab from the answers' frame meets each option once")
    for line in options:
        check_quiet(line, "an option's name")
    check(any("радио бутон" in line for lines in heard for line in lines), "Orca calls an option «радио бутон»")
    lines = pupil.step("evaluate", "Return", said=lambda lines: any(line.startswith("Резултат ") for line in lines))
    count = program.position()[1]
    right = sum(1 for answer in chosen.values() if answer.right())
    score = "Резултат %d от %d, %d процента. %s" % (right, count, 100 * right // count, expected_verdict(chosen, bank))
    result = next((line for line in lines if line.startswith(score)), None)
    check(result is not None, "Evaluate speaks %r first" % score)
    result = result[:result.rindex(" етикет")] if " етикет" in result else result
    check_quiet(result, "the result")
    review = result[len(score):]
    first = chosen[1]
    check(review.startswith("Въпрос 1 от %d. " % count) and says(first.question["text"], review),
          "the result goes on with review's first position")
    mark = "Избран и верен отговор." if first.right() else "Избран, грешен отговор."
    check("Отговор %s, " % first.letter in review and mark in review, "review marks answer %s: %r" % (first.letter, mark))
    if not first.right():
        check("Верен отговор." in review, "review names the right answer")
    verdict = "Отговорът е верен." if first.right() else "Отговорът е грешен."
    check(verdict in review, "review says %r" % verdict)
    solution = program.box("Информация и обяснения")
    check(says(solution, review), "review's worked solution is said")
    return pupil.keys - before


def menu_at(item):
    """Whether Orca named the menu `item`."""
    return lambda lines: any(line.startswith(item) for line in lines)


def check_author(pupil, program):
    """F10 opens the menu as Alt does; its Author is spoken when chosen."""
    check(any(line.startswith("Изход") for line in pupil.step("menu", "F10", said=menu_at("Изход"))),
          "F10 opens the menu at 'Изход'")
    check(any(line.startswith("Автор") for line in pupil.step("menu", "Right", said=menu_at("Автор"))),
          "Right reaches 'Автор'")
    said = notice_of(pupil.step("author", "Return", said=lambda lines: any(NOTICE in line for line in lines)), "Author")
    check(flat(said) == as_spoken(flat(program.box("Информация и обяснения"))), "Author's message is spoken")


def check_bulgarian_voice(root):
    """speech-dispatcher was asked for the Bulgarian voice."""
    with open(os.path.join(root, "speechd-log", "speech-dispatcher.log"), errors="replace") as log:
        check("SET self LANGUAGE bg" in log.read(), "speech-dispatcher speaks with the Bulgarian voice")


def take_the_test(velt, bank, desktop):
    """The pupil's whole session, and the keys it took."""
    pupil = KeyboardUser(desktop.log)
    since = len(desktop.log.text)
    program = Program(start_program(velt, desktop.environment, desktop.started, desktop.manager), bank)
    check_start(pupil.hear("start", since, lambda text: "SPEECH OUTPUT" in text, START_LIMIT), program, bank)
    chosen, keys = answer_every_position(pupil, program)
    keys["Оценяване"] = evaluate(pupil, program, bank, chosen)
    check_author(pupil, program)
    check(any(line.startswith("Изход") for line in pupil.step("menu", "alt", said=menu_at("Изход"))),
          "Alt opens the menu at 'Изход'")
    pupil.step("exit", "Return")
    process = program.process
    wait_for("velt to end", lambda: process.poll() is not None, STEP_LIMIT)
    check(process.returncode == 0, "Exit ends velt with status 0")
    check_bulgarian_voice(desktop.root)
    print("keys per position: " + ", ".join("%s: %d" % (position, count) for position, count in keys.items()))
    answering = sum(count for position, count in keys.items() if position in chosen) / len(chosen)
    check(answering <= KEYS_PER_POSITION, "%.2f keys a position on average, at most %d"
          % (answering, KEYS_PER_POSITION))
    average = sum(keys.values()) / len(chosen)
    print("%.2f keys a position on average, Evaluate included" % average)
    if len(chosen) >= SPREAD_FROM:
        check(average <= KEYS_PER_POSITION, "%.2f keys a position on average, Evaluate included, at most %d"
              % (average, KEYS_PER_POSITION))

def main():
    velt, bank_path = sys.argv[1], sys.argv[2]
    with open(bank_path, encoding="utf-8") as file:
        bank = json.load(file)
    return run_with_orca("velt-orca-", "Orca's reading passed",
                         lambda desktop: take_the_test(velt, bank, desktop), speak_bulgarian)


if __name__ == "__main__":
    sys.exit(main())
