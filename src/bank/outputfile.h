// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace Velt {

// Who may read and run a file that writeOutputFile writes.
enum class OutputMode {
    // As the user's umask lets a new file be, or as the file it replaces
    // was: a saved test, which holds the answers.
    UserFile,
    // Readable by everyone whatever the umask: a package's file.
    ForEveryone,
    // Readable and runnable by everyone whatever the umask: a pupil's program.
    ProgramForEveryone,
};

// Writes `bytes` to `path` whole or not at all: into a new file beside it,
// made for this write alone (never a file or a link that was there), which
// then takes the name. Whatever `path` named before is left as it was but
// for its name: a regular file there is replaced, and the other links of
// that file keep its old bytes. Anything else there is refused and left
// untouched: a folder, a device, a FIFO, a socket, and a symbolic link,
// whatever it points to, since writing through a link changes a file
// elsewhere and replacing it undoes what its owner set up. Returns why
// nothing was written, in Bulgarian, as the end of a sentence that names
// the file ("…не може да се запише в „/dev/null“: "), or an empty text.
QString writeOutputFile(const QString &path, const QByteArray &bytes, OutputMode mode);

} // namespace Velt
