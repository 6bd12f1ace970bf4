// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/resourceformat.h"
#include "bank/resourcetreecheck.h"
#include "support/filecontent.h"

#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QResource>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using namespace ResourceFormat;

// bank.json, figure01.jpg and figures/figure02.jpg, as rcc writes them.
QByteArray rccTree()
{
    // Reads the tree rcc wrote, from the path built in as VELT_CARRIED_TREE.
    return fileContent(QStringLiteral(VELT_CARRIED_TREE));
}

// Reads a big-endian 32-bit number at a byte offset, with no bounds check. Callers pass offsets
// that lie inside the tree.
quint32 number32(const QByteArray &tree, qsizetype at)
{
    return qFromBigEndian<quint32>(tree.constData() + at);
}

void setNumber32(QByteArray &tree, qsizetype at, quint32 value)
{
    qToBigEndian<quint32>(value, tree.data() + at);
}

void setNumber16(QByteArray &tree, qsizetype at, quint16 value)
{
    qToBigEndian<quint16>(value, tree.data() + at);
}

// Flipping the lowest bit is enough to change a magic byte, an offset or a name hash by one.
void flip(QByteArray &tree, qsizetype at)
{
    tree[at] = static_cast<char>(tree.at(at) ^ 0x01);
}

// Where the fields of a sound tree lie: each part, and a file and a folder
// other than the root.
struct Layout
{
    // Header words at offsets 8, 12 and 16 give where the nodes, the data and the names start. The
    // node count is the bytes from treeStart to the end divided by kEntrySize. The layout is read
    // from the unchanged tree, so each case's change aims at the true fields.
    explicit Layout(const QByteArray &tree)
        : treeStart(number32(tree, 8))
        , dataStart(number32(tree, 12))
        , namesStart(number32(tree, 16))
        , nodes(static_cast<int>((tree.size() - treeStart) / kEntrySize))
    {
        // Node 0, the root, is skipped. Whichever folder node and file node come last are the ones
        // kept.
        for (int node = 1; node < nodes; ++node) {
            const quint32 flags = qFromBigEndian<quint16>(tree.constData() + entry(node) + kEntryFlags);
            (flags == kFolderFlag ? folder : file) = node;
        }
        // The first 32-bit field of an entry is its name offset, counted from namesStart. The data
        // offset at kEntryDataOffset is counted from dataStart.
        name = namesStart + number32(tree, entry(file));
        data = dataStart + number32(tree, entry(file) + kEntryDataOffset);
    }
    // For example, node 2 lies at treeStart + 2 * kEntrySize.
    qsizetype entry(int node) const { return treeStart + qsizetype(node) * kEntrySize; }

    qsizetype treeStart;
    qsizetype dataStart;
    qsizetype namesStart;
    int nodes;
    // 0 means no such node was found; the test asserts against that before changing anything.
    int file = 0;
    int folder = 0;
    // The file's name and data.
    qsizetype name = 0;
    qsizetype data = 0;
};

// The fault text is matched as a part, and a null fault means the check must pass the changed tree
// and Qt must read it.
struct TreeCase
{
    const char *name;
    std::function<void(QByteArray &, const Layout &)> change;
    // Part of the fault; none for a tree Qt may be given.
    const char *fault;
};

class CarriedTree : public ::testing::TestWithParam<TreeCase>
{
};

// Every file of a tree registered where no other resource is, by its path.
std::map<QString, QByteArray> registeredFiles(const QByteArray &tree, const QString &root)
{
    // A tree Qt refuses gives an empty map, which then differs from the expected files.
    std::map<QString, QByteArray> files;
    const auto *data = reinterpret_cast<const uchar *>(tree.constData());
    // The tree's bytes must stay in place while registered; they are unregistered before the
    // function returns.
    if (!QResource::registerResource(data, root))
        return files;
    // The tree is registered under root, so its files are listed under ":" + root, down through
    // subfolders.
    QDirIterator found(u':' + root, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        // The prefix cut is ':' plus root plus the following '/'. For root
        // "/checked/AsRccWritesIt" (22 characters),
        // ":/checked/AsRccWritesIt/figures/figure02.jpg".mid(24) gives "figures/figure02.jpg".
        files[path.mid(root.size() + 2)] = fileContent(path);
    }
    // Unregistered so no resource stays behind after the case; each case also uses a root of its
    // own.
    QResource::unregisterResource(data, root);
    return files;
}

