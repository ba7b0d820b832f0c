#include "Clock.h"

#include <ctime>

namespace {

std::string LocalTime(std::time_t time, const char* format)
{
    std::tm local{};
    ::localtime_r(&time, &local);
    char text[sizeof "2026-12-21T10-15-03"];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

} // namespace

std::string LocalTimeStamp()
{
    return LocalTime(std::time(nullptr), "%Y-%m-%dT%H-%M-%S");
}

std::string LocalDateTime(std::int64_t seconds)
{
    return LocalTime(static_cast<std::time_t>(seconds), "%Y-%m-%d %H:%M:%S");
}
