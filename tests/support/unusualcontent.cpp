// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/unusualcontent.h"

namespace Velt {

using namespace Qt::StringLiterals;

std::vector<UnusualContent> unusualContents()
{
    // Each case edits a three-question BankFile in place; the lambdas index questions 0 to 2 and
    // settings row 3, so the base bank must hold at least those rows.
    return {
        { "Plain", [](BankFile &) {} },
        { "Cyrillic",
            [](BankFile &b) {
                // The key is one of the answers, so it still matches after a round trip only if
                // the Cyrillic letters survive as they are.
                b.questions[0].text = u"Ъгъл ABC = ? (в градуси, °)"_s;
                b.questions[0].answers = { u"йота"_s, u"ѝ"_s, u"Ёж"_s };
                b.questions[0].key = u"ѝ"_s;
            } },
        { "QuotesAndBackslashes",
            [](BankFile &b) {
                // The answer and the key carry the same quote and trailing blanks; they stay equal
                // only if neither is trimmed or altered.
                b.questions[1].answers[1] = u"88°30\";  "_s;
                b.questions[1].key = u"88°30\";  "_s;
                // Literal backslashes, so the backslash-u and backslash-n sequences must come back
                // as those characters and never as escapes.
                b.questions[1].text = u"C:\\тест\\\"файл\" и \\u0041 / \\n"_s;
                b.settings[3] = u"„Ъгли“ \\ \"триъгълници\""_s;
            } },
        { "ControlCharacters",
            [](BankFile &b) {
                // Control characters up to 0x1F and DEL, which a JSON writer has to escape inside
                // the string.
                b.questions[0].text
                    = u"ред 1\r\nред 2\tс\bтаб\fи"_s + QChar(0x01) + QChar(0x1F) + QChar(0x7F);
                // A NUL inside a line, an empty line and a line that is only a newline.
                b.questions[0].explanation = { u"стъпка"_s + QChar(0x00), QString(), u"\n"_s };
                b.questions[2].explanation = { u"стъпка\f"_s, QString(), u"\b"_s };
            } },
        { "CharactersBeyondTheBasicPlane", [](BankFile &b) { b.questions[2].answers[0] = u"𝛼 + 𝛽 = 😀"_s; } },
        { "LineAndParagraphSeparators", [](BankFile &b) { b.note = { u"a\u2028b\u2029c"_s }; } },
        { "EmptyNote", [](BankFile &b) { b.note.clear(); } },
        { "NoteOfEmptyLines",
            [](BankFile &b) {
                // Two empty lines, which must stay apart from the empty note of the case before.
                b.note = { QString(), QString() };
            } },
        { "NoKeyAndAnEmptyKey",
            [](BankFile &b) {
                // reset() removes the key entirely, while the next line keeps a key that is an
                // empty string; the two must stay different.
                b.questions[0].key.reset();
                b.questions[1].key = QString();
            } },
        { "KeyMatchingNoAnswer", [](BankFile &b) { b.questions[2].key = u"няма го"_s; } },
        { "EmptyTexts",
            [](BankFile &b) {
                b.settings[3].clear();
                b.questions[0].text.clear();
                b.questions[0].answers = { QString(), QString() };
                // Question 1 is left with no answers while its key still names one.
                b.questions[1].answers.clear();
            } },
        { "FigureTextWithoutAFigure", [](BankFile &b) { b.questions[1].figureText = u"Триъгълник"_s; } },
        { "TooManySettingsAndQuestions",
            [](BankFile &b) {
                b.settings << u"ред 7"_s;
                // One settings row more, and the three questions grown to 40 by copies of the
                // first.
                b.questions.resize(40, b.questions.front());
            } },
    };
}

} // namespace Velt
