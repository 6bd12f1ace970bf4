// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/carriedsection.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using namespace CarriedSection;

// A section as the editor leaves it in a player's file.
QByteArray filledSection(const QByteArray &payload)
{
    // Lays out kSize bytes the way the reader expects them: the marker first, then what filledBody
    // builds from the payload, with the remainder left zero.
    QByteArray section(kSize, '\0');
    section.replace(0, kMarkerSize, QByteArray(kMarker.data(), kMarkerSize));
    const QByteArray body = filledBody(payload);
    section.replace(kMarkerSize, body.size(), body);
    return section;
}

const QByteArray kPayload = QByteArrayLiteral("qres, or anything else the editor carries");

// One case: the payload to fill in, a change made to the filled bytes, and a fragment of the
// expected fault.
struct SectionCase
{
    const char *name;
    QByteArray payload;
    std::function<void(QByteArray &)> change;
    // Part of the fault; none for a section that carries its payload.
    const char *fault;
};

class Section : public ::testing::TestWithParam<SectionCase>
{
};

TEST_P(Section, CarriesItsPayloadOrSaysWhyNot)
{
    // The reader is given a pointer into the raw bytes, so the section must stay alive while the
    // result is checked.
    QByteArray section = filledSection(GetParam().payload);
    GetParam().change(section);
    const auto *bytes = reinterpret_cast<const uchar *>(section.constData());
    const CarriedTest test = readCarriedSection(bytes);
    if (!GetParam().fault) {
        EXPECT_TRUE(test.fault.isEmpty()) << test.fault.toStdString();
        // On success the payload points into the given bytes at kHeaderSize rather than at a copy,
        // and size is the payload's length.
        EXPECT_EQ(test.payload, bytes + kHeaderSize);
        EXPECT_EQ(test.size, GetParam().payload.size());
        return;
    }
    // On any fault no payload is handed out, and the fault only has to contain the case's
    // fragment.
    EXPECT_EQ(test.payload, nullptr);
    EXPECT_TRUE(test.fault.contains(QString::fromUtf8(GetParam().fault))) << test.fault.toStdString();
}

void flip(QByteArray &section, qsizetype at)
{
    // Toggles the lowest bit of one byte, the smallest change that must still be caught.
    section[at] = static_cast<char>(section.at(at) ^ 0x01);
}

void setLength(QByteArray &section, quint64 length)
{
    // The length field sits right after the marker as a little-endian 64-bit number.
    qToLittleEndian<quint64>(length, section.data() + kMarkerSize);
}

const char *const kDamaged = "Тестът в тази програма е повреден";

// FilledToItsEnd fills kCapacity bytes, so the payload reaches the section's last byte; by
// LengthBeyondTheSection's message kCapacity is 8388536 and one more is 8388537, and a length with
// all bits set must give that same too-large fault.
INSTANTIATE_TEST_SUITE_P(Sections, Section,
    ::testing::Values(SectionCase { "Filled", kPayload, [](QByteArray &) {}, nullptr },
        SectionCase { "FilledWithNothing", QByteArray(), [](QByteArray &) {}, nullptr },
        SectionCase { "FilledToItsEnd", QByteArray(kCapacity, 'x'), [](QByteArray &) {}, nullptr },
        SectionCase { "AsBuilt", QByteArray(),
            [](QByteArray &s) {
                // Everything after the marker is zeroed, as in a section never filled, which must
                // give its own fault rather than the damage one.
                s.replace(kMarkerSize, kSize - kMarkerSize, QByteArray(kSize - kMarkerSize, '\0'));
            },
            "Тази програма още не носи тест" },
        SectionCase { "AnotherMarker", kPayload, [](QByteArray &s) { flip(s, 5); },
            "началото на мястото за теста е променено" },
        SectionCase { "LengthBeyondTheSection", kPayload, [](QByteArray &s) { setLength(s, kCapacity + 1); },
            "записаната дължина на теста, 8388537 байта, е по-голяма от мястото за него, 8388536 байта" },
        SectionCase { "LengthOfAllBits", kPayload, [](QByteArray &s) { setLength(s, ~quint64(0)); },
            "е по-голяма от мястото за него" },
        SectionCase { "LengthOneShort", kPayload, [](QByteArray &s) { setLength(s, kPayload.size() - 1); },
            "не съвпада с контролната сума" },
        SectionCase { "AByteOfThePayloadChanged", kPayload, [](QByteArray &s) { flip(s, kHeaderSize + 7); },
            "не съвпада с контролната сума" },
        SectionCase { "TheLastByteOfAFullPayloadChanged", QByteArray(kCapacity, 'x'),
            [](QByteArray &s) { flip(s, kSize - 1); }, "не съвпада с контролната сума" },
        SectionCase { "AByteOfTheChecksumChanged", kPayload,
            [](QByteArray &s) { flip(s, kMarkerSize + kLengthSize + 31); }, "не съвпада с контролната сума" },
        SectionCase { "EmptyButForItsChecksum", QByteArray(),
            [](QByteArray &s) {
                // With an empty payload the digest is overwritten with 0x01 bytes, so even a
                // zero-length payload is checked against it.
                s.replace(kMarkerSize + kLengthSize, kDigestSize, QByteArray(kDigestSize, '\1'));
            },
            "не съвпада с контролната сума" }),
    [](const auto &info) { return std::string(info.param.name); });

// Each fault of a changed file says so and tells the pupil what to do.
TEST(Section, DamageSendsThePupilToTheTeacher)
{
    // Flipping the first payload byte stands for any damage; the fault must begin with kDamaged
    // and end with the advice to the pupil.
    QByteArray section = filledSection(kPayload);
    flip(section, kHeaderSize);
    const QString fault = readCarriedSection(reinterpret_cast<const uchar *>(section.constData())).fault;
    EXPECT_TRUE(fault.startsWith(QString::fromUtf8(kDamaged))) << fault.toStdString();
    EXPECT_TRUE(fault.endsWith(u"помолете го за нова."_s)) << fault.toStdString();
}

} // namespace

} // namespace Velt