// The tree is changed in place, then the check must either name the expected fault or pass it. A
// passed tree must give Qt exactly the three source files.
TEST_P(CarriedTree, IsGivenToQtOrSaysWhyNot)
{
    QByteArray tree = rccTree();
    ASSERT_FALSE(tree.isEmpty());
    const Layout layout(tree);
    // Without both a file and a folder node, the cases that change them would write into the root
    // instead.
    ASSERT_NE(layout.file, 0);
    ASSERT_NE(layout.folder, 0);
    GetParam().change(tree, layout);
    const QString fault = resourceTreeFault(tree);
    if (GetParam().fault) {
        // The return skips the Qt read, since a faulty tree is never registered.
        EXPECT_TRUE(fault.contains(QString::fromUtf8(GetParam().fault))) << fault.toStdString();
        return;
    }
    ASSERT_TRUE(fault.isEmpty()) << fault.toStdString();
    // What the check lets through, Qt finds and reads whole.
    const QString folder = QStringLiteral(VELT_CARRIED_TREE_FOLDER);
    const std::map<QString, QByteArray> expected { { u"bank.json"_s, fileContent(folder + u"/bank.json"_s) },
        { u"figure01.jpg"_s, fileContent(folder + u"/figure01.jpg"_s) },
        { u"figures/figure02.jpg"_s, fileContent(folder + u"/figures/figure02.jpg"_s) } };
    // The case name in the root keeps each registration apart from the others.
    EXPECT_EQ(registeredFiles(tree, u"/checked/"_s + QString::fromLatin1(GetParam().name)), expected);
}

