// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// What a step has done of what its copies announced, for the window and the
// terminal to show alike.
struct ProgressCount {
    int files = 0;
    int filesDone = 0;
    std::uint64_t bytes = 0;
    std::uint64_t bytesDone = 0;

    // "File 2 of 5, 1.5 MiB of 20 MiB"; the file counted is the one being copied.
    std::string text() const;
    // Done of the total in thousandths, 0 to 1000.
    int permille() const;
};
