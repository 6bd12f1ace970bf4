// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/carriedsection.h"

#include "bank/packing.h"
#include "support/filecontent.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using namespace CarriedSection;

// A resource tree as rcc writes it: three files, one in a folder.
QByteArray carriedTree()
{
    return fileContent(QStringLiteral(VELT_CARRIED_TREE));
}

// A section as the editor leaves it in a program's file of `programSize`
// bytes.
QByteArray filledSection(const QByteArray &tree, qint64 programSize)
{
    QByteArray section(kSize, '\0');
    section.replace(0, kMarkerSize, QByteArray(kMarker.data(), kMarkerSize));
    const QByteArray body = filledBody(tree, programSize);
    section.replace(kMarkerSize, body.size(), body);
    return section;
}

void flip(QByteArray &section, qsizetype at)
{
    section[at] = static_cast<char>(section.at(at) ^ 0x01);
}

void setSize(QByteArray &section, qsizetype at, quint64 size)
{
    qToLittleEndian<quint64>(size, section.data() + at);
}

// The checksum made to fit the header and the packed test again, as one who
// changed them on purpose would: only the player's own checks are left.
void reseal(QByteArray &section)
{
    const auto packed = qFromLittleEndian<quint64>(section.constData() + kPackedSizeAt);
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    hash.addData(QByteArrayView(section).sliced(kProgramSizeAt, kDigestAt - kProgramSizeAt));
    hash.addData(QByteArrayView(section).sliced(kHeaderSize, static_cast<qsizetype>(packed)));
    section.replace(kDigestAt, kDigestSize, hash.result());
}

// The section carrying `packed` as a tree of `treeSize` bytes, sealed.
void carryPacked(QByteArray &section, const QByteArray &packed, qint64 treeSize)
{
    section.replace(kHeaderSize, kCapacity, QByteArray(packed).leftJustified(kCapacity, '\0'));
    setSize(section, kTreeSizeAt, static_cast<quint64>(treeSize));
    setSize(section, kPackedSizeAt, static_cast<quint64>(packed.size()));
    reseal(section);
}

struct SectionCase
{
    const char *name;
    std::function<void(QByteArray &)> change;
    // Part of the fault; none for a section that carries its tree.
    const char *fault;
    // The size of the program's file the section says, where the file is
    // the section alone.
    qint64 programSize = kSize;
};

class Section : public ::testing::TestWithParam<SectionCase>
{
};

TEST_P(Section, CarriesItsTreeOrSaysWhyNot)
{
    const QByteArray tree = carriedTree();
    ASSERT_FALSE(tree.isEmpty());
    QByteArray section = filledSection(tree, GetParam().programSize);
    GetParam().change(section);
    const CarriedTest test = readCarriedSection(section, section.size());
    if (!GetParam().fault) {
        EXPECT_TRUE(test.fault.isEmpty()) << test.fault.toStdString();
        EXPECT_EQ(test.tree, tree);
        return;
    }
    EXPECT_TRUE(test.tree.isEmpty());
    EXPECT_TRUE(test.fault.contains(QString::fromUtf8(GetParam().fault))) << test.fault.toStdString();
}

const char *const kChecksum = "съдържанието му не съвпада с контролната сума";
const char *const kUnpacked = "сбитото му съдържание не се разгъва точно до записания си размер";

