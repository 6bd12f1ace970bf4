// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/outputfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The new file's name is the target's after a dot, cut so that it stays
// within the 255 bytes a name may have, and a random end.
constexpr qsizetype kNameKept = 200;
// Names taken by another writer at the same moment are passed over.
constexpr int kAttempts = 100;

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes it, for the error close gives when the last bytes did not fit.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

QString whatStandsThere(mode_t type)
{
    if (S_ISDIR(type))
        return u"на това място има папка"_s;
    if (S_ISLNK(type))
        return u"на това място има символна връзка, а запис през връзка би променил друг файл; "
               "изберете друго име или махнете връзката"_s;
    if (S_ISFIFO(type))
        return u"на това място има именуван канал (FIFO), а не обикновен файл"_s;
    if (S_ISSOCK(type))
        return u"на това място има сокет, а не обикновен файл"_s;
    return u"на това място има устройство, а не обикновен файл"_s;
}

QString whyNot(int error, const QString &folder)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return u"няма право за писане в папката „%1“"_s.arg(folder);
    case ENOSPC:
    case EDQUOT:
        return u"на диска няма място"_s;
    case ENOENT:
    case ENOTDIR:
        return u"папката „%1“ не съществува"_s.arg(folder);
    case ENAMETOOLONG:
        return u"името е по-дълго, отколкото файловата система позволява"_s;
    default:
        return u"системата отказа: %1"_s.arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A name for the new file that nothing in the folder has, and the file
// opened under it: O_EXCL takes no name that is there, a link included.
int createUnique(int folder, const QByteArray &name, mode_t mode, QByteArray *temporary)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        *temporary = '.' + name.left(kNameKept) + '.'
            + QByteArray::number(QRandomGenerator::system()->generate(), 36);
        const int fd = ::openat(
            folder, temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

mode_t requestedMode(OutputMode mode)
{
    switch (mode) {
    case OutputMode::ProgramForEveryone:
        return 0755;
    case OutputMode::ForEveryone:
        return 0644;
    case OutputMode::UserFile:
        break;
    }
    return 0666;
}

// The umask takes bits from what open was given: a package and a program
// must be readable by all whatever it is, and a saved test keeps the
// permissions its teacher gave the file it replaces.
bool setMode(int fd, OutputMode mode, std::optional<mode_t> replaced)
{
    if (mode != OutputMode::UserFile)
        return ::fchmod(fd, requestedMode(mode)) == 0;
    return !replaced || ::fchmod(fd, *replaced & 07777) == 0;
}

} // namespace

QString writeOutputFile(const QString &path, const QByteArray &bytes, OutputMode mode)
{
    const QFileInfo info(path);
    const QString folderPath = info.path();
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty() || name == "." || name == "..")
        return whatStandsThere(S_IFDIR);
    // Everything happens in the folder as opened here, whatever its path
    // names meanwhile.
    const Descriptor folder(
        ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return whyNot(errno, folderPath);

    struct stat there = {};
    const bool replaces = ::fstatat(folder.get(), name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replaces && errno != ENOENT)
        return whyNot(errno, folderPath);
    if (replaces && !S_ISREG(there.st_mode))
        return whatStandsThere(there.st_mode);

    const mode_t requested = requestedMode(mode);
    QByteArray temporary;
    Descriptor file(createUnique(folder.get(), name, requested, &temporary));
    // The folder is open, so it is there: one that takes no new file, as
    // /proc, says ENOENT.
    if (file.get() < 0)
        return whyNot(errno == ENOENT ? EACCES : errno, folderPath);
    int error = 0;
    if (!setMode(file.get(), mode, replaces ? std::optional<mode_t>(there.st_mode) : std::nullopt)
        || !writeAll(file.get(), bytes) || ::fsync(file.get()) != 0)
        error = errno != 0 ? errno : EIO;
    if (!file.close() && error == 0)
        error = errno;
    if (error == 0 && ::renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return whyNot(error, folderPath);
    }
    // The new name lasts a power cut too.
    ::fsync(folder.get());
    return QString();
}

} // namespace Velt
