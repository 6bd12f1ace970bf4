// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/papertexts.h"

#include <QStringList>

namespace Velt {

using namespace Qt::StringLiterals;

namespace PaperTexts {

QString answerLetter(int option)
{
    // The letter is the code unit u'A' moved on by `option`, so option 0 gives «A» and option 3
    // gives «D».
    return QString(QChar(static_cast<char16_t>(u'A' + option)));
}

QString answerLabel(int option)
{
    return answerLetter(option) + u')';
}

QString number(int fromOne)
{
    // Callers pass their index plus one, so 12 gives «12.».
    return u"%1."_s.arg(fromOne);
}

QString variantHeading(int variant)
{
    return u"Вариант %1"_s.arg(variant);
}

QString nameLabel()
{
    return u"Име и фамилия:"_s;
}

QString classLabel()
{
    return u"Клас:"_s;
}

QString instructions()
{
    return u"На всеки въпрос има един верен отговор. Отбележете с „X“ квадратчето с неговата буква."_s;
}

QString answerRowLabel()
{
    return u"Отговор:"_s;
}

QString keysHeading()
{
    return u"Ключ с отговорите"_s;
}

QString solutionsHeading()
{
    return u"Решения"_s;
}

QString placesOnThePapers(const std::vector<std::vector<int>> &positionsOfEachVariant)
{
    QStringList variants;
    // Each variant's positions count from 0 and are shown from 1: {{2, 5}} gives «Място в листа: №
    // 3 и 6». With more than one variant each part carries its heading, so {{0}, {4}} gives «Място
    // в листа: Вариант 1: № 1; Вариант 2: № 5».
    for (std::size_t v = 0; v < positionsOfEachVariant.size(); ++v) {
        QStringList numbers;
        for (const int position : positionsOfEachVariant[v])
            numbers << QString::number(position + 1);
        const QString places = u"№ "_s + numbers.join(u" и "_s);
        variants << (positionsOfEachVariant.size() == 1
                ? places
                : u"%1: %2"_s.arg(variantHeading(static_cast<int>(v) + 1), places));
    }
    return u"Място в листа: "_s + variants.join(u"; "_s);
}

QString rightAnswer(const QString &answer)
{
    return u"Верен отговор: "_s + answer;
}

QString noRightAnswer()
{
    return u"(никой отговор не е ключът)"_s;
}

QString pageFoot(const QString &paper, int page, int pages)
{
    // Each chained arg fills the lowest placeholder still left: the paper's name goes to %1, then
    // the page and the page count.
    return u"%1 – стр. %2 от %3"_s.arg(paper).arg(page).arg(pages);
}

QString cannotWritePdf(const QString &path, const QString &why)
{
    return u"Листовете на теста не могат да се запишат в „%1“: %2."_s.arg(path, why);
}

QString cannotPaint()
{
    return u"Листовете на теста не могат да се изчертаят: устройството отказа."_s;
}

} // namespace PaperTexts

} // namespace Velt
