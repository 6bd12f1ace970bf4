// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace Velt {

// What a walk along the segments of JPEG data finds, without decoding it.
struct JpegStructure
{
    // The data runs from its start marker through every segment and its coded
    // data to the end-of-image marker. A cut-off file still decodes into a
    // picture, with its lower part grey, so completeness is checked on the
    // data itself.
    bool complete = false;
    // Start-of-scan markers met on the way. The decoder goes over the whole
    // picture once per scan, however few bytes a scan takes, so this, not the
    // file's size, bounds the work of decoding it.
    int scans = 0;
};

// Takes time linear in the data's size: each byte is looked at once.
JpegStructure readJpegStructure(const QByteArray &data);

} // namespace Velt
