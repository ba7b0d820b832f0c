// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempHome.h"

TempHome::TempHome()
{
    set("HOME", path());
    set("USER", "player");
    set("WINEPREFIX", std::nullopt);
}

TempHome::~TempHome()
{
    for (const auto& [name, value] : replaced_) {
        if (value)
            qputenv(name.c_str(), *value);
        else
            qunsetenv(name.c_str());
    }
}

void TempHome::set(const char* name, const std::optional<std::string>& value)
{
    if (replaced_.count(name) == 0)
        replaced_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    if (value)
        qputenv(name, QByteArray::fromStdString(*value));
    else
        qunsetenv(name);
}
