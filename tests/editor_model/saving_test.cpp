// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bankfixture.h"
#include "support/editorfixture.h"
#include "support/filecontent.h"
#include "support/unusualcontent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Copies each regular file of the shipped folder into `folder` under the same name. An ASSERT_TRUE
// inside a void helper returns only from the helper, so after a failed copy the calling test is
// marked failed but keeps running.
void copyShippedInto(const QString &folder)
{
    const QDir shipped(Fixture::shippedFolder());
    for (const QString &name : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), QDir(folder).filePath(name))) << name.toStdString();
}

TEST(ShippedTest, OpenedAndSavedStaysByteForByteTheSame)
{
    const QTemporaryDir folder;
    copyShippedInto(folder.path());
    // A file that is not among the shipped ones, with a Cyrillic name, sits beside them; the last
    // check shows that saving leaves it as it was.
    const QString own = QDir(folder.path()).filePath(u"бележки.odt"_s);
    EditorFixture::writeFile(own, "the teacher's own");

    EditorModel model;
    const EditorModel::Opened opened = model.open(folder.path());
    ASSERT_TRUE(opened.opened);
    // Even with the foreign file in the folder, opening must report no problems and the test must
    // be ready to export.
    EXPECT_TRUE(opened.problems.isEmpty()) << opened.problems.join(u'\n').toStdString();
    EXPECT_TRUE(model.canExport()) << model.exportBlockers().join(u'\n').toStdString();
    EXPECT_FALSE(model.isModified());
    // save returns an error message, and an empty one means success; comparing it as a std::string
    // makes gtest print the message when it fails.
    ASSERT_EQ(model.save(folder.path()).toStdString(), "");

    const QDir shipped(Fixture::shippedFolder());
    // Every shipped file, once opened and saved with no edits, must equal the original byte for
    // byte.
    for (const QString &name : shipped.entryList(QDir::Files))
        EXPECT_EQ(fileContent(QDir(folder.path()).filePath(name)), fileContent(shipped.filePath(name)))
            << name.toStdString();
    EXPECT_EQ(fileContent(own), "the teacher's own");
}

TEST(ShippedTest, SavedElsewhereBecomesThatFoldersTest)
{
    EditorModel model;
    ASSERT_TRUE(model.open(Fixture::shippedFolder()).opened);
    QStringList folders;
    // Connected only after open, so the list holds only what save emits; one path in it means save
    // emitted folderChanged exactly once.
    QObject::connect(
        &model, &EditorModel::folderChanged, &model, [&folders](const QString &f) { folders << f; });
    // The edit marks the model modified, so the later isModified false shows that saving to the
    // new folder cleared it.
    model.setTitle(u"Моят тест"_s);

    const QTemporaryDir parent;
    const QString copy = QDir(parent.path()).filePath(u"Моят тест"_s);
    ASSERT_EQ(model.save(copy).toStdString(), "");
    EXPECT_EQ(model.folder(), copy);
    EXPECT_EQ(folders, QStringList { copy });
    EXPECT_FALSE(model.isModified());

    BankFile expected = readBankFolder(Fixture::shippedFolder()).file;
    // The title is kept in settings at index 3, so the expected file is the shipped one with only
    // that entry changed.
    expected.settings[3] = u"Моят тест"_s;
    const BankFileRead saved = readBankFolder(copy);
    EXPECT_TRUE(saved.faults.isEmpty()) << saved.faults.join(u'\n').toStdString();
    EXPECT_TRUE(saved.file == expected);
}

// Tests written by hand, in another layout than the editor's, with what a
// teacher may well write: each is saved with the same content, note and all.
class HandWrittenTest : public ::testing::TestWithParam<UnusualContent>
{
};

// Each parameter rewrites the bank in its own way before it is written to the folder; opening must
// give back exactly that bank, and saving it again must read back the same.
TEST_P(HandWrittenTest, SavedUnchangedKeepsItsContent)
{
    BankFile bank = Fixture::bank(3);
    // A note of two lines, one of them in Latin letters and one in Cyrillic, checks that the note
    // comes through opening and saving unchanged.
    bank.note = { u"List1(0) -spisyk s wernite otgowori"_s, u"втори ред"_s };
    GetParam().write(bank);
    // Written by QJsonDocument, four blanks a level and every field present.
    const Fixture::Folder folder(bank);
    EditorModel model;
    ASSERT_TRUE(model.open(folder.path()).opened);
    EXPECT_EQ(model.bankFile(), bank);
    ASSERT_EQ(model.save(folder.path()).toStdString(), "");
    const BankFileRead saved = readBankFolder(folder.path());
    EXPECT_TRUE(saved.faults.isEmpty()) << saved.faults.join(u'\n').toStdString();
    EXPECT_TRUE(saved.file == bank);
}

