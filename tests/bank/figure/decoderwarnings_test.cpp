// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/figure/decoderwarnings.h"

#include <QLoggingCategory>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The channel Qt's JPEG decoder speaks on.
Q_LOGGING_CATEGORY(jpegChannel, "qt.gui.imageio.jpeg")

// Stands for whatever handler the program had before a capture.
QStringList *g_heard = nullptr;

// Appends each message, whatever its type, to the list g_heard points at; it must only run while
// the fixture has set g_heard, or it writes through a null pointer.
void hear(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_heard->append(message);
}

// Catches every message that reaches the program's handler during a test, so a test can tell what
// DecoderWarnings kept from what it let through.
class Capture : public ::testing::Test
{
protected:
    Capture()
    {
        // g_heard is set before hear is installed, so no message can reach hear while the pointer
        // is still null.
        g_heard = &m_heard;
        m_previous = qInstallMessageHandler(hear);
    }
    ~Capture() override
    {
        // The old handler goes back before g_heard is cleared, so hear is never called with
        // g_heard null.
        qInstallMessageHandler(m_previous);
        g_heard = nullptr;
    }

    QStringList m_heard;

private:
    QtMessageHandler m_previous;
};

// Inside the scope, both the decoder's category warning and a plain qWarning are kept. The debug
// line still reaches the installed handler. Once the scope closes, warnings reach that handler
// again.
TEST_F(Capture, KeepsTheWarningsOfItsThreadAndHandsTheLogBack)
{
    QStringList kept;
    {
        const DecoderWarnings warnings;
        qCWarning(jpegChannel, "Corrupt JPEG data: bad Huffman code");
        qWarning("plain warning");
        qDebug("a debug line");
        // Read while warnings still lives; after the scope only the copy in kept remains.
        kept = warnings.messages();
    }
    qWarning("after the capture");
    EXPECT_EQ(kept, QStringList({ u"Corrupt JPEG data: bad Huffman code"_s, u"plain warning"_s }));
    EXPECT_EQ(m_heard, QStringList({ u"a debug line"_s, u"after the capture"_s }));
}

TEST_F(Capture, LeavesTheWarningsOfOtherThreadsAlone)
{
    const DecoderWarnings warnings;
    // The warning comes from a thread that holds no DecoderWarnings, so it must pass straight to
    // m_heard.
    const std::unique_ptr<QThread> other(QThread::create([] { qWarning("from another thread"); }));
    other->start();
    other->wait();
    EXPECT_TRUE(warnings.messages().isEmpty());
    EXPECT_EQ(m_heard, QStringList({ u"from another thread"_s }));
}

// Logging rules may silence the decoder, but not towards the check; once it
// is over, they hold again.
TEST_F(Capture, HearsTheDecoderThroughRulesThatSilenceIt)
{
    QLoggingCategory::setFilterRules(u"qt.gui.imageio*=false"_s);
    QStringList kept;
    {
        const DecoderWarnings warnings;
        qCWarning(jpegChannel, "Premature end of JPEG file");
        kept = warnings.messages();
    }
    // Read before the rules are reset, because clearing them turns the channel back on by itself.
    const bool silencedAgain = !jpegChannel().isWarningEnabled();
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(kept, QStringList({ u"Premature end of JPEG file"_s }));
    EXPECT_TRUE(silencedAgain);
    EXPECT_TRUE(jpegChannel().isWarningEnabled());
}

} // namespace

} // namespace Velt
