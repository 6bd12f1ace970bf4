// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/carriedpayload.h"

#include "bank/bankwriter.h"
#include "bank/figure/bankfigure.h"
#include "bank/figure/figurepixels.h"
#include "pupil_export/resourcetree.h"
#include "quiz_session/programbank.h"

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The test as a folder of it would hold it. A figure the test holds no bytes
// of is left out, and so is one whose name the check refuses before it looks
// for the file (bank.json among them, which the figure would replace): the
// check then says of each what it says of such a folder.
ResourceFiles folderFiles(const BankFile &test, const QByteArray &json)
{
    ResourceFiles files { { kBankFileName, json } };
    for (const BankQuestion &question : test.questions) {
        const QString &name = question.figureFile;
        if (!question.figureBytes.isEmpty() && isFigureFileName(name) && name != kBankFileName)
            files.insert(name, question.figureBytes);
    }
    return files;
}

// What the program carries of a test the check passed: the figures as the
// check read them, not as the test gave them, decoded once more into the
// pixels the program shows without a decoder.
std::optional<QByteArray> carriedTree(const QByteArray &json, const BankLoad &load)
{
    ResourceFiles files { { kBankFileName, json } };
    const auto &questions = load.bank->questions();
    for (const QString &name : load.files) {
        if (name == kBankFileName)
            continue;
        const auto question = std::find_if(questions.cbegin(), questions.cend(),
            [&name](const Question &q) { return q.figureFile == name; });
        if (question == questions.cend())
            return std::nullopt;
        QByteArray pixels = checkedFigurePixels(question->figureBytes);
        if (pixels.isEmpty())
            return std::nullopt;
        files.insert(name, pixels);
    }
    return resourceTree(files);
}

} // namespace

CarriedPayload carriedPayload(const BankFile &test)
{
    CarriedPayload carried;
    const QByteArray json = bankJson(test);
    // The folder is mounted in memory, so that the build's own reading
    // checks it: the size of bank.json, the figures' names and their bytes.
    const std::optional<QByteArray> folder = resourceTree(folderFiles(test, json));
    const std::unique_ptr<MountedTree> mounted = folder ? MountedTree::mount(*folder) : nullptr;
    if (!mounted) {
        carried.faults
            << u"Тестът не може да се подготви за проверка: файловете му заедно са твърде големи."_s;
        return carried;
    }
    const BankLoad load = checkProgramBank(mounted->folder());
    carried.warnings = load.warnings;
    if (!load.bank) {
        carried.faults = load.faults;
        return carried;
    }
    std::optional<QByteArray> tree = carriedTree(json, load);
    if (!tree) {
        carried.faults << u"Тестът не може да се събере за програмата: чертежите му не се разчитат така, "
                          "както при проверката."_s;
        return carried;
    }
    carried.tree = std::move(*tree);
    carried.title = load.bank->settings().title.simplified();
    return carried;
}

CarriedPayload carriedPayloadOfFolder(const QString &folder)
{
    const BankFileRead read = readBankFolder(folder);
    if (!read.faults.isEmpty()) {
        // A figure the folder could not give has no bytes in what was read:
        // the check of the test in memory would call it missing, whatever
        // the folder said of it.
        const BankLoad load = checkProgramBank(read, folder);
        return { load.faults, load.warnings, {}, {} };
    }
    CarriedPayload carried = carriedPayload(read.file);
    carried.warnings = read.warnings + carried.warnings;
    return carried;
}

} // namespace Velt
