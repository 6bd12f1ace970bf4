// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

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

} // namespace Velt
