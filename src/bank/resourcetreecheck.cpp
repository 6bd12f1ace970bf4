// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/resourcetreecheck.h"

#include "bank/resourceformat.h"

#include <QHashFunctions>
#include <QLocale>
#include <QtEndian>

#include <limits>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;

// Inside the format's namespace, its names need no using-directive, which a
// unity build would carry into the files compiled after this one.
namespace ResourceFormat {

namespace {

class TreeCheck
{
public:
    explicit TreeCheck(QByteArrayView tree)
        : m_tree(tree)
    {
    }
    QString fault();

private:
    // Each caller has made sure that the number lies within the tree.
    quint32 number32(qint64 at) const { return qFromBigEndian<quint32>(m_tree.data() + at); }
    quint16 number16(qint64 at) const { return qFromBigEndian<quint16>(m_tree.data() + at); }
    qint64 entry(quint32 node) const { return m_treeStart + qint64(node) * kEntrySize; }

    QString headerFault();
    QString nodeFault(quint32 node);
    QString folderFault(quint32 node);
    QString fileFault(quint32 node);
    // The name of a node that is not the root, and its hash in `hash`.
    QString nameFault(quint32 node, quint32 &hash) const;

    QByteArrayView m_tree;
    qint64 m_dataStart = 0;
    qint64 m_namesStart = 0;
    qint64 m_treeStart = 0;
    quint32 m_nodes = 0;
    std::vector<bool> m_reached;
    std::vector<quint32> m_queue;
};

QString TreeCheck::headerFault()
{
    if (m_tree.size() < kHeaderSize)
        return u"по-къс е от заглавката си (%1 байта)"_s.arg(m_tree.size());
    // Qt reads the offsets as signed 32-bit numbers.
    if (m_tree.size() > std::numeric_limits<qint32>::max())
        return u"по-дълъг е от 2 GiB"_s;
    if (!m_tree.startsWith(QByteArrayView(kMagic, sizeof kMagic - 1)))
        return u"не започва с „qres“"_s;
    if (const quint32 version = number32(4); version != kVersion)
        return u"версията му е %1, а програмата чете само версия %2"_s.arg(version).arg(kVersion);
    if (const quint32 flags = number32(20); flags != 0)
        return u"флаговете му са %1, а трябва да са 0"_s.arg(flags);
    m_treeStart = number32(8);
    m_dataStart = number32(12);
    m_namesStart = number32(16);
    if (m_dataStart != kHeaderSize || m_namesStart < m_dataStart || m_treeStart < m_namesStart
        || m_treeStart > m_tree.size())
        return u"частите му не стоят една след друга: данни от байт %1, имена от %2, възли от %3, край на %4"_s
            .arg(m_dataStart)
            .arg(m_namesStart)
            .arg(m_treeStart)
            .arg(m_tree.size());
    const qint64 entries = m_tree.size() - m_treeStart;
    if (entries == 0 || entries % kEntrySize != 0)
        return u"възлите му заемат %1 байта, а не цял брой възли от по %2 байта"_s.arg(entries).arg(
            kEntrySize);
    m_nodes = static_cast<quint32>(entries / kEntrySize);
    return QString();
}

QString TreeCheck::nameFault(quint32 node, quint32 &hash) const
{
    const qint64 at = m_namesStart + number32(entry(node));
    if (at + kNameHeadSize > m_treeStart)
        return u"името на възел %1 е извън имената"_s.arg(node);
    const quint16 length = number16(at);
    if (length == 0)
        return u"името на възел %1 е празно"_s.arg(node);
    if (at + kNameHeadSize + 2 * qint64(length) > m_treeStart)
        return u"името на възел %1 излиза извън имената"_s.arg(node);
    QString name(length, Qt::Uninitialized);
    for (quint16 i = 0; i < length; ++i)
        name[i] = QChar(number16(at + kNameHeadSize + 2 * qint64(i)));
    hash = number32(at + 2);
    if (hash != qt_hash(name))
        return u"името на възел %1 не съвпада с контролното си число"_s.arg(node);
    return QString();
}

QString TreeCheck::folderFault(quint32 node)
{
    const qint64 at = entry(node);
    const quint32 count = number32(at + kEntryChildCount);
    const quint32 first = number32(at + kEntryFirstChild);
    if (first == 0 || qint64(first) + count > m_nodes)
        return u"децата на възел %1 (%2 от №%3) са извън възлите, които са %4"_s.arg(node)
            .arg(count)
            .arg(first)
            .arg(m_nodes);
    quint32 previousHash = 0;
    for (quint32 child = first; child < first + count; ++child) {
        if (m_reached[child])
            return u"възел %1 е дете на повече от една папка"_s.arg(child);
        m_reached[child] = true;
        m_queue.push_back(child);
        quint32 hash = 0;
        if (QString fault = nameFault(child, hash); !fault.isEmpty())
            return fault;
        // QResource looks a name up by halving the children by their hashes.
        if (child > first && hash < previousHash)
            return u"децата на възел %1 не са подредени по контролните числа на имената си"_s.arg(node);
        previousHash = hash;
    }
    return QString();
}

QString TreeCheck::fileFault(quint32 node)
{
    const qint64 at = entry(node);
    // A file is looked up for the language of the machine, and found only
    // when it is for any: the editor writes no other.
    if (number16(at + kEntryTerritory) != QLocale::AnyTerritory
        || number16(at + kEntryLanguage) != QLocale::C)
        return u"възел %1 е за определен език"_s.arg(node);
    const qint64 data = m_dataStart + number32(at + kEntryDataOffset);
    if (data + kDataHeadSize > m_namesStart || data + kDataHeadSize + number32(data) > m_namesStart)
        return u"данните на възел %1 са извън данните"_s.arg(node);
    return QString();
}

QString TreeCheck::nodeFault(quint32 node)
{
    const quint16 flags = number16(entry(node) + kEntryFlags);
    if (flags == kFolderFlag)
        return folderFault(node);
    // A compressed file would be unpacked by Qt to whatever size it claims.
    if (flags != 0 || node == 0)
        return u"възел %1 има флагове %2, а трябва да е %3"_s.arg(node).arg(flags).arg(
            node == 0 ? u"папка"_s : u"папка или несбит файл"_s);
    return fileFault(node);
}

QString TreeCheck::fault()
{
    if (QString fault = headerFault(); !fault.isEmpty())
        return fault;
    m_reached.assign(m_nodes, false);
    m_reached[0] = true;
    m_queue = { 0 };
    // Each node is queued once at most, so the walk ends, however the
    // children point.
    for (std::size_t k = 0; k < m_queue.size(); ++k) {
        if (QString fault = nodeFault(m_queue[k]); !fault.isEmpty())
            return fault;
    }
    if (m_queue.size() != m_nodes)
        return u"%1 от възлите му, които са %2, не са в никоя папка"_s.arg(m_nodes - m_queue.size())
            .arg(m_nodes);
    return QString();
}

} // namespace

} // namespace ResourceFormat

QString resourceTreeFault(QByteArrayView tree)
{
    return ResourceFormat::TreeCheck(tree).fault();
}

} // namespace Velt
