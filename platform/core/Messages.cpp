#include "Messages.h"

#include <cstring>

std::string format(std::string_view message, std::string_view argument)
{
    std::string text(message);
    const auto at = text.find_first_of('%');
    if (at != std::string::npos && at + 1 < text.size())
        text.replace(at, 2, argument);
    return text;
}

std::string format(std::string_view message, int argument)
{
    return format(message, std::to_string(argument));
}

std::string withReason(std::string_view message, int error)
{
    return std::string(message) + "\n" + systemReason(error);
}

std::string systemReason(int error)
{
    return std::strerror(error);
}
