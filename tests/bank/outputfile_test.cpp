// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/outputfile.h"
#include "support/filecontent.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A writer killed at any moment, as by a power cut or a teacher's kill,
// leaves the file it replaces whole: either the old bytes or the new ones,
// never a part of them.
TEST(OutputFile, KilledWhileWritingLeavesTheOldFileOrTheNewWhole)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"bank.json"_s);
    const QByteArray old(1024 * 1024, 'o');
    const QByteArray replacement(32 * 1024 * 1024, 'n');
    for (int kill = 0; kill < 8; ++kill) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
        file.close();
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            ::_exit(writeOutputFile(path, replacement, OutputMode::UserFile).isEmpty() ? 0 : 1);
        ::usleep(useconds_t(kill) * 15000);
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        const QByteArray left = fileContent(path);
        EXPECT_TRUE(left == old || left == replacement)
            << "killed after " << kill * 15 << " ms: " << left.size() << " bytes";
    }
}

} // namespace

} // namespace Velt
