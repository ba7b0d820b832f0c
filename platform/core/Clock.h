// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The local time now, to the second, as a text that sorts as the times do
// and can be a file name: "2026-12-21T10-15-03".
std::string localTimeStamp();

// A file's time of change, `seconds` since the epoch, in local time as the
// player reads it: "2026-12-21 10:15:03".
std::string localDateTime(std::int64_t seconds);
