// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace Velt {

// Whether Qt may be given `tree` (QResource::registerResource), which trusts
// every length and offset in it and reads wherever they point, whenever a
// file of it is looked up, listed or read. Empty when the tree is in the form
// the editor writes (ResourceFormat): every offset and length within the
// tree, every node reached once from the root, names that their hashes and
// their order match, files neither compressed nor of a language. Otherwise
// what is wrong, in Bulgarian, to follow "the list of the files is damaged:".
// The times of change and the root's name, which nothing reads, are not
// looked at.
QString resourceTreeFault(QByteArrayView tree);

} // namespace Velt