// Each instance is named by the parameter's `name`, so a failure shows which content broke.
INSTANTIATE_TEST_SUITE_P(Contents, HandWrittenTest, ::testing::ValuesIn(unusualContents()),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OpenedTest, TellsWhatOfBankJsonItCouldNotTakeIn)
{
    BankFile bank = Fixture::bank(3);
    QByteArray json = Fixture::toJson(bank);
    // The replace adds the unknown field before each "text" key; the test counts on one such key
    // per question, so bank(3) gives three problems.
    json.replace("\"text\"", "\"figuretext\": \"Триъгълник\", \"text\"");
    const Fixture::Folder folder(json);
    EditorModel model;
    const EditorModel::Opened opened = model.open(folder.path());
    ASSERT_TRUE(opened.opened);
    ASSERT_EQ(opened.problems.size(), 3);
    // Problems name questions counting from 1, so the first question is №1.
    EXPECT_TRUE(opened.problems.first().startsWith(u"Въпрос №1: непознато поле „figuretext“"_s))
        << opened.problems.first().toStdString();
    // The unknown field is dropped while the rest is read in, so the bank equals the one without
    // it.
    EXPECT_EQ(model.bankFile(), bank);
}

// One failing folder: a name for the gtest instance, the whole content of its bank.json, and the
// problems expected, joined by newlines.
struct Unopened
{
    const char *name;
    QByteArray json;
    const char *problem;
};

class UnopenedTest : public ::testing::TestWithParam<Unopened>
{
};

TEST_P(UnopenedTest, SaysWhyAndKeepsTheTestItHad)
{
    EditorFixture::OpenTest test;
    // The title is set before the failed open, so checking it afterwards shows whether the open
    // replaced the test the model had.
    test.model.setTitle(u"Недовършен"_s);
    const Fixture::Folder folder(GetParam().json);
    const EditorModel::Opened opened = test.model.open(folder.path());
    EXPECT_FALSE(opened.opened);
    EXPECT_EQ(opened.problems.join(u'\n').toStdString(), GetParam().problem);
    EXPECT_EQ(test.model.title(), u"Недовършен"_s);
    EXPECT_EQ(test.model.folder(), test.folder());
}

INSTANTIATE_TEST_SUITE_P(Folders, UnopenedTest,
    ::testing::Values(Unopened { "NotJson", "ъгъл",
                          "bank.json, ред 1, знак 1: очаква се стойност (текст в кавички, "
                          "число, списък [ ] или обект { }), а е „ъ“." },
        Unopened { "NoQuestions", "{\"settings\": []}", "bank.json: липсва списъкът с въпроси." }),
    [](const auto &info) { return std::string(info.param.name); });

// A folder with no bank.json fails to open with a single problem that names the folder.
TEST(OpenedTest, NeedsBankJson)
{
    const QTemporaryDir folder;
    EditorModel model;
    const EditorModel::Opened opened = model.open(folder.path());
    EXPECT_FALSE(opened.opened);
    EXPECT_EQ(opened.problems,
        QStringList {
            u"Файлът bank.json липсва в папката „%1“ или не може да се прочете."_s.arg(folder.path()) });
}

TEST(ModifiedTest, FollowsTheEditsTheirUndoAndSaving)
{
    EditorFixture::OpenTest test;
    EditorModel &model = test.model;
    QList<bool> told;
    QObject::connect(
        &model, &EditorModel::modifiedChanged, &model, [&told](bool modified) { told << modified; });
    model.setKey(0, 3);
    model.undoStack()->undo();
    model.undoStack()->redo();
    ASSERT_EQ(model.save(test.folder()).toStdString(), "");
    model.undoStack()->undo();
    // setKey gives true, undo back to the clean state false, redo true, save false, and the undo
    // after save true, because the clean point has moved to the index at which the save happened.
    EXPECT_EQ(told, (QList<bool> { true, false, true, false, true }));
    EXPECT_TRUE(model.isModified());
}

TEST(ModifiedTest, StaysWhenSavingFails)
{
    EditorFixture::OpenTest test;
    test.model.setKey(0, 3);
    // The path names a file in the test's folder, so no folder can be created there and the save
    // fails.
    const QString notAFolder = QDir(test.folder()).filePath(u"figure.jpg"_s);
    EXPECT_EQ(test.model.save(notAFolder).toStdString(),
        u"Папката „%1“ не може да се създаде."_s.arg(notAFolder).toStdString());
    EXPECT_TRUE(test.model.isModified());
    EXPECT_EQ(test.model.folder(), test.folder());
}

TEST(NewTest, HasNoFolderAndNothingToUndo)
{
    EditorFixture::OpenTest test;
    // The edit leaves an undo step and a modified state, so the checks below show that startNew
    // clears both.
    test.model.setKey(0, 3);
    QList<DocumentChange> changes;
    QObject::connect(&test.model, &EditorModel::documentChanged, &test.model,
        [&changes](const DocumentChange &change) { changes << change; });
    test.model.startNew();
    EXPECT_EQ(test.model.document(), newDocument());
    EXPECT_TRUE(test.model.folder().isEmpty());
    EXPECT_EQ(test.model.undoStack()->count(), 0);
    EXPECT_FALSE(test.model.isModified());
    // startNew emits documentChanged exactly once, with a default-constructed change.
    EXPECT_EQ(changes, QList<DocumentChange> { DocumentChange {} });
    EXPECT_TRUE(test.model.canInsertQuestion());
}

} // namespace

} // namespace Velt
