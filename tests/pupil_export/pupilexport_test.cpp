// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/banklimits.h"
#include "bank/banksettings.h"
#include "bank/bankwriter.h"
#include "bank/figure/bankfigure.h"
#include "bank/figure/figurebox.h"
#include "bank/figure/figurepixels.h"
#include "player/carriedsection.h"
#include "pupil_export/pupilexport.h"
#include "pupil_export/resourcetree.h"
#include "quiz_session/programbank.h"
#include "support/bankfixture.h"
#include "support/filecontent.h"
#include "support/jpegfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <elf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using namespace CarriedSection;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray marker()
{
    return QByteArray(kMarker.data(), kMarkerSize);
}

QByteArray emptySection()
{
    return marker() + QByteArray(kSize - kMarkerSize, '\0');
}

// A player's file as the exporter meets it: code before and after the
// section, and the marker once more where the code compares with it.
const QByteArray kCode = QByteArrayLiteral("\x7f"
                                           "ELF and the code of velt ")
    + marker() + "more code";
const QByteArray kData = QByteArrayLiteral("data after the section");

QByteArray player()
{
    return kCode + emptySection() + kData;
}

// A filled player's section, as the player finds it in its file.
QByteArrayView sectionOf(const QByteArray &program)
{
    return QByteArrayView(program).sliced(kCode.size(), kSize);
}

// A test of four questions, two of them with one figure, the third with
// another that is larger than the figure box and blank beyond it.
class ExportFolder
{
public:
    ExportFolder()
        : m_folder(bankFile())
    {
        writeFile(QDir(path()).filePath(u"angle.jpg"_s), angle());
        writeFile(QDir(path()).filePath(u"wide.jpg"_s), wide());
    }
    QString path() const { return m_folder.path(); }
    static QByteArray angle() { return JpegFixture::jpeg({ 120, 80 }); }
    static QByteArray wide() { return JpegFixture::drawnWithin({ 600, 400 }, { 150, 100 }); }

private:
    static BankFile bankFile()
    {
        BankFile file = Fixture::bank(4);
        for (const int q : { 0, 3 }) {
            file.questions[q].figureFile = u"angle.jpg"_s;
            file.questions[q].figureText = u"Ъгъл от 40°"_s;
        }
        file.questions[2].figureFile = u"wide.jpg"_s;
        file.questions[2].figureText = u"Права линия"_s;
        return file;
    }

    Fixture::Folder m_folder;
};

// The test of a filled section, registered where no other resource is, as
// the player registers it at ":/bank", and taken away again.
class Mounted : public MountedCarriedTest
{
public:
    Mounted(const QByteArray &program, const QString &root)
        : MountedCarriedTest(sectionOf(program), program.size(), root)
        , m_root(root)
    {
    }
    QString folder() const { return u':' + m_root; }

private:
    QString m_root;
};

class PupilExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_work.isValid());
        writeFile(playerPath(), player());
    }
    QString playerPath() const { return m_work.filePath(u"velt-player"_s); }
    QString outPath() const { return m_work.filePath(u"pupil"_s); }

private:
    QTemporaryDir m_work;
};

TEST_F(PupilExportTest, WritesTheTestIntoACopyOfThePlayer)
{
    const ExportFolder folder;
    const PupilExport result
        = exportPupilProgram(carriedPayloadOfFolder(folder.path()), playerPath(), outPath());
    ASSERT_TRUE(result.faults.isEmpty()) << result.faults.join(u'\n').toStdString();

    const QByteArray program = fileContent(outPath());
    ASSERT_EQ(program.size(), player().size());
    EXPECT_TRUE(program.startsWith(kCode));
    EXPECT_TRUE(program.endsWith(kData));
    const QFileDevice::Permissions everyone
        = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(outPath()) & everyone, everyone);

    const Mounted mounted(program, u"/exported/figures"_s);
    ASSERT_TRUE(mounted.fault().isEmpty()) << mounted.fault().toStdString();
    EXPECT_EQ(QDir(mounted.folder()).entryList(QDir::Files, QDir::Name),
        QStringList({ u"angle.jpg"_s, u"bank.json"_s, u"wide.jpg"_s }));
    // As the editor writes it, whoever wrote the folder's (the fixture's is
    // laid out by QJsonDocument): a test carries the same bytes from a
    // folder and from the editor's memory.
    const QByteArray teachers = fileContent(QDir(folder.path()).filePath(u"bank.json"_s));
    const QByteArray carriedJson = fileContent(mounted.folder() + u"/bank.json"_s);
    EXPECT_NE(carriedJson, teachers);
    EXPECT_EQ(carriedJson, bankJson(readBankFolder(folder.path()).file));

    const BankLoad carried = loadCompiledBank(mounted.folder());
    ASSERT_TRUE(carried.bank) << carried.faults.join(u'\n').toStdString();
    ASSERT_EQ(carried.bank->questions().size(), 4U);
    const QImage angle = decodeFigure(compiledFigure(mounted.folder(), u"angle.jpg"_s));
    EXPECT_EQ(angle, decodeFigure(ExportFolder::angle()));
    // Cut to the box, as the build compiles it in.
    const QImage wide = decodeFigure(compiledFigure(mounted.folder(), u"wide.jpg"_s));
    EXPECT_EQ(wide, decodeFigure(ExportFolder::wide()).copy(0, 0, FigureBox::kWidth, FigureBox::kHeight));
}

