// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/previewtest.h"

#include "bank/bankwriter.h"
#include "quiz_session/programbank.h"

#include <QResource>

namespace Velt {

using namespace Qt::StringLiterals;

// Builds the files keyed by name: bank.json holds the bankJson text of the bank. A figure is
// carried only when it has both a file name and bytes, so a nameless or empty figure adds no
// entry.
ResourceFiles previewFiles(const BankFile &bank)
{
    ResourceFiles files;
    files.insert(kBankFileName, bankJson(bank));
    for (const BankQuestion &question : bank.questions) {
        if (!question.figureFile.isEmpty() && !question.figureBytes.isEmpty())
            files.insert(question.figureFile, question.figureBytes);
    }
    return files;
}

// resourceTree compiles the files into a tree and gives nothing when it cannot. The static counter
// numbers the roots /velt-preview-1, /velt-preview-2 and so on, and no number repeats while the
// program runs.
std::unique_ptr<MountedTest> MountedTest::mount(const ResourceFiles &files)
{
    std::optional<QByteArray> tree = resourceTree(files);
    if (!tree)
        return nullptr;
    // Each preview has a root of its own: a tree still registered under a
    // root would hide a newer one registered there.
    static int previews = 0;
    // The constructor is private, so the object is made with new. The tree is moved into the
    // object before registering, so the pointer handed to Qt points into m_tree, whose bytes last
    // as long as the object.
    std::unique_ptr<MountedTest> mounted(
        new MountedTest(std::move(*tree), u"/velt-preview-%1"_s.arg(++previews)));
    if (!QResource::registerResource(
            reinterpret_cast<const uchar *>(mounted->m_tree.constData()), mounted->m_root))
        return nullptr;
    return mounted;
}

MountedTest::MountedTest(QByteArray tree, QString root)
    : m_tree(std::move(tree))
    , m_root(std::move(root))
{
}

// Unregisters with the same pointer and root that mount registered.
MountedTest::~MountedTest()
{
    QResource::unregisterResource(reinterpret_cast<const uchar *>(m_tree.constData()), m_root);
}

// When the mount fails, the load carries one fault and no bank. Otherwise checkProgramBank reads
// the folder ":/velt-preview-N" as a program would, while the mount held in preview keeps the tree
// registered.
PreviewLoad loadPreview(const BankFile &bank)
{
    PreviewLoad preview;
    preview.mount = MountedTest::mount(previewFiles(bank));
    if (!preview.mount) {
        preview.load.faults
            << u"Тестът не може да се подготви за преглед: имената на файловете му не стават за "
               "програма."_s;
        return preview;
    }
    preview.load = checkProgramBank(preview.mount->folder());
    return preview;
}

} // namespace Velt
