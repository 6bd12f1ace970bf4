// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/carriedsection.h"

#include "bank/packing.h"
#include "bank/resourcetreecheck.h"

#include <QCryptographicHash>
#include <QResource>
#include <QtEndian>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using namespace CarriedSection;

// The checksum is worked out at every start, over up to 8 MiB. Qt's SHA-256
// is portable C, some 150 MB/s; its BLAKE2b comes from libb2 and is three to
// four times as fast, a few milliseconds for the shipped test. Either proves
// the bytes unchanged, which is all an unkeyed checksum can.
QByteArray digestOf(QByteArrayView sizes, QByteArrayView packed)
{
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    hash.addData(sizes);
    hash.addData(packed);
    return hash.result();
}

void appendSize(QByteArray &out, qint64 size)
{
    char bytes[kLengthSize];
    qToLittleEndian<quint64>(static_cast<quint64>(size), bytes);
    out.append(bytes, kLengthSize);
}

quint64 sizeAt(QByteArrayView section, qsizetype at)
{
    return qFromLittleEndian<quint64>(section.data() + at);
}

// Said after every fault of a section that was changed after the export: the
// pupil cannot mend it, the teacher can export the test again.
QString damaged(const QString &what)
{
    return u"Тестът в тази програма е повреден: %1. Програмата е променена, след като учителят я е "
           "направил; помолете го за нова."_s.arg(what);
}

// Said of a file that ends too soon: most often a copy that did not finish,
// which copying again mends.
QString incomplete(const QString &what)
{
    return u"Файлът на тази програма е непълен: %1. Вероятно е копиран непълно, например на пълна флашка; "
           "копирайте го отново или помолете учителя за нов."_s.arg(what);
}

// The faults of the header, before anything it points to is read.
QString headerFault(QByteArrayView section, qint64 fileSize)
{
    if (section.size() < kSize)
        return incomplete(u"има %1 байта и свършва, преди да свърши мястото за теста в него"_s.arg(fileSize));
    if (!section.startsWith(QByteArrayView(kMarker.data(), kMarkerSize)))
        return damaged(u"началото на мястото за теста е променено"_s);
    const QByteArrayView header = section.sliced(kMarkerSize, kHeaderSize - kMarkerSize);
    if (std::all_of(header.begin(), header.end(), [](char byte) { return byte == 0; }))
        return u"Тази програма още не носи тест: тя е основата, от която учителят прави програма с "
               "тест в редактора на ВЕЛТ (velt-editor --export ПАПКА ПРОГРАМА)."_s;
    if (const quint64 packed = sizeAt(section, kPackedSizeAt); packed > quint64(kCapacity))
        return damaged(u"записаната дължина на теста, %1 байта, е по-голяма от мястото за него, %2 "
                       "байта"_s.arg(packed)
                           .arg(kCapacity));
    if (const quint64 tree = sizeAt(section, kTreeSizeAt); tree > quint64(kMaxTreeSize))
        return damaged(u"записаният размер на разгънатия тест, %1 байта, е по-голям от най-много %2 "
                       "байта"_s.arg(tree)
                           .arg(kMaxTreeSize));
    return QString();
}

} // namespace

namespace CarriedSection {

QByteArray filledBody(const QByteArray &tree, qint64 programSize)
{
    Q_ASSERT(tree.size() <= kMaxTreeSize);
    const QByteArray packed = Packing::pack(tree);
    Q_ASSERT(packed.size() <= kCapacity);
    QByteArray sizes;
    appendSize(sizes, programSize);
    appendSize(sizes, tree.size());
    appendSize(sizes, packed.size());
    return sizes + digestOf(sizes, packed) + packed;
}

} // namespace CarriedSection

CarriedTest readCarriedSection(QByteArrayView section, qint64 fileSize)
{
    CarriedTest test;
    if (test.fault = headerFault(section, fileSize); !test.fault.isEmpty())
        return test;
    const QByteArrayView packed
        = section.sliced(kHeaderSize, static_cast<qsizetype>(sizeAt(section, kPackedSizeAt)));
    const QByteArrayView sizes = section.sliced(kProgramSizeAt, kDigestAt - kProgramSizeAt);
    if (QByteArrayView(digestOf(sizes, packed)) != section.sliced(kDigestAt, kDigestSize)) {
        test.fault = damaged(u"съдържанието му не съвпада с контролната сума, записана с него"_s);
        return test;
    }
    // Vouched for by the checksum: a file of another size was cut or added to.
    const auto programSize = static_cast<qint64>(sizeAt(section, kProgramSizeAt));
    if (fileSize < programSize) {
        test.fault
            = incomplete(u"има %1 байта, а учителят го е направил с %2"_s.arg(fileSize).arg(programSize));
        return test;
    }
    if (fileSize > programSize) {
        test.fault = damaged(
            u"файлът ѝ има %1 байта, а учителят я е направил с %2"_s.arg(fileSize).arg(programSize));
        return test;
    }
    std::optional<QByteArray> tree
        = Packing::unpack(packed, static_cast<qsizetype>(sizeAt(section, kTreeSizeAt)));
    if (!tree) {
        test.fault = damaged(u"сбитото му съдържание не се разгъва точно до записания си размер"_s);
        return test;
    }
    if (const QString fault = resourceTreeFault(*tree); !fault.isEmpty()) {
        test.fault = damaged(u"списъкът на файловете в него е повреден: %1"_s.arg(fault));
        return test;
    }
    test.tree = std::move(*tree);
    return test;
}

MountedCarriedTest::MountedCarriedTest(QByteArrayView section, qint64 fileSize, const QString &folder)
    : m_folder(folder)
{
    CarriedTest test = readCarriedSection(section, fileSize);
    if (!test.fault.isEmpty()) {
        m_fault = test.fault;
        return;
    }
    m_tree = std::move(test.tree);
    // The checksum vouches for what the editor wrote and the tree is checked,
    // so a tree Qt does not take is the editor's fault, not a change to the
    // file.
    if (!QResource::registerResource(reinterpret_cast<const uchar *>(m_tree.constData()), m_folder)) {
        m_tree.clear();
        m_fault = u"Тестът в тази програма не може да се прочете: записан е във вид, който тази версия на "
                  "програмата не познава."_s;
    }
}

MountedCarriedTest::~MountedCarriedTest()
{
    if (m_fault.isEmpty())
        QResource::unregisterResource(reinterpret_cast<const uchar *>(m_tree.constData()), m_folder);
}

} // namespace Velt