INSTANTIATE_TEST_SUITE_P(Trees, CarriedTree,
    ::testing::Values(TreeCase { "AsRccWritesIt", [](QByteArray &, const Layout &) {}, nullptr },
        // Nothing reads these: Qt only reports the times, and never names
        // the root.
        TreeCase { "AnyTimesOfChange",
            [](QByteArray &t, const Layout &l) {
                // The eight bytes at offset 14 of every node, root included, are set to all 0xff.
                for (int node = 0; node < l.nodes; ++node)
                    t.replace(l.entry(node) + 14, 8, QByteArray(8, '\xff'));
            },
            nullptr },
        TreeCase { "RootNamedAnywhere",
            [](QByteArray &t, const Layout &l) { setNumber32(t, l.entry(0), 0xffffffff); }, nullptr },

        TreeCase { "Nothing", [](QByteArray &t, const Layout &) { t.clear(); }, "по-къс е от заглавката си" },
        TreeCase { "CutInTheHeader", [](QByteArray &t, const Layout &) { t.truncate(kHeaderSize - 1); },
            "по-къс е от заглавката си (23 байта)" },
        TreeCase { "MagicChanged", [](QByteArray &t, const Layout &) { flip(t, 0); }, "не започва с „qres“" },
        TreeCase { "VersionTwo", [](QByteArray &t, const Layout &) { setNumber32(t, 4, 2); },
            "версията му е 2, а програмата чете само версия 3" },
        TreeCase { "WholeTreeCompressed", [](QByteArray &t, const Layout &) { setNumber32(t, 20, 1); },
            "флаговете му са 1" },
        TreeCase { "TreeStartPastTheEnd",
            [](QByteArray &t, const Layout &) { setNumber32(t, 8, static_cast<quint32>(t.size() + kEntrySize)); },
            "частите му не стоят една след друга" },
        TreeCase { "TreeStartNegativeForQt", [](QByteArray &t, const Layout &) { setNumber32(t, 8, 0x80000000); },
            "частите му не стоят една след друга" },
        TreeCase { "DataStartMoved", [](QByteArray &t, const Layout &) { flip(t, 15); },
            "частите му не стоят една след друга" },
        TreeCase { "NamesAfterTheTree",
            [](QByteArray &t, const Layout &l) { setNumber32(t, 16, static_cast<quint32>(l.treeStart + 1)); },
            "частите му не стоят една след друга" },
        TreeCase { "NoNodes", [](QByteArray &t, const Layout &l) { t.truncate(l.treeStart); },
            "възлите му заемат 0 байта" },
        TreeCase { "CutInANode", [](QByteArray &t, const Layout &) { t.chop(1); }, "а не цял брой възли" },
        TreeCase { "CutByANode", [](QByteArray &t, const Layout &) { t.chop(kEntrySize); }, "са извън възлите" },

        TreeCase { "RootIsAFile", [](QByteArray &t, const Layout &l) { setNumber16(t, l.entry(0) + 4, 0); },
            "възел 0 има флагове 0, а трябва да е папка" },
        TreeCase { "RootHasChildrenPastTheEnd",
            [](QByteArray &t, const Layout &l) { setNumber32(t, l.entry(0) + kEntryChildCount, 0xffffffff); },
            "децата на възел 0 (4294967295 от №1) са извън възлите" },
        TreeCase { "RootsChildrenStartPastTheEnd",
            [](QByteArray &t, const Layout &l) { setNumber32(t, l.entry(0) + kEntryFirstChild, 0x7fffffff); },
            "са извън възлите" },
        TreeCase { "RootIsItsOwnChild",
            [](QByteArray &t, const Layout &l) { setNumber32(t, l.entry(0) + kEntryFirstChild, 0); },
            "децата на възел 0" },
        TreeCase { "FolderIsItsOwnChild",
            [](QByteArray &t, const Layout &l) {
                // The folder names itself as its first child, so it is counted as a child of more
                // than one folder.
                setNumber32(t, l.entry(l.folder) + kEntryFirstChild, static_cast<quint32>(l.folder));
            },
            "е дете на повече от една папка" },
        TreeCase { "RootOneChildShort",
            [](QByteArray &t, const Layout &l) { setNumber32(t, l.entry(0) + kEntryChildCount, 2); },
            "не са в никоя папка" },
        TreeCase { "ChildrenOutOfHashOrder",
            [](QByteArray &t, const Layout &l) {
                // Nodes 1 and 2 are swapped whole. This keeps every field valid but breaks the
                // order by name hash.
                const QByteArray first = t.mid(l.entry(1), kEntrySize);
                t.replace(l.entry(1), kEntrySize, t.mid(l.entry(2), kEntrySize));
                t.replace(l.entry(2), kEntrySize, first);
            },
            "не са подредени по контролните числа на имената си" },

        TreeCase { "FileCompressed",
            [](QByteArray &t, const Layout &l) { setNumber16(t, l.entry(l.file) + kEntryFlags, kCompressedFlag); },
            "има флагове 1, а трябва да е папка или несбит файл" },
        TreeCase { "FileOfZstd",
            [](QByteArray &t, const Layout &l) { setNumber16(t, l.entry(l.file) + kEntryFlags, kZstdFlag); },
            "има флагове 4" },
        TreeCase { "FileAndFolder",
            [](QByteArray &t, const Layout &l) { setNumber16(t, l.entry(l.file) + kEntryFlags, 3); },
            "има флагове 3" },
        TreeCase { "FileForALanguage",
            [](QByteArray &t, const Layout &l) {
                // A file marked for one language, or one territory in the next case, is refused as
                // a file for a particular language.
                setNumber16(t, l.entry(l.file) + kEntryLanguage, QLocale::Bulgarian);
            },
            "е за определен език" },
        TreeCase { "FileForACountry",
            [](QByteArray &t, const Layout &l) {
                setNumber16(t, l.entry(l.file) + kEntryTerritory, QLocale::Bulgaria);
            },
            "е за определен език" },
        TreeCase { "DataPastTheEnd",
            [](QByteArray &t, const Layout &l) {
                // A data offset near 2^32 points far past the end of the tree.
                setNumber32(t, l.entry(l.file) + kEntryDataOffset, 0xfffffff0);
            },
            "данните на възел" },
        TreeCase { "DataLengthPastTheEnd",
            [](QByteArray &t, const Layout &l) { setNumber32(t, l.data, 0xffffffff); }, "данните на възел" },
        TreeCase { "DataOneBytePastItsPart",
            [](QByteArray &t, const Layout &l) {
                // The room between the file's data and the names is namesStart - data -
                // kDataHeadSize; a length one more ends one byte inside the names. For example,
                // data at 100, a 4-byte head and names at 200 leave room 96, so the case writes
                // 97.
                setNumber32(t, l.data, static_cast<quint32>(l.namesStart - l.data - kDataHeadSize + 1));
            },
            "данните на възел" },
        TreeCase { "NamePastTheEnd",
            [](QByteArray &t, const Layout &l) { setNumber32(t, l.entry(l.file), 0x7fffffff); },
            "е извън имената" },
        TreeCase { "NameLongerThanTheNames",
            [](QByteArray &t, const Layout &l) { setNumber16(t, l.name, 0xffff); }, "излиза извън имената" },
        TreeCase { "NameEmpty", [](QByteArray &t, const Layout &l) { setNumber16(t, l.name, 0); }, "е празно" },
        TreeCase { "NameHashChanged", [](QByteArray &t, const Layout &l) { flip(t, l.name + 2); },
            "не съвпада с контролното си число" },
        TreeCase { "NameCharacterChanged",
            [](QByteArray &t, const Layout &l) { flip(t, l.name + kNameHeadSize + 1); },
            "не съвпада с контролното си число" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
