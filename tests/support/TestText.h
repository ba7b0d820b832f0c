#pragma once

#include <QString>
#include <cstdlib>
#include <string>

// Small conversions the tests share.

inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// An environment variable's value, "" when it is unset.
inline std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

inline bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
