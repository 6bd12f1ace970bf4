/*
 * Creates the QApplication while holding back Qt's log messages. A fatal message during that
 * creation becomes a short message in two languages and an exit. connectToDisplay points
 * g_heldMessages at a local list and installs holdOrExplain only while the constructor runs. It
 * then restores the earlier handler and replays the held messages through it.
 * explainMissingDisplay prints a similar message where no display is set at all.
 */
#include "quiz_window/displayconnection.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What Qt says while it looks for a display is only worth showing once it
// has found one; should it fail, the pupil gets one plain message instead.
QList<HeldMessage> *g_heldMessages = nullptr;

void holdOrExplain(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        // Names the Wayland display when WAYLAND_DISPLAY is set, otherwise the X display.
        const QByteArray display = wayland.isEmpty() ? qgetenv("DISPLAY") : wayland;
        std::fprintf(stderr,
            "ВЕЛТ не може да се свърже с дисплея „%s“: той не отговаря или програмата не може да се покаже "
            "на "
            "него.\n"
            "VELT cannot reach the display \"%s\": it does not answer, or the program cannot be shown on "
            "it.\n"
            "Start it from a desktop session, or on a virtual screen: xvfb-run -a velt\n",
            display.constData(), display.constData());
        // Ends the process at once with status 1, without running exit handlers.
        std::_Exit(1);
    }
    // Valid only while connectToDisplay has g_heldMessages pointing at its list.
    g_heldMessages->append({ type, QByteArray(context.category), message });
}

} // namespace

std::unique_ptr<QApplication> connectToDisplay(int &argc, char **argv)
{
    QList<HeldMessage> held;
    g_heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdOrExplain);
    auto application = std::make_unique<QApplication>(argc, argv);
    // The earlier handler is restored before the replay; otherwise each replayed message would
    // come back here and be held again.
    qInstallMessageHandler(previous);
    g_heldMessages = nullptr;
    for (const HeldMessage &message : held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
            message.text);
    return application;
}

void explainMissingDisplay()
{
    std::fputs("ВЕЛТ е програма за работния плот, а тук няма дисплей (DISPLAY не е зададен).\n"
               "VELT is a desktop program and there is no display here (DISPLAY is not set).\n"
               "Start it from a desktop session, or on a virtual screen: xvfb-run -a velt\n",
        stderr);
}