TEST_F(PupilExportTest, GivesTheCheckersWarnings)
{
    Fixture::Folder folder(Fixture::bank(3));
    writeFile(QDir(folder.path()).filePath(u"notes.txt"_s), "бележки");
    const PupilExport result
        = exportPupilProgram(carriedPayloadOfFolder(folder.path()), playerPath(), outPath());
    EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join(u'\n').toStdString();
    EXPECT_EQ(result.warnings, checkProgramBank(folder.path()).warnings);
    ASSERT_EQ(result.warnings.size(), 2) << result.warnings.join(u'\n').toStdString();
    EXPECT_TRUE(result.warnings.at(1).contains(u"тестът има 3 позиции"_s))
        << result.warnings.at(1).toStdString();
}

struct FaultyFolderCase
{
    const char *name;
    std::function<void(BankFile &)> spoil;
    const char *fault;
};

class RefusedFolder : public ::testing::TestWithParam<FaultyFolderCase>
{
};

// The build's checks, every one of them, and its words.
TEST_P(RefusedFolder, WithTheBuildCheckersMessages)
{
    QTemporaryDir work;
    const QString playerPath = work.filePath(u"velt-player"_s);
    const QString outPath = work.filePath(u"pupil"_s);
    writeFile(playerPath, player());
    BankFile file = Fixture::bank(4);
    GetParam().spoil(file);
    const Fixture::Folder folder(file);

    const PupilExport result = exportPupilProgram(carriedPayloadOfFolder(folder.path()), playerPath, outPath);
    EXPECT_EQ(result.faults, checkProgramBank(folder.path()).faults);
    EXPECT_TRUE(result.faults.join(u'\n').contains(QString::fromUtf8(GetParam().fault)))
        << result.faults.join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(outPath));
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedFolder,
    ::testing::Values(
        FaultyFolderCase { "OneAnswer", [](BankFile &f) { f.questions[0].answers = { u"a1"_s }; },
            "Въпрос №1: има 1 отговор, а трябва да са от 2 до 5." },
        FaultyFolderCase { "TitleTooLong",
            [](BankFile &f) {
                f.settings[SettingsRow::kTitle]
                    = u"Мярка на ъгли в триъгълник, успоредник и трапец, с чертежи"_s;
            },
            "Заглавието на теста е дълго" },
        FaultyFolderCase { "SameAnswerTwice", [](BankFile &f) { f.questions[2].answers[3] = u"a2"_s; },
            "Въпрос №3: отговор 4 „a2“ е същият като отговор 2; ученикът не може да ги различи." },
        FaultyFolderCase { "MissingFigure",
            [](BankFile &f) {
                f.questions[1].figureFile = u"gone.jpg"_s;
                f.questions[1].figureText = u"Ъгъл"_s;
            },
            "Въпрос №2: чертежът „gone.jpg“ липсва." },
        // What reading the folder finds comes with the other faults, each
        // once, in one pass.
        FaultyFolderCase { "BadFigureNameAndOneAnswer",
            [](BankFile &f) {
                f.questions[1].figureFile = u"../up.jpg"_s;
                f.questions[1].figureText = u"Ъгъл"_s;
                f.questions[2].answers = { u"a1"_s };
            },
            "Въпрос №3: има 1 отговор" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FillPlayer, RefusesATestLargerThanTheSectionSayingBothSizes)
{
    const FilledPlayer filled = fillPlayer(player(), QByteArray(kMaxTreeSize + 1, 'x'), u"velt-player"_s);
    EXPECT_TRUE(filled.program.isEmpty());
    EXPECT_EQ(filled.fault.toStdString(),
        "Тестът заема 8380330 байта в програмата за ученика, а мястото за него е 8380329 байта. Смалете "
        "bank.json или чертежите.");
}

// A tree of the most bytes a section takes, of bytes that do not pack at
// all, still fits packed, and comes back whole.
TEST(FillPlayer, TakesTheLargestTreeEvenWhereItDoesNotPack)
{
    const qsizetype treeAround = resourceTree({ { kBankFileName, QByteArray() } })->size();
    QByteArray noise(kMaxTreeSize - treeAround, Qt::Uninitialized);
    QRandomGenerator generator(3);
    for (char &byte : noise)
        byte = static_cast<char>(generator.bounded(256));
    const std::optional<QByteArray> tree = resourceTree({ { kBankFileName, noise } });
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->size(), kMaxTreeSize);

    const FilledPlayer filled = fillPlayer(player(), *tree, u"velt-player"_s);
    ASSERT_TRUE(filled.fault.isEmpty()) << filled.fault.toStdString();
    EXPECT_EQ(filled.program.size(), player().size());
    EXPECT_TRUE(filled.program.endsWith(kData));
    const CarriedTest test = readCarriedSection(sectionOf(filled.program), filled.program.size());
    EXPECT_TRUE(test.fault.isEmpty()) << test.fault.toStdString();
    EXPECT_EQ(test.tree, *tree);
}

