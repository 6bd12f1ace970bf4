// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/displayconnection.h"

#include <QList>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What Qt says while it looks for a display is only worth showing once it
// has found one; should it fail, the pupil gets one plain message instead,
// and whoever helps the pupil gets Qt's own words below it.
QList<HeldMessage> *g_heldMessages = nullptr;

// Qt names each platform it tried in its own words, as in «Could not find
// the Qt platform plugin "wayland" in ""».
QStringList platformsTried(const QList<HeldMessage> &messages)
{
    static const QRegularExpression named(u"platform plugin \"([^\"]+)\""_s);
    QStringList platforms;
    for (const HeldMessage &message : messages) {
        const QRegularExpressionMatch match = named.match(message.text);
        if (match.hasMatch() && !platforms.contains(match.captured(1)))
            platforms << match.captured(1);
    }
    return platforms;
}

void explainUnreachableDisplay(const QList<HeldMessage> &qtWords)
{
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray display = wayland.isEmpty() ? qgetenv("DISPLAY") : wayland;
    std::fprintf(stderr,
        "ВЕЛТ не може да се свърже с дисплея „%s“: той не отговаря или програмата не може да се "
        "покаже на него.\n"
        "VELT cannot reach the display \"%s\": it does not answer, or the program cannot be shown "
        "on it.\n",
        display.constData(), display.constData());
    const QStringList platforms = platformsTried(qtWords);
    if (!platforms.isEmpty()) {
        std::fprintf(stderr, "Платформи, които Qt опита: „%s“.\nPlatforms Qt tried: \"%s\".\n",
            platforms.join(u"“, „"_s).toUtf8().constData(), platforms.join(u"\", \""_s).toUtf8().constData());
    }
    std::fputs("Причината според Qt:\nQt's reason:\n", stderr);
    for (const HeldMessage &word : qtWords) {
        const QMessageLogContext context(nullptr, 0, nullptr, word.category.constData());
        const QStringList lines
            = qFormatLogMessage(word.type, context, word.text).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines)
            std::fprintf(stderr, "  %s\n", line.toUtf8().constData());
    }
    std::fputs("Start it from a desktop session, or on a virtual screen: xvfb-run -a velt\n", stderr);
}

void holdOrExplain(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_heldMessages->append({ type, QByteArray(context.category), message });
    if (type == QtFatalMsg) {
        explainUnreachableDisplay(*g_heldMessages);
        std::_Exit(1);
    }
}

} // namespace

void connectToDisplay(const std::function<void()> &connect)
{
    QList<HeldMessage> held;
    g_heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdOrExplain);
    connect();
    qInstallMessageHandler(previous);
    g_heldMessages = nullptr;
    for (const HeldMessage &message : held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
            message.text);
}

void explainMissingDisplay()
{
    std::fputs("ВЕЛТ е програма за работния плот, а тук няма дисплей (DISPLAY не е зададен).\n"
               "VELT is a desktop program and there is no display here (DISPLAY is not set).\n"
               "Start it from a desktop session, or on a virtual screen: xvfb-run -a velt\n",
        stderr);
}

} // namespace Velt
