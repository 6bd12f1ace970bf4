// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/banksettings.h"
#include "bank/bankwriter.h"
#include "bank/figure/bankfigure.h"
#include "bank/figure/figurebox.h"
#include "bank/figure/figurepixels.h"
#include "pupil_export/carriedpayload.h"
#include "pupil_export/resourcetree.h"
#include "quiz_session/programbank.h"
#include "support/bankfixture.h"
#include "support/filecontent.h"
#include "support/jpegfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

constexpr int kDrawn = 1;

QByteArray angle()
{
    return JpegFixture::jpeg({ 120, 80 });
}

// Four questions, the second with a figure the build takes.
BankFile drawnTest()
{
    BankFile test = Fixture::bank(4);
    BankQuestion &drawn = test.questions[kDrawn];
    drawn.figureFile = u"angle.jpg"_s;
    drawn.figureBytes = angle();
    drawn.figureText = u"Ъгъл от 40°"_s;
    return test;
}

struct InMemoryCase
{
    const char *name;
    std::function<void(BankFile &)> change;
    // What the faults or warnings say of the change.
    const char *said;
};

class CarriedInMemory : public ::testing::TestWithParam<InMemoryCase>
{
};

// The editor saves a test as writeBankFolder writes it: in memory it is
// refused, warned of and carried as that folder is by the build.
TEST_P(CarriedInMemory, IsCheckedAsTheBuildChecksTheFolderTheEditorWouldSave)
{
    BankFile test = drawnTest();
    GetParam().change(test);
    const QTemporaryDir saved;
    ASSERT_EQ(writeBankFolder(test, saved.path()), QString());
    const BankLoad build = checkProgramBank(saved.path());

    const CarriedPayload carried = carriedPayload(test);
    EXPECT_EQ(carried.faults, build.faults);
    EXPECT_EQ(carried.warnings, build.warnings);
    EXPECT_TRUE((carried.faults + carried.warnings).join(u'\n').contains(QString::fromUtf8(GetParam().said)))
        << (carried.faults + carried.warnings).join(u'\n').toStdString();
    EXPECT_EQ(carried.tree.isEmpty(), !carried.faults.isEmpty());
    EXPECT_EQ(carried.title.isEmpty(), !carried.faults.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tests, CarriedInMemory,
    ::testing::Values(InMemoryCase { "Whole", [](BankFile &) {}, "" },
        InMemoryCase { "FigureWithoutBytes", [](BankFile &t) { t.questions[kDrawn].figureBytes.clear(); },
            "Въпрос №2: чертежът „angle.jpg“ липсва." },
        InMemoryCase { "FigureNotAJpeg", [](BankFile &t) { t.questions[kDrawn].figureBytes = "a drawing"; },
            "не е картина във формат JPEG" },
        InMemoryCase { "FigureDrawingBeyondTheBox",
            [](BankFile &t) {
                t.questions[kDrawn].figureBytes = JpegFixture::jpeg({ 600, 400 });
            },
            "извън полето за чертежа" },
        // Its bytes would take the place of bank.json in a folder.
        InMemoryCase { "FigureNamedAsTheBank",
            [](BankFile &t) { t.questions[kDrawn].figureFile = kBankFileName; },
            "не е картина във формат JPEG" },
        InMemoryCase { "BankJsonOverItsLimit",
            [](BankFile &t) { t.questions[0].explanation = { QString(BankFileLimits::kMaxBytes, u'а') }; },
            "4 MiB" },
        InMemoryCase { "AnswersOfTwoAlphabetsAlike",
            [](BankFile &t) {
                t.questions[0].answers = { u"AB"_s, u"\u0410\u0412"_s };
                t.questions[0].key = u"AB"_s;
            },
            "Въпрос №1: отговор 1 „AB“ и отговор 2 „АВ“ изглеждат еднакво, но отговор 2 има кирилски букви "
            "„АВ“, а отговор 1 – латински букви „AB“." },
        InMemoryCase { "TitleTooLong",
            [](BankFile &t) {
                t.settings[SettingsRow::kTitle]
                    = u"Мярка на ъгли в триъгълник, успоредник и трапец, с чертежи"_s;
            },
            "трапец" },
        InMemoryCase {
            "ThreePositions", [](BankFile &t) { t.questions.resize(3); }, "тестът има 3 позиции" }),
    [](const auto &info) { return std::string(info.param.name); });

// A name such as "../x.jpg" is never looked for, in memory as in a folder.
TEST(CarriedPayload, RefusesAFigureNameOutOfTheFolderWithTheOtherFaults)
{
    BankFile test = drawnTest();
    test.questions[kDrawn].figureFile = u"../angle.jpg"_s;
    test.questions[0].answers = { u"a1"_s };
    const CarriedPayload carried = carriedPayload(test);
    ASSERT_FALSE(carried.faults.isEmpty());
    EXPECT_EQ(carried.faults.constFirst(),
        figureFault(kDrawn, u"../angle.jpg"_s, figureNameFault(u"../angle.jpg"_s)));
    EXPECT_TRUE(carried.faults.join(u'\n').contains(u"Въпрос №1: има 1 отговор"_s))
        << carried.faults.join(u'\n').toStdString();
}

// What the player registers: bank.json as the editor writes it and each
// figure as the pixels the check decoded, cut to the box, for the player to
// read on its own path.
TEST(CarriedPayload, CarriesBankJsonAndTheCheckedFiguresPixels)
{
    BankFile test = drawnTest();
    const QByteArray wide = JpegFixture::drawnWithin({ 600, 400 }, { 150, 100 });
    test.questions[2].figureFile = u"wide.jpg"_s;
    test.questions[2].figureBytes = wide;
    test.questions[2].figureText = u"Права линия"_s;
    const CarriedPayload carried = carriedPayload(test);
    ASSERT_TRUE(carried.faults.isEmpty()) << carried.faults.join(u'\n').toStdString();
    EXPECT_EQ(carried.title, u"Тест"_s);

    const std::unique_ptr<MountedTree> mounted = MountedTree::mount(carried.tree);
    ASSERT_NE(mounted, nullptr);
    EXPECT_EQ(QDir(mounted->folder()).entryList(QDir::Files, QDir::Name),
        QStringList({ u"angle.jpg"_s, u"bank.json"_s, u"wide.jpg"_s }));
    EXPECT_EQ(fileContent(mounted->folder() + u"/bank.json"_s), bankJson(test));
    const QByteArray angleCarried = compiledFigure(mounted->folder(), u"angle.jpg"_s);
    EXPECT_TRUE(FigurePixels::holdsPixels(angleCarried));
    EXPECT_EQ(decodeFigure(angleCarried), decodeFigure(angle()));
    EXPECT_EQ(decodeFigure(compiledFigure(mounted->folder(), u"wide.jpg"_s)),
        decodeFigure(wide).copy(0, 0, FigureBox::kWidth, FigureBox::kHeight));

    const BankLoad played = loadCompiledBank(mounted->folder());
    ASSERT_NE(played.bank, nullptr) << played.faults.join(u'\n').toStdString();
    EXPECT_EQ(played.bank->questions().size(), test.questions.size());
}

// The folder is read once into a test in memory and carried as that: the
// same bytes, whoever laid its bank.json out, and the folder's own warnings
// first.
TEST(CarriedPayload, OfAFolderIsThatOfTheTestItHolds)
{
    const BankFile test = drawnTest();
    Fixture::Folder folder(test);
    {
        QFile figure(QDir(folder.path()).filePath(u"angle.jpg"_s));
        ASSERT_TRUE(figure.open(QIODevice::WriteOnly));
        figure.write(angle());
        QFile notes(QDir(folder.path()).filePath(u"notes.txt"_s));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("бележки");
    }
    ASSERT_NE(fileContent(QDir(folder.path()).filePath(kBankFileName)), bankJson(test));

    const CarriedPayload fromFolder = carriedPayloadOfFolder(folder.path());
    const CarriedPayload fromMemory = carriedPayload(test);
    ASSERT_TRUE(fromFolder.faults.isEmpty()) << fromFolder.faults.join(u'\n').toStdString();
    EXPECT_EQ(fromFolder.tree, fromMemory.tree);
    EXPECT_EQ(fromFolder.title, fromMemory.title);
    EXPECT_EQ(fromFolder.warnings, checkProgramBank(folder.path()).warnings);
    ASSERT_EQ(fromFolder.warnings.size(), fromMemory.warnings.size() + 1);
    EXPECT_TRUE(fromFolder.warnings.constFirst().contains(u"notes.txt"_s));
}

// A figure the folder holds but the build refuses has no bytes in what was
// read: it is refused for what it is, not as missing, with the other faults.
TEST(CarriedPayload, OfAFolderSaysWhyItsFigureWasRefused)
{
    BankFile test = drawnTest();
    test.questions[0].answers = { u"a1"_s };
    Fixture::Folder folder(test);
    {
        QFile figure(QDir(folder.path()).filePath(u"angle.jpg"_s));
        ASSERT_TRUE(figure.open(QIODevice::WriteOnly));
        figure.write("a drawing");
    }
    const CarriedPayload carried = carriedPayloadOfFolder(folder.path());
    EXPECT_EQ(carried.faults, checkProgramBank(folder.path()).faults);
    const QString faults = carried.faults.join(u'\n');
    EXPECT_TRUE(faults.contains(u"„angle.jpg“ не е картина във формат JPEG"_s)) << faults.toStdString();
    EXPECT_FALSE(faults.contains(u"липсва"_s)) << faults.toStdString();
    EXPECT_TRUE(carried.tree.isEmpty());
}

// The check mounts the test under a root of its own, which the resources'
// root lists while it is there, and takes it away again.
TEST(CarriedPayload, LeavesNothingRegistered)
{
    const QStringList before = QDir(u":/"_s).entryList();
    {
        const std::unique_ptr<MountedTree> mounted = MountedTree::mount(carriedPayload(drawnTest()).tree);
        ASSERT_NE(mounted, nullptr);
        EXPECT_EQ(QDir(u":/"_s).entryList().size(), before.size() + 1);
    }
    EXPECT_EQ(QDir(u":/"_s).entryList(), before);
}

} // namespace

} // namespace Velt
