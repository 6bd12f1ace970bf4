// SPDX-License-Identifier: GPL-3.0-or-later
// The section a player carries its test in. It is velt-player's alone: every
// other program would carry 8 MiB of zeros for nothing.
#include "player/playersection.h"

#include "player/carriedsection.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

struct Section
{
    std::array<char, CarriedSection::kMarkerSize> marker;
    std::array<uchar, CarriedSection::kSize - CarriedSection::kMarkerSize> rest;
};
static_assert(sizeof(Section) == CarriedSection::kSize);

// Constant and not all zeros, so the compiler puts it in bytes that the file
// holds, and not in .bss, which is only zeroed at the start: the editor
// fills it in the file. As large read-only data (.lrodata) the linker puts it
// after everything else the loader maps, so that a copy cut short inside it
// or after it still loads and starts, and says so, where one cut before it
// fails in the loader already, before any code of VELT runs.
[[gnu::used, gnu::section(".lrodata.velt_carried")]] const Section kSection { CarriedSection::kMarker, {} };

// Where the bytes at `address` lie in the program's file, found in the
// loaded segments of the program itself.
std::optional<qint64> fileOffsetOf(const void *address)
{
    struct Search
    {
        std::uintptr_t address;
        std::optional<qint64> offset;
    } search { reinterpret_cast<std::uintptr_t>(address), std::nullopt };
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *data) {
            auto *search = static_cast<Search *>(data);
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &segment = info->dlpi_phdr[i];
                const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && search->address >= start
                    && search->address + CarriedSection::kSize <= start + segment.p_filesz) {
                    search->offset = qint64(segment.p_offset + (search->address - start));
                    return 1;
                }
            }
            return 0;
        },
        &search);
    return search.offset;
}

// The size of the program's file, as it is now.
std::optional<qint64> programFileSize()
{
    const int file = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status
    {
    };
    const bool known = ::fstat(file, &status) == 0;
    ::close(file);
    return known ? std::optional<qint64>(status.st_size) : std::nullopt;
}

} // namespace

PlayerSection playerSection()
{
    // The compiler sees an empty section here. Read through a pointer it
    // cannot follow, what the start finds comes from the file, filled after
    // the build, and is never folded into the empty section it was built as.
    const Section *volatile section = &kSection;
    const auto *bytes = reinterpret_cast<const char *>(section);
    const std::optional<qint64> offset = fileOffsetOf(bytes);
    const std::optional<qint64> fileSize = programFileSize();
    if (!offset || !fileSize)
        return { {}, -1,
            u"Програмата не може да намери собствения си файл (/proc/self/exe), в който е тестът."_s };
    const qint64 held = std::clamp<qint64>(*fileSize - *offset, 0, CarriedSection::kSize);
    return { QByteArrayView(bytes, static_cast<qsizetype>(held)), *fileSize, QString() };
}

} // namespace Velt
