// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/titlefit.h"

#include "bank/banksettings.h"
#include "quiz_session/layout.h"
#include "quiz_session/twips.h"
#include "quiz_session/windowfont.h"

#include <QFontMetrics>
#include <QList>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The flags QLabel measures and draws a plain word-wrapped text with. It
// drops the horizontal centring before it measures, and so does this.
constexpr int kLabelTextFlags = Qt::AlignTop | Qt::TextWordWrap;
// Room enough below the label for every line of a 2,000-character title.
constexpr int kMeasureHeight = 100000;
// How much of the shown part a message quotes, back from where it is cut.
constexpr qsizetype kQuotedEnd = 20;

bool showsWhole(const QFontMetrics &metrics, const QRect &label, const QString &text)
{
    const QRect needed
        = metrics.boundingRect(QRect(0, 0, label.width(), kMeasureHeight), kLabelTextFlags, text);
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// Where each start of the text ends in UTF-16 units: entry k holds the
// length of its first k characters, so that no start splits a surrogate pair.
QList<qsizetype> characterEnds(const QString &text)
{
    QList<qsizetype> ends { 0 };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ends << i + 1;
    }
    return ends;
}

QString quotedEnd(const QString &shown)
{
    qsizetype start = shown.size();
    for (qsizetype n = 0; n < kQuotedEnd && start > 0; ++n) {
        --start;
        if (start > 0 && shown.at(start).isLowSurrogate() && shown.at(start - 1).isHighSurrogate())
            --start;
    }
    return start == 0 ? shown : u'…' + shown.mid(start);
}

} // namespace

TitleFit fitTitle(const QString &title)
{
    const QFontMetrics metrics(windowFont());
    const QRect label = TwipsScale().rect(Layout::kTitle);
    const QList<qsizetype> ends = characterEnds(title);
    // A longer start never needs fewer lines, so the longest one that fits is
    // found by halving.
    qsizetype fitting = 0;
    qsizetype tooLong = ends.size();
    while (tooLong - fitting > 1) {
        const qsizetype middle = (fitting + tooLong) / 2;
        if (showsWhole(metrics, label, title.left(ends.at(middle))))
            fitting = middle;
        else
            tooLong = middle;
    }
    return { ends.size() - 1, title.left(ends.at(fitting)), fitting };
}

QStringList checkTitleFits(const BankFile &bank)
{
    if (bank.settings.size() <= SettingsRow::kTitle)
        return {};
    const TitleFit fit = fitTitle(bank.settings.at(SettingsRow::kTitle));
    if (fit.fits())
        return {};
    QString fault = u"Заглавието на теста е дълго %1 знака, а на реда за заглавие в прозореца се "
                    "побират първите %2 знака"_s.arg(fit.length)
                        .arg(fit.shownLength);
    if (!fit.shown.isEmpty())
        fault += u", до „%1“"_s.arg(quotedEnd(fit.shown));
    return { fault + u'.' };
}

} // namespace Velt