INSTANTIATE_TEST_SUITE_P(Sections, Section,
    ::testing::Values(SectionCase { "Filled", [](QByteArray &) {}, nullptr },
        SectionCase { "AsBuilt",
            [](QByteArray &s) {
                s.replace(kMarkerSize, kSize - kMarkerSize, QByteArray(kSize - kMarkerSize, '\0'));
            },
            "Тази програма още не носи тест" },

        SectionCase { "CutToNothing", [](QByteArray &s) { s.clear(); },
            "Файлът на тази програма е непълен: има 0 байта и свършва, преди да свърши мястото за теста" },
        SectionCase { "CutInTheMarker", [](QByteArray &s) { s.truncate(10); }, "има 10 байта и свършва" },
        SectionCase {
            "CutInTheHeader", [](QByteArray &s) { s.truncate(kHeaderSize - 1); }, "има 87 байта и свършва" },
        SectionCase { "CutInThePackedTest", [](QByteArray &s) { s.truncate(kHeaderSize + 5); },
            "има 93 байта и свършва" },
        SectionCase { "CutOneByteShort", [](QByteArray &s) { s.chop(1); }, "има 8388607 байта и свършва" },
        // The section is whole, the file around it is not.
        SectionCase { "FileShorterThanMade", [](QByteArray &) {},
            "Файлът на тази програма е непълен: има 8388608 байта, а учителят го е направил с 8388609",
            kSize + 1 },
        SectionCase { "FileLongerThanMade", [](QByteArray &) {},
            "файлът ѝ има 8388608 байта, а учителят я е направил с 8388607", kSize - 1 },

        SectionCase {
            "MarkerChanged", [](QByteArray &s) { flip(s, 5); }, "началото на мястото за теста е променено" },
        SectionCase { "ProgramSizeChanged", [](QByteArray &s) { flip(s, kProgramSizeAt); }, kChecksum },
        SectionCase { "TreeSizeChanged", [](QByteArray &s) { flip(s, kTreeSizeAt); }, kChecksum },
        SectionCase { "PackedSizeChanged", [](QByteArray &s) { flip(s, kPackedSizeAt); }, kChecksum },
        SectionCase {
            "ChecksumChanged", [](QByteArray &s) { flip(s, kDigestAt + kDigestSize - 1); }, kChecksum },
        SectionCase { "PackedTestChanged", [](QByteArray &s) { flip(s, kHeaderSize + 7); }, kChecksum },
        SectionCase { "EmptyButForItsChecksum",
            [](QByteArray &s) {
                s.replace(kMarkerSize, kSize - kMarkerSize, QByteArray(kSize - kMarkerSize, '\0'));
                s.replace(kDigestAt, kDigestSize, QByteArray(kDigestSize, '\1'));
            },
            kChecksum },
        SectionCase { "PackedSizeBeyondTheSection",
            [](QByteArray &s) { setSize(s, kPackedSizeAt, kCapacity + 1); },
            "записаната дължина на теста, 8388521 байта, е по-голяма от мястото за него, 8388520 байта" },
        SectionCase { "PackedSizeOfAllBits", [](QByteArray &s) { setSize(s, kPackedSizeAt, ~quint64(0)); },
            "е по-голяма от мястото за него" },
        SectionCase { "TreeSizeBeyondTheLargestTest",
            [](QByteArray &s) { setSize(s, kTreeSizeAt, kMaxTreeSize + 1); },
            "записаният размер на разгънатия тест, 8380330 байта, е по-голям от най-много 8380329 байта" },

        // Changed on purpose, the checksum made to fit.
        SectionCase { "TreeSizeOneShort",
            [](QByteArray &s) {
                setSize(s, kTreeSizeAt, carriedTree().size() - 1);
                reseal(s);
            },
            kUnpacked },
        SectionCase { "TreeSizeOneMore",
            [](QByteArray &s) {
                setSize(s, kTreeSizeAt, carriedTree().size() + 1);
                reseal(s);
            },
            kUnpacked },
        SectionCase { "PackedIsNoStream",
            [](QByteArray &s) { carryPacked(s, "no zlib stream", carriedTree().size()); }, kUnpacked },
        // 32 MiB of zeros in 32 kB, said to be the largest tree a test has.
        SectionCase { "PackedBomb",
            [](QByteArray &s) {
                carryPacked(s, Packing::pack(QByteArray(32 * 1024 * 1024, '\0')), kMaxTreeSize);
            },
            kUnpacked },
        SectionCase { "TreeWithDataPastItsEnd",
            [](QByteArray &s) {
                QByteArray tree = carriedTree();
                qToBigEndian<quint32>(0xfffffff0, tree.data() + 24);
                carryPacked(s, Packing::pack(tree), tree.size());
            },
            "списъкът на файловете в него е повреден: данните на възел" }),
    [](const auto &info) { return std::string(info.param.name); });

// Each fault of a changed file says so and tells the pupil what to do; a
// file cut short is most often a copy that did not finish.
TEST(Section, TellsThePupilWhatToDo)
{
    QByteArray section = filledSection(carriedTree(), kSize);
    flip(section, kHeaderSize);
    const QString damaged = readCarriedSection(section, section.size()).fault;
    EXPECT_TRUE(damaged.startsWith(u"Тестът в тази програма е повреден: "_s)) << damaged.toStdString();
    EXPECT_TRUE(damaged.endsWith(u"помолете го за нова."_s)) << damaged.toStdString();

    section.chop(1);
    const QString cut = readCarriedSection(section, section.size()).fault;
    EXPECT_TRUE(cut.endsWith(u"копирайте го отново или помолете учителя за нов."_s)) << cut.toStdString();
}

// The test is packed: no text of it can be read in the program's file.
TEST(Section, HidesTheTextItCarries)
{
    const QByteArray section = filledSection(carriedTree(), kSize);
    ASSERT_TRUE(carriedTree().contains("questions"));
    EXPECT_FALSE(section.contains("questions"));
}

} // namespace

} // namespace Velt
