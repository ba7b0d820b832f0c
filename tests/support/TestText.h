// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdlib>
#include <string>

// Small conversions the tests share.

inline QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// An environment variable's value, "" when it is unset.
inline std::string env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

inline bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
