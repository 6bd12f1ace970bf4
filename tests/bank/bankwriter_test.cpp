// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankfile.h"
#include "bank/bankwriter.h"
#include "support/bankfixture.h"
#include "support/filecontent.h"
#include "support/jpegfixture.h"
#include "support/unusualcontent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Writes the bytes to a new or truncated file, which is closed when QFile goes out of scope; a
// failed ASSERT ends only this helper, not the calling test.
void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Copies only the folder's plain files, not its subfolders; QFile::copy does not overwrite, so the
// target must not already hold a file of that name, and each failed copy is reported with its
// name.
void copyFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), QDir(to).filePath(name))) << name.toStdString();
}

// The bank as the reader gives it back, with what differs shown as the
// writer lays it out.
void expectReadBackAs(const QString &folder, const BankFile &expected)
{
    // Passes only if the folder parses, gives no faults and reads back equal to expected; on a
    // mismatch both banks are printed as JSON so the differing field can be found.
    const BankFileRead read = readBankFolder(folder);
    ASSERT_TRUE(read.parsed);
    EXPECT_TRUE(read.faults.isEmpty()) << read.faults.join(u'\n').toStdString();
    EXPECT_TRUE(read.file == expected) << "written:\n"
                                       << bankJson(expected).toStdString() << "\nread back:\n"
                                       << bankJson(read.file).toStdString();
}

// The shipped folder saved where it lies, as an editor saves a test opened
// and left unchanged.
TEST(BankWriter, SavesTheShippedTestUnchanged)
{
    const QTemporaryDir copy;
    // The copy lies in a fresh temporary folder, so the shipped folder itself is only read.
    copyFolder(Fixture::shippedFolder(), copy.path());
    // A file the bank does not name, to show that the writer leaves it in place.
    putFile(QDir(copy.path()).filePath(u"notes.txt"_s), "the teacher's own file");

    const BankFileRead read = readBankFolder(copy.path());
    ASSERT_TRUE(read.faults.isEmpty()) << read.faults.join(u'\n').toStdString();
    // An empty message from writeBankFolder means success; any other text is the fault shown to
    // the user.
    ASSERT_EQ(writeBankFolder(read.file, copy.path()).toStdString(), "");

    const QDir shipped(Fixture::shippedFolder());
    // Only the shipped names are compared, byte for byte, so reading and writing back must
    // reproduce each of them exactly, figures included.
    for (const QString &name : shipped.entryList(QDir::Files))
        EXPECT_EQ(fileContent(QDir(copy.path()).filePath(name)), fileContent(shipped.filePath(name)))
            << name.toStdString();
    EXPECT_EQ(fileContent(QDir(copy.path()).filePath(u"notes.txt"_s)), "the teacher's own file");
    expectReadBackAs(copy.path(), read.file);
}

TEST(BankWriter, SavesTheShippedTestIntoANewFolderWithItsFigures)
{
    const QTemporaryDir parent;
    // Neither level of this path exists yet, and it holds Cyrillic letters and a space, so the
    // writer must create the folder as it goes.
    const QString folder = QDir(parent.path()).filePath(u"Моят тест/вариант 1"_s);
    const BankFileRead read = readBankFolder(Fixture::shippedFolder());
    ASSERT_EQ(writeBankFolder(read.file, folder).toStdString(), "");
    expectReadBackAs(folder, read.file);
    // The new folder must hold exactly the files the bank names; the list is sorted to match the
    // name order entryList returns.
    QStringList written = bankFileNames(read.file);
    written.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), written);
}

// Runs once for each case of unusualContents(), each test named after its case.
class WrittenBank : public ::testing::TestWithParam<UnusualContent>
{
};

TEST_P(WrittenBank, ReadsBackTheSame)
{
    BankFile bank = Fixture::bank(3);
    bank.note = { u"бележка"_s };
    // The case puts its text into the bank before writing, so the read-back must keep that text
    // unchanged.
    GetParam().write(bank);
    const QTemporaryDir folder;
    ASSERT_EQ(writeBankFolder(bank, folder.path()).toStdString(), "");
    expectReadBackAs(folder.path(), bank);
}

INSTANTIATE_TEST_SUITE_P(Texts, WrittenBank, ::testing::ValuesIn(unusualContents()),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BankWriter, WritesTheFiguresItHoldsAndLeavesTheOthersAlone)
{
    const QTemporaryDir folder;
    // Two pictures of different sizes, so their bytes differ and each file can be told apart
    // afterwards.
    const QByteArray drawn = JpegFixture::jpeg(QSize(120, 80));
    const QByteArray teachers = JpegFixture::jpeg(QSize(60, 40));
    putFile(QDir(folder.path()).filePath(u"kept.jpg"_s), teachers);

    BankFile bank = Fixture::bank(3);
    bank.questions[0].figureFile = u"new.jpg"_s;
    bank.questions[0].figureBytes = drawn;
    bank.questions[0].figureText = u"Чертеж"_s;
    // Named, but without its bytes: the file in the folder stays as it is.
    bank.questions[1].figureFile = u"kept.jpg"_s;
    bank.questions[1].figureText = u"Чертеж"_s;
    ASSERT_EQ(writeBankFolder(bank, folder.path()).toStdString(), "");

    // Only the figure given with its bytes is written; the other file keeps the teacher's bytes.
    EXPECT_EQ(fileContent(QDir(folder.path()).filePath(u"new.jpg"_s)), drawn);
    EXPECT_EQ(fileContent(QDir(folder.path()).filePath(u"kept.jpg"_s)), teachers);
    // The reader fills figureBytes from the folder, so the expected bank takes the kept file's
    // bytes before the comparison.
    bank.questions[1].figureBytes = teachers;
    expectReadBackAs(folder.path(), bank);
}

TEST(BankWriter, RefusesAFigureNameThatLeadsOutOfTheFolder)
{
    const QTemporaryDir parent;
    const QString folder = QDir(parent.path()).filePath(u"test"_s);
    BankFile bank = Fixture::bank(3);
    // A name with a path step in it; the fault names question №3 for index 2, so messages count
    // questions from one.
    bank.questions[2].figureFile = u"../outside.jpg"_s;
    bank.questions[2].figureBytes = JpegFixture::jpeg(QSize(20, 20));

    EXPECT_EQ(writeBankFolder(bank, folder).toStdString(),
        "Въпрос №3: чертежът „../outside.jpg“ трябва да е име на файл в папката на теста, от латински "
        "букви, цифри, „-“, „_“ и „.“, без „.“ в началото.");
    // The refusal comes before anything is written: neither the figure outside nor the bank file
    // appears.
    EXPECT_FALSE(QFile::exists(QDir(parent.path()).filePath(u"outside.jpg"_s)));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(kBankFileName)));
}

TEST(BankWriter, TellsAFolderItCannotWriteInto)
{
    const QTemporaryDir parent;
    // A file where the folder should be.
    const QString folder = QDir(parent.path()).filePath(u"test"_s);
    // A plain file occupies the folder's path, so creating the folder fails, and the message
    // quotes that full path.
    putFile(folder, "not a folder");
    EXPECT_EQ(writeBankFolder(Fixture::bank(3), folder).toStdString(),
        u"Папката „%1“ не може да се създаде."_s.arg(folder).toStdString());
}

} // namespace

} // namespace Velt
