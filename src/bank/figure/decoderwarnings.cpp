// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/figure/decoderwarnings.h"

namespace Velt {

namespace {

// The capture that is alive, or null. Qt's handler and filter callbacks carry no context, so they
// reach it only through this. It is atomic because logging on other threads reads it while the
// constructor and destructor set it.
std::atomic<DecoderWarnings *> g_active = nullptr;

// Prefix of Qt's image-reading logging categories. Every category whose name starts with it has
// warnings and critical messages switched on while a capture lives.
constexpr QByteArrayView kImageChannels = "qt.gui.imageio";

} // namespace

DecoderWarnings::DecoderWarnings()
    : m_thread(QThread::currentThread())
{
    Q_ASSERT(!g_active);
    // Set before the handler and filter go in, so that both find the capture from their first
    // call.
    g_active = this;
    m_previousHandler = qInstallMessageHandler(keep);
    // Qt runs a new filter over every existing category at once. During that pass m_previousFilter
    // is still null.
    m_previousFilter = QLoggingCategory::installFilter(switchOnImageChannels);
}

DecoderWarnings::~DecoderWarnings()
{
    // Putting the earlier filter back makes Qt apply it to every category again, which switches
    // the image channels back to what the rules say.
    QLoggingCategory::installFilter(m_previousFilter);
    qInstallMessageHandler(m_previousHandler);
    g_active = nullptr;
}

void DecoderWarnings::keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    DecoderWarnings *const active = g_active;
    // A message that met this handler just as the capture ended goes where
    // the capture handed the log back to.
    if (!active) {
        qt_message_output(type, context, message);
        return;
    }
    // Only warnings and critical messages from the capturing thread are kept. Debug and info
    // messages, and everything from other threads, go on to the handler that was there before.
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    if (warning && QThread::currentThread() == active->m_thread)
        active->m_messages << message;
    else
        active->m_previousHandler(type, context, message);
}

void DecoderWarnings::switchOnImageChannels(QLoggingCategory *category)
{
    DecoderWarnings *const active = g_active;
    if (!active)
        return;
    // The earlier filter runs first, so its rules still hold for every category. The image
    // channels are then switched on over whatever it decided.
    if (const QLoggingCategory::CategoryFilter previous = active->m_previousFilter)
        previous(category);
    if (QByteArrayView(category->categoryName()).startsWith(kImageChannels)) {
        category->setEnabled(QtWarningMsg, true);
        category->setEnabled(QtCriticalMsg, true);
    }
}

} // namespace Velt
