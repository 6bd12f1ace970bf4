// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/carriedsection.h"

#include <QCryptographicHash>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The checksum is worked out at every start, over up to 8 MiB. Qt's SHA-256
// is portable C, some 150 MB/s; its BLAKE2b comes from libb2 and is three to
// four times as fast, a few milliseconds for the shipped test. Either proves
// the bytes unchanged, which is all an unkeyed checksum can.
QByteArray digestOf(QByteArrayView payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Blake2b_256);
}

} // namespace

namespace CarriedSection {

QByteArray filledBody(const QByteArray &payload)
{
    Q_ASSERT(payload.size() <= kCapacity);
    char length[kLengthSize];
    qToLittleEndian<quint64>(static_cast<quint64>(payload.size()), length);
    return QByteArray(length, kLengthSize) + digestOf(payload) + payload;
}

} // namespace CarriedSection

namespace {

using namespace CarriedSection;

// Said after every fault of a section that was changed after the export: the
// pupil cannot mend it, the teacher can export the test again.
QString damaged(const QString &what)
{
    return u"Тестът в тази програма е повреден: %1. Програмата е променена, след като учителят я е "
           "направил; помолете го за нова."_s.arg(what);
}

} // namespace

CarriedTest readCarriedSection(const uchar *section)
{
    CarriedTest test;
    const auto *bytes = reinterpret_cast<const char *>(section);
    if (std::memcmp(bytes, kMarker.data(), kMarkerSize) != 0) {
        test.fault = damaged(u"началото на мястото за теста е променено"_s);
        return test;
    }
    const quint64 length = qFromLittleEndian<quint64>(bytes + kMarkerSize);
    const QByteArrayView digest(bytes + kMarkerSize + kLengthSize, kDigestSize);
    if (length == 0 && std::all_of(digest.begin(), digest.end(), [](char byte) { return byte == 0; })) {
        test.fault = u"Тази програма още не носи тест: тя е основата, от която учителят прави програма с "
                     "тест в редактора на ВЕЛТ (velt-editor --export ПАПКА ПРОГРАМА)."_s;
        return test;
    }
    if (length > quint64(kCapacity)) {
        test.fault = damaged(u"записаната дължина на теста, %1 байта, е по-голяма от мястото за него, %2 "
                             "байта"_s.arg(length)
                                 .arg(kCapacity));
        return test;
    }
    const QByteArrayView payload(bytes + kHeaderSize, static_cast<qsizetype>(length));
    if (QByteArrayView(digestOf(payload)) != digest) {
        test.fault = damaged(u"съдържанието му не съвпада с контролната сума, записана с него"_s);
        return test;
    }
    test.payload = section + kHeaderSize;
    test.size = payload.size();
    return test;
}

QString mountCarriedTest(const uchar *section, const QString &folder)
{
    const CarriedTest test = readCarriedSection(section);
    if (!test.fault.isEmpty())
        return test.fault;
    // The checksum vouches for what the editor wrote, so a tree Qt does not
    // take is the editor's fault, not a change to the file.
    if (!QResource::registerResource(test.payload, folder))
        return u"Тестът в тази програма не може да се прочете: записан е във вид, който тази версия на "
               "програмата не познава."_s;
    return QString();
}

} // namespace Velt
