// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreading.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace PdfReading {

namespace {

QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " did not read the PDF (Debian's poppler-utils brings it): "
                      << process.errorString().toStdString() << ' '
                      << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The rows of a tool's table under its line of dashes, split at blanks.
std::vector<QStringList> tableRows(const QString &output)
{
    std::vector<QStringList> rows;
    bool underDashes = false;
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
        if (underDashes)
            rows.push_back(line.split(u' ', Qt::SkipEmptyParts));
        underDashes = underDashes || line.startsWith(u"---"_s);
    }
    return rows;
}

} // namespace

QStringList pageTexts(const QString &pdf)
{
    // pdftotext ends every page with a form feed.
    QStringList pages = run(u"pdftotext"_s, { u"-layout"_s, pdf, u"-"_s }).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page = u' ' + page.simplified();
    return pages;
}

std::vector<Font> fonts(const QString &pdf)
{
    // name type encoding emb sub uni object ID: the type may be two words
    // ("CID TrueType"), so the flags are counted from the end.
    std::vector<Font> found;
    for (const QStringList &row : tableRows(run(u"pdffonts"_s, { pdf }))) {
        if (row.size() < 7)
            continue;
        const auto flag = [&](qsizetype fromEnd) { return row.at(row.size() - fromEnd) == u"yes"_s; };
        found.push_back(Font { row.front(), flag(5), flag(3) });
    }
    return found;
}

std::vector<Image> images(const QString &pdf)
{
    // page num type width height color comp bpc enc interp object ID x-ppi
    // y-ppi size ratio
    std::vector<Image> found;
    for (const QStringList &row : tableRows(run(u"pdfimages"_s, { u"-list"_s, pdf }))) {
        if (row.size() < 14 || row.at(2) != u"image"_s)
            continue;
        found.push_back(Image { row.at(0).toInt(), row.at(10).toInt(), row.at(3).toInt(),
            row.at(12).toDouble(), row.at(13).toDouble() });
    }
    return found;
}

double medianWordHeight(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    const QString html = run(u"pdftotext"_s, { u"-bbox"_s, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s });
    static const QRegularExpression word(
        uR"re(<word xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)">)re"_s);
    std::vector<double> heights;
    for (const QRegularExpressionMatch &match : word.globalMatch(html))
        heights.push_back(match.captured(2).toDouble() - match.captured(1).toDouble());
    if (heights.empty())
        return 0;
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

} // namespace PdfReading

} // namespace Velt
