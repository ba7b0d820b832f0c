// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <ctime>

namespace {

std::string localTime(std::time_t time, const char* format)
{
    std::tm local{};
    ::localtime_r(&time, &local);
    // Room for any year a file's time can give; a text that does not fit
    // comes back empty rather than unended.
    char text[64];
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

} // namespace

std::string localTimeStamp()
{
    return localTime(std::time(nullptr), "%Y-%m-%dT%H-%M-%S");
}

std::string localDateTime(std::int64_t seconds)
{
    return localTime(static_cast<std::time_t>(seconds), "%Y-%m-%d %H:%M:%S");
}
