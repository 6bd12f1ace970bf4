// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/resourcedata.h"
#include "bank/resourcetreecheck.h"
#include "pupil_export/resourcetree.h"

#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QResource>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Every byte value, so that a byte the writer or the reader took for a sign
// or an end would show.
QByteArray allBytes(int times)
{
    // Returns times copies of the bytes 0 to 255; times 0 gives an empty array.
    QByteArray bytes;
    for (int t = 0; t < times; ++t) {
        for (int b = 0; b < 256; ++b)
            bytes.append(static_cast<char>(b));
    }
    return bytes;
}

struct TreeCase
{
    const char *name;
    // A function rather than a value, so each case builds its map when it runs.
    std::function<ResourceFiles()> files;
};

// The folders of a tree and the names each holds, the root's under "".
std::map<QString, std::set<QString>> foldersOf(const ResourceFiles &files)
{
    // Each path adds every component to the folder before it. "a/b/e.txt" puts a under "", b under
    // "a" and e.txt under "a/b".
    std::map<QString, std::set<QString>> folders;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        QString folder;
        for (const QString &name : file.key().split(u'/')) {
            folders[folder].insert(name);
            folder = folder.isEmpty() ? name : folder + u'/' + name;
        }
    }
    return folders;
}

// The tree registered where no other resource is, as the player registers
// its test at ":/bank", and taken away again.
class Registered
{
public:
    // QResource reads the registered bytes in place, so m_tree is held for as long as the
    // registration lasts. m_tree is declared before m_registered, so it is filled before
    // registerResource reads it.
    Registered(const QByteArray &tree, const QString &root)
        : m_tree(tree)
        , m_root(root)
        , m_registered(QResource::registerResource(data(), m_root))
    {
    }
    ~Registered()
    {
        // Unregisters only a tree that registration took, with the same data pointer and root.
        if (m_registered)
            QResource::unregisterResource(data(), m_root);
    }
    Registered(const Registered &) = delete;
    Registered &operator=(const Registered &) = delete;
    bool registered() const { return m_registered; }

private:
    const uchar *data() const { return reinterpret_cast<const uchar *>(m_tree.constData()); }

    QByteArray m_tree;
    QString m_root;
    bool m_registered;
};

class ResourceTreeRoundTrip : public ::testing::TestWithParam<TreeCase>
{
};

TEST_P(ResourceTreeRoundTrip, ReadsBackEveryFileWhereItLies)
{
    const ResourceFiles files = GetParam().files();
    const std::optional<QByteArray> tree = resourceTree(files);
    ASSERT_TRUE(tree);
    // What the editor writes, the player takes.
    EXPECT_EQ(resourceTreeFault(*tree).toStdString(), "");
    // Each case gets its own root, so no two cases share paths.
    const QString root = u"/roundtrip/"_s + QString::fromLatin1(GetParam().name);
    const Registered registered(*tree, root);
    ASSERT_TRUE(registered.registered());

    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = u':' + root + u'/' + file.key();
        QFile read(path);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(read.readAll(), file.value()) << path.toStdString();
        // resourceInPlace must return non-null bytes equal to the file, read where they lie in the
        // tree.
        const QByteArray inPlace = resourceInPlace(path);
        EXPECT_FALSE(inPlace.isNull()) << path.toStdString();
        EXPECT_EQ(inPlace, file.value()) << path.toStdString();
    }
    // Each folder must list exactly its names, no more and no fewer.
    for (const auto &[folder, names] : foldersOf(files)) {
        const QString path = u':' + root + (folder.isEmpty() ? QString() : u'/' + folder);
        const QStringList listed = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        EXPECT_EQ(std::set<QString>(listed.cbegin(), listed.cend()), names) << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, ResourceTreeRoundTrip,
    ::testing::Values(TreeCase { "OneFile",
                          [] {
                              return ResourceFiles { { u"bank.json"_s, "{}" } };
                          } },
        TreeCase { "NestedFolders",
            [] {
                return ResourceFiles { { u"a/b/c/d.txt"_s, "deep" }, { u"a/b/e.txt"_s, "e" },
                    { u"a/f.txt"_s, "f" }, { u"g.txt"_s, "g" } };
            } },
        // "ab", "bR", "cB" and "`r" have one qt_hash: QResource finds them
        // only where they stand side by side, a folder among them.
        TreeCase { "NamesOfOneHash",
            [] {
                return ResourceFiles { { u"ab"_s, "1" }, { u"bR/inside"_s, "2" }, { u"cB"_s, "3" },
                    { u"`r"_s, "4" }, { u"b"_s, "5" }, { u"zz"_s, "6" } };
            } },
        TreeCase { "ManyFiles",
            [] {
                ResourceFiles files;
                // File i takes the first 7·i bytes of i%5 rounds of all bytes. Sizes reach at most
                // 1024, and every fifth file is empty because allBytes(0) is.
                for (int i = 0; i < 300; ++i)
                    files.insert(u"figure%1.jpg"_s.arg(i), allBytes(i % 5).left(i * 7));
                return files;
            } },
        TreeCase { "CyrillicNames",
            [] {
                return ResourceFiles { { u"чертежи/ъгъл.png"_s, allBytes(3) },
                    { u"Тест по геометрия.json"_s, QByteArray("{ \"заглавие\": 1 }") } };
            } },
        TreeCase { "EmptyFiles",
            [] {
                return ResourceFiles { { u"empty"_s, QByteArray() }, { u"folder/empty"_s, QByteArray() },
                    { u"full"_s, "x" } };
            } },
        TreeCase { "TheLongestName",
            [] {
                // 65535 characters pass here, while NameTooLong below refuses 65536.
                return ResourceFiles { { QString(65535, u'я'), "long" }, { u"short"_s, "s" } };
            } },
        TreeCase { "NoFile", [] { return ResourceFiles {}; } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ResourceTree, CaseOfOneHashHasOne)
{
    // The set drops duplicates, so one element means all four names have the same hash.
    const QSet<uint> hashes { qt_hash(u"ab"), qt_hash(u"bR"), qt_hash(u"cB"), qt_hash(u"`r") };
    EXPECT_EQ(hashes.size(), 1);
}

struct NoTreeCase
{
    const char *name;
    ResourceFiles files;
};

class NoResourceTree : public ::testing::TestWithParam<NoTreeCase>
{
};

TEST_P(NoResourceTree, IsWritten)
{
    // An unusable path gives no tree at all: an empty optional.
    EXPECT_FALSE(resourceTree(GetParam().files));
}

// Refused paths: empty names or components, a leading or trailing slash, "." or "..", a name of
// 65536 characters, and a path that is both a file and a folder.
INSTANTIATE_TEST_SUITE_P(Paths, NoResourceTree,
    ::testing::Values(NoTreeCase { "EmptyPath", { { QString(), "x" } } },
        NoTreeCase { "EmptyName", { { u"a//b"_s, "x" } } },
        NoTreeCase { "FromTheRoot", { { u"/a"_s, "x" } } },
        NoTreeCase { "FolderWithoutName", { { u"a/"_s, "x" } } },
        NoTreeCase { "Dot", { { u"a/./b"_s, "x" } } }, NoTreeCase { "DotDot", { { u"../b"_s, "x" } } },
        NoTreeCase { "NameTooLong", { { QString(65536, u'a'), "x" } } },
        NoTreeCase { "FileThatIsAFolder", { { u"a"_s, "x" }, { u"a/b"_s, "y" } } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
