// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "bank/bankloader.h"
#include "pupil_export/resourcetree.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Velt {

// The files a pupil's program would carry of a test in memory: bank.json as
// the editor saves it and each figure the test holds the bytes of. A figure
// without bytes (its file was missing) is left out, so that the check finds
// it missing as it would in the saved folder.
ResourceFiles previewFiles(const BankFile &bank);

// A test in memory registered as a resource tree under a root of its own,
// as the player registers its carried test, so that the preview reads it on
// the pupil's own path without touching the disk. The tree's bytes stay
// alive, and registered, as long as this object.
class MountedTest
{
public:
    // Nullptr when the files make no tree or Qt does not take it.
    static std::unique_ptr<MountedTest> mount(const ResourceFiles &files);
    ~MountedTest();
    MountedTest(const MountedTest &) = delete;
    MountedTest &operator=(const MountedTest &) = delete;

    // The folder the test is read from: ":/velt-preview-N".
    QString folder() const { return u':' + m_root; }

private:
    MountedTest(QByteArray tree, QString root);

    QByteArray m_tree;
    QString m_root;
};

// The test in memory read and checked as an exported program of it would be
// (checkProgramBank): a bank only when it has no fault. The bank is read
// into memory, but the mount is kept with it for as long as the bank lives.
struct PreviewLoad
{
    std::unique_ptr<MountedTest> mount;
    BankLoad load;
};

// Needs a QGuiApplication on which installWindowFont() has been called, as
// the title is measured as the window shows it.
PreviewLoad loadPreview(const BankFile &bank);

} // namespace Velt
