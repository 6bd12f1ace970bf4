// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace Velt {

// Files by their path in a resource tree, the names split by "/":
// "bank.json", "figures/a.png".
using ResourceFiles = QMap<QString, QByteArray>;

// The files as a resource tree in the binary form rcc writes (version 3),
// each file uncompressed, so that a program that registers the tree with
// QResource::registerResource reads every file where it lies. The editor
// writes it itself: a teacher's machine has no rcc. Nullopt when the paths
// make no tree: an empty name, "." or "..", a name of more than 65535
// characters, or a path that is a file and a folder at once.
std::optional<QByteArray> resourceTree(const ResourceFiles &files);

// A resource tree registered under a root of its own, as the player
// registers its carried test at ":/bank", so that its files are read where
// they lie, without touching the disk. The tree's bytes stay alive, and
// registered, as long as this object.
class MountedTree
{
public:
    // Nullptr when Qt does not take the tree.
    static std::unique_ptr<MountedTree> mount(QByteArray tree);
    ~MountedTree();
    MountedTree(const MountedTree &) = delete;
    MountedTree &operator=(const MountedTree &) = delete;

    // The folder the files are read from: ":/velt-mounted-N".
    QString folder() const { return u':' + m_root; }
    const QByteArray &tree() const { return m_tree; }

private:
    MountedTree(QByteArray tree, QString root);

    QByteArray m_tree;
    QString m_root;
};

} // namespace Velt