// The section is sized for the largest test the build takes: bank.json of
// 4 MiB and 29 figures, each as large as a carried figure can be (a picture
// of 2000 × 2000 points, cut to the box) and named as long as a file system
// lets a name be.
TEST(FillPlayer, TakesTheLargestTestTheBuildTakes)
{
    const QByteArray figure = checkedFigurePixels(
        JpegFixture::drawnWithin({ FigureLimits::kMaxSide, FigureLimits::kMaxSide }, { 200, 120 }));
    ASSERT_EQ(figure.size(),
        FigurePixels::fromPicture(QImage(FigureBox::kWidth, FigureBox::kHeight, QImage::Format_RGB32))
            .size());
    ResourceFiles files { { kBankFileName, QByteArray(BankFileLimits::kMaxBytes, ' ') } };
    constexpr qsizetype kLongestName = 255;
    for (int q = 0; q < BankLimits::kMaxRunQuestions; ++q)
        files.insert(u"%1.jpg"_s.arg(q, kLongestName - 4, 10, QLatin1Char('0')), figure);
    const std::optional<QByteArray> tree = resourceTree(files);
    ASSERT_TRUE(tree);
    EXPECT_LE(tree->size(), kMaxTreeSize);
    EXPECT_TRUE(fillPlayer(player(), *tree, u"velt-player"_s).fault.isEmpty());
}

struct NoPlayerCase
{
    const char *name;
    std::function<QByteArray()> file;
};

class NotAPlayer : public ::testing::TestWithParam<NoPlayerCase>
{
};

TEST_P(NotAPlayer, IsRefused)
{
    const FilledPlayer filled = fillPlayer(GetParam().file(), "payload", u"/usr/bin/velt"_s);
    EXPECT_EQ(filled.fault.toStdString(),
        "„/usr/bin/velt“ не е празната програма за ученика (velt-player), от която се прави програма с тест: "
        "в "
        "нея няма празно място за тест.");
}

