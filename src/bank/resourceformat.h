// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The binary form of a resource tree that rcc writes (version 3) and
// QResource::registerResource reads (qresource.cpp, rcc.cpp): a header, then
// the files' data, each a 4-byte length and the bytes; then the names, each a
// 2-byte length, the name's qt_hash and its UTF-16; then the tree, an entry
// of kEntrySize bytes per node, the root first. Every number is big-endian.
// The editor writes such trees (resourcetree.h) and the player checks one
// before Qt reads it (resourcetreecheck.h).
namespace Velt::ResourceFormat {

inline constexpr char kMagic[] = "qres";
inline constexpr quint32 kVersion = 3;
// The magic, the version, where the tree, the data and the names start, and
// the flags of the whole tree.
inline constexpr quint32 kHeaderSize = 24;
// The name's offset, the flags, then for a folder the number of its children
// and where they start, for a file its territory, language and the offset
// of its data; then the time of change.
inline constexpr quint32 kEntrySize = 22;
inline constexpr quint32 kNameHeadSize = 6;
inline constexpr quint32 kDataHeadSize = 4;

inline constexpr quint16 kCompressedFlag = 0x01;
inline constexpr quint16 kFolderFlag = 0x02;
inline constexpr quint16 kZstdFlag = 0x04;

// Where each field of an entry lies in it.
inline constexpr quint32 kEntryFlags = 4;
inline constexpr quint32 kEntryChildCount = 6;
inline constexpr quint32 kEntryFirstChild = 10;
inline constexpr quint32 kEntryTerritory = 6;
inline constexpr quint32 kEntryLanguage = 8;
inline constexpr quint32 kEntryDataOffset = 10;

} // namespace Velt::ResourceFormat
