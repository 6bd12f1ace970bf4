/*
 * Checks that a DecoderWarnings object, while it lives, keeps the warnings raised on its own
 * thread, those of the JPEG decoder's category included, while debug lines and other threads'
 * messages still reach the handler installed before it. The Capture fixture installs hear around
 * each test so that what passes through can be compared, and puts the old handler back afterwards.
 * The last test shows that filter rules silencing the decoder's category hide nothing from the
 * capture and hold again once it ends.
 */
#include "bank/decoderwarnings.h"

#include <QLoggingCategory>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The channel Qt's JPEG decoder speaks on.
Q_LOGGING_CATEGORY(jpegChannel, "qt.gui.imageio.jpeg")

// Stands for whatever handler the program had before a capture.
QStringList *g_heard = nullptr;

void hear(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // Valid only while a Capture lives; outside one, g_heard is null.
    g_heard->append(message);
}

class Capture : public ::testing::Test
{
protected:
    Capture()
    {
        // Set before the handler goes in, so a message arriving at once already has a list.
        g_heard = &m_heard;
        m_previous = qInstallMessageHandler(hear);
    }
    ~Capture() override
    {
        // The reverse of the constructor: the old handler returns before g_heard is cleared.
        qInstallMessageHandler(m_previous);
        g_heard = nullptr;
    }

    QStringList m_heard;

private:
    QtMessageHandler m_previous;
};

TEST_F(Capture, KeepsTheWarningsOfItsThreadAndHandsTheLogBack)
{
    QStringList kept;
    {
        const DecoderWarnings warnings;
        qCWarning(jpegChannel, "Corrupt JPEG data: bad Huffman code");
        qWarning("plain warning");
        qDebug("a debug line");
        // Read inside the scope, since destroying warnings ends the capture.
        kept = warnings.messages();
    }
    qWarning("after the capture");
    EXPECT_EQ(kept, QStringList({ "Corrupt JPEG data: bad Huffman code", "plain warning" }));
    EXPECT_EQ(m_heard, QStringList({ "a debug line", "after the capture" }));
}

TEST_F(Capture, LeavesTheWarningsOfOtherThreadsAlone)
{
    const DecoderWarnings warnings;
    const std::unique_ptr<QThread> other(QThread::create([] { qWarning("from another thread"); }));
    other->start();
    // Waiting ensures the other thread's warning is logged before the check.
    other->wait();
    EXPECT_TRUE(warnings.messages().isEmpty());
    EXPECT_EQ(m_heard, QStringList({ "from another thread" }));
}

// Logging rules may silence the decoder, but not towards the check; once it
// is over, they hold again.
TEST_F(Capture, HearsTheDecoderThroughRulesThatSilenceIt)
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    QStringList kept;
    {
        const DecoderWarnings warnings;
        qCWarning(jpegChannel, "Premature end of JPEG file");
        kept = warnings.messages();
    }
    // Read before the rules are cleared, to show they hold again after the capture; clearing them
    // keeps later tests unaffected.
    const bool silencedAgain = !jpegChannel().isWarningEnabled();
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(kept, QStringList({ "Premature end of JPEG file" }));
    EXPECT_TRUE(silencedAgain);
    EXPECT_TRUE(jpegChannel().isWarningEnabled());
}

} // namespace