INSTANTIATE_TEST_SUITE_P(Files, NotAPlayer,
    ::testing::Values(
        NoPlayerCase { "WithoutTheMarker", []() -> QByteArray { return kCode.left(20) + kData; } },
        NoPlayerCase { "MarkerWithoutItsSection", []() -> QByteArray { return kCode + kData; } },
        NoPlayerCase { "SectionCutShort", []() -> QByteArray { return kCode + emptySection().chopped(1); } },
        NoPlayerCase {
            "AlreadyFilled", []() -> QByteArray { return fillPlayer(player(), "a test", u"p"_s).program; } },
        NoPlayerCase { "TwoEmptySections",
            []() -> QByteArray { return kCode + emptySection() + emptySection() + kData; } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PupilExportTest, RefusesAMissingPlayer)
{
    const ExportFolder folder;
    const QString missing = playerPath() + u"-gone"_s;
    const PupilExport result = exportPupilProgram(carriedPayloadOfFolder(folder.path()), missing, outPath());
    EXPECT_EQ(result.faults.join(u'\n'),
        u"Празната програма за ученика „%1“ (velt-player), от която се прави програма с тест, липсва или не "
        "може да се прочете."_s.arg(missing));
    EXPECT_FALSE(QFile::exists(outPath()));
}

TEST_F(PupilExportTest, NeverWritesOverThePlayer)
{
    const ExportFolder folder;
    const PupilExport result
        = exportPupilProgram(carriedPayloadOfFolder(folder.path()), playerPath(), playerPath());
    EXPECT_EQ(result.faults.join(u'\n'),
        u"Програмата с теста трябва да се запише в друг файл, не върху празната програма „%1“."_s.arg(
            playerPath()));
    EXPECT_EQ(fileContent(playerPath()), player());
}

TEST_F(PupilExportTest, SaysWhereItCannotWrite)
{
    const ExportFolder folder;
    const QString nowhere = outPath() + u"/no such folder/pupil"_s;
    const PupilExport result
        = exportPupilProgram(carriedPayloadOfFolder(folder.path()), playerPath(), nowhere);
    EXPECT_EQ(result.faults.join(u'\n'),
        u"Програмата с теста не може да се запише в „%1“: папката „%2“ не съществува."_s.arg(
            nowhere, QFileInfo(nowhere).path()));
}

// A segment of an ELF file that the loader maps: where it starts in the
// file, how many bytes of the file it takes, and whether it is written to.
struct LoadedSegment
{
    qsizetype offset = 0;
    qsizetype fileSize = 0;
    bool writable = false;
};

QList<LoadedSegment> loadedSegments(const QByteArray &file)
{
    Elf64_Ehdr header;
    if (file.size() < qsizetype(sizeof header) || !file.startsWith(ELFMAG))
        return {};
    std::memcpy(&header, file.constData(), sizeof header);
    QList<LoadedSegment> segments;
    for (int index = 0; index < header.e_phnum; ++index) {
        Elf64_Phdr segment;
        std::memcpy(&segment, file.constData() + header.e_phoff + qsizetype(index) * header.e_phentsize,
            sizeof segment);
        if (segment.p_type == PT_LOAD)
            segments << LoadedSegment { qsizetype(segment.p_offset), qsizetype(segment.p_filesz),
                (segment.p_flags & PF_W) != 0 };
    }
    return segments;
}

// The player as built: its section is bytes of the file, read-only, after
// everything else the loader maps, so that a copy cut inside it still
// starts and says so; it is the only empty one, and says it carries no
// test yet.
TEST(BuiltPlayer, HoldsOneEmptySectionAfterAllItLoads)
{
    const QByteArray built = fileContent(QStringLiteral(VELT_PLAYER_PATH));
    ASSERT_FALSE(built.isEmpty());
    QList<qsizetype> empty;
    for (qsizetype at = built.indexOf(marker()); at >= 0; at = built.indexOf(marker(), at + 1)) {
        const QByteArrayView section = QByteArrayView(built).sliced(at, std::min(kSize, built.size() - at));
        if (section.size() == kSize && section.sliced(kMarkerSize).count('\0') == kSize - kMarkerSize)
            empty << at;
    }
    ASSERT_EQ(empty.size(), 1);
    const qsizetype at = empty.constFirst();

    const QList<LoadedSegment> segments = loadedSegments(built);
    const auto holding = std::find_if(segments.cbegin(), segments.cend(), [at](const LoadedSegment &segment) {
        return at >= segment.offset && at + kSize <= segment.offset + segment.fileSize;
    });
    ASSERT_NE(holding, segments.cend());
    EXPECT_FALSE(holding->writable);
    for (const LoadedSegment &segment : segments)
        EXPECT_LE(segment.offset, holding->offset);

    const CarriedTest test = readCarriedSection(QByteArrayView(built).sliced(at, kSize), built.size());
    EXPECT_TRUE(test.fault.startsWith(u"Тази програма още не носи тест"_s)) << test.fault.toStdString();
    EXPECT_TRUE(fillPlayer(built, "a test", u"velt-player"_s).fault.isEmpty());
}

} // namespace

} // namespace Velt
