// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/resourcetree.h"

#include "bank/resourceformat.h"

#include <QHashFunctions>
#include <QLocale>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The form QResource reads (ResourceFormat). A folder's children stand
// together, sorted by the hashes of their names, which QResource searches by
// halving; names of one hash stand side by side, where it compares them
// whole.
constexpr qsizetype kMaxNameLength = std::numeric_limits<quint16>::max();

struct Node
{
    QString name;
    // The file's bytes; null for a folder.
    const QByteArray *data = nullptr;
    std::vector<std::size_t> children;
    quint32 nameOffset = 0;
    quint32 dataOffset = 0;
    // Where the children start in the tree.
    quint32 firstChild = 0;
};

template<typename Number> void appendNumber(QByteArray &out, Number value)
{
    char bytes[sizeof(Number)];
    qToBigEndian<Number>(value, bytes);
    out.append(bytes, sizeof(Number));
}

bool isName(QStringView name)
{
    return !name.isEmpty() && name != u"." && name != u".." && name.size() <= kMaxNameLength;
}

class TreeWriter
{
public:
    bool add(const QString &path, const QByteArray &data);
    std::optional<QByteArray> write();

private:
    // The child of `folder` named so, or none.
    std::optional<std::size_t> child(std::size_t folder, QStringView name) const;
    std::size_t addNode(std::size_t folder, const QString &name, const QByteArray *data);
    // The nodes as the tree lists them: each folder's children together, in
    // the order QResource searches them.
    std::vector<std::size_t> treeOrder();

    std::vector<Node> m_nodes { Node {} };
};

std::optional<std::size_t> TreeWriter::child(std::size_t folder, QStringView name) const
{
    for (const std::size_t index : m_nodes[folder].children) {
        if (m_nodes[index].name == name)
            return index;
    }
    return std::nullopt;
}

std::size_t TreeWriter::addNode(std::size_t folder, const QString &name, const QByteArray *data)
{
    m_nodes.push_back({ name, data, {}, 0, 0, 0 });
    m_nodes[folder].children.push_back(m_nodes.size() - 1);
    return m_nodes.size() - 1;
}

bool TreeWriter::add(const QString &path, const QByteArray &data)
{
    const QStringList names = path.split(u'/');
    std::size_t folder = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        if (!isName(name))
            return false;
        const std::optional<std::size_t> existing = child(folder, name);
        if (i == names.size() - 1) {
            if (existing)
                return false;
            addNode(folder, name, &data);
        } else if (!existing) {
            folder = addNode(folder, name, nullptr);
        } else if (m_nodes[*existing].data) {
            return false;
        } else {
            folder = *existing;
        }
    }
    return true;
}

std::vector<std::size_t> TreeWriter::treeOrder()
{
    std::vector<std::size_t> order { 0 };
    for (std::size_t k = 0; k < order.size(); ++k) {
        Node &folder = m_nodes[order[k]];
        std::stable_sort(
            folder.children.begin(), folder.children.end(), [this](std::size_t a, std::size_t b) {
                return qt_hash(m_nodes[a].name) < qt_hash(m_nodes[b].name);
            });
        folder.firstChild = static_cast<quint32>(order.size());
        order.insert(order.end(), folder.children.begin(), folder.children.end());
    }
    return order;
}

std::optional<QByteArray> TreeWriter::write()
{
    const std::vector<std::size_t> order = treeOrder();

    QByteArray data;
    QByteArray names;
    for (const std::size_t index : order) {
        Node &node = m_nodes[index];
        if (index == 0)
            continue;
        node.nameOffset = static_cast<quint32>(names.size());
        appendNumber<quint16>(names, static_cast<quint16>(node.name.size()));
        appendNumber<quint32>(names, qt_hash(node.name));
        for (const QChar c : std::as_const(node.name))
            appendNumber<quint16>(names, c.unicode());
        if (node.data) {
            node.dataOffset = static_cast<quint32>(data.size());
            appendNumber<quint32>(data, static_cast<quint32>(node.data->size()));
            data += *node.data;
        }
    }

    QByteArray tree;
    for (const std::size_t index : order) {
        const Node &node = m_nodes[index];
        appendNumber<quint32>(tree, node.nameOffset);
        if (node.data) {
            appendNumber<quint16>(tree, 0);
            appendNumber<quint16>(tree, static_cast<quint16>(QLocale::AnyTerritory));
            appendNumber<quint16>(tree, static_cast<quint16>(QLocale::C));
            appendNumber<quint32>(tree, node.dataOffset);
        } else {
            appendNumber<quint16>(tree, ResourceFormat::kFolderFlag);
            appendNumber<quint32>(tree, static_cast<quint32>(node.children.size()));
            appendNumber<quint32>(tree, node.firstChild);
        }
        // No time of change: the same test gives the same bytes.
        appendNumber<quint64>(tree, 0);
    }

    // QResource reads the offsets as signed 32-bit numbers.
    using ResourceFormat::kHeaderSize;
    const qint64 size = qint64(kHeaderSize) + data.size() + names.size() + tree.size();
    if (size > std::numeric_limits<qint32>::max())
        return std::nullopt;
    QByteArray out(ResourceFormat::kMagic, sizeof ResourceFormat::kMagic - 1);
    appendNumber<quint32>(out, ResourceFormat::kVersion);
    appendNumber<quint32>(out, static_cast<quint32>(kHeaderSize + data.size() + names.size()));
    appendNumber<quint32>(out, kHeaderSize);
    appendNumber<quint32>(out, static_cast<quint32>(kHeaderSize + data.size()));
    // Nothing is compressed, so the tree needs no decompressor.
    appendNumber<quint32>(out, 0);
    out += data;
    out += names;
    out += tree;
    return out;
}

} // namespace

std::optional<QByteArray> resourceTree(const ResourceFiles &files)
{
    TreeWriter writer;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (!writer.add(file.key(), file.value()))
            return std::nullopt;
    }
    return writer.write();
}

std::unique_ptr<MountedTree> MountedTree::mount(QByteArray tree)
{
    // Each tree has a root of its own: a tree still registered under a root
    // would hide a newer one registered there.
    static std::atomic<int> mounted = 0;
    std::unique_ptr<MountedTree> result(
        new MountedTree(std::move(tree), u"/velt-mounted-%1"_s.arg(++mounted)));
    if (!QResource::registerResource(
            reinterpret_cast<const uchar *>(result->m_tree.constData()), result->m_root))
        return nullptr;
    return result;
}

MountedTree::MountedTree(QByteArray tree, QString root)
    : m_tree(std::move(tree))
    , m_root(std::move(root))
{
}

MountedTree::~MountedTree()
{
    QResource::unregisterResource(reinterpret_cast<const uchar *>(m_tree.constData()), m_root);
}

} // namespace Velt
