// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <QThread>

#include <atomic>

namespace Velt {

// While one lives, the warnings that Qt's image reading gives on this thread
// are kept here instead of reaching the log. The JPEG decoder fills in what it
// cannot read and says so only there, in English, on a channel that logging
// rules may switch off; so the capture switches Qt's image channels on for
// its lifetime, and puts back the handler and the rules it found. Messages of
// other threads pass on untouched. One lives at a time.
class DecoderWarnings
{
public:
    DecoderWarnings();
    ~DecoderWarnings();
    Q_DISABLE_COPY_MOVE(DecoderWarnings)

    const QStringList &messages() const { return m_messages; }

private:
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static void switchOnImageChannels(QLoggingCategory *category);

    QThread *const m_thread;
    QStringList m_messages;
    QtMessageHandler m_previousHandler = nullptr;
    // Known only once the filter is in place; the rules of the channels that
    // exist by then are already applied.
    std::atomic<QLoggingCategory::CategoryFilter> m_previousFilter = nullptr;
};

} // namespace Velt
