// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressCount.h"

#include "Messages.h"
#include "Text.h"

#include <algorithm>

std::string ProgressCount::text() const
{
    const int current = std::min(filesDone + 1, files);
    return format(SProgressFiles, {std::to_string(current), std::to_string(files)}) + ", " +
           format(SProgressBytes, {sizeText(std::min(bytesDone, bytes)), sizeText(bytes)});
}

// A copy found needless copies none of its bytes: the files done count too.
int ProgressCount::permille() const
{
    const int byFiles = files == 0 ? 0 : 1000 * std::min(filesDone, files) / files;
    const int byBytes = bytes == 0 ? 0 : static_cast<int>(std::min(bytesDone, bytes) * 1000 / bytes);
    return std::max(byFiles, byBytes);
}
