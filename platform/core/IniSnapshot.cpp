// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniSnapshot.h"

#include "Exception.h"
#include "Files.h"
#include "Messages.h"

std::string iniFileContent(const std::string& fileName)
{
    std::string bytes;
    if (const int error = readFileIfPresent(fileName, bytes))
        throw Exception(withReason(format(SIniFileReadError, {fileName}), error));
    return bytes;
}

IniSnapshot::IniSnapshot(const std::string& fileName) : values_(iniFileContent(fileName)) { }

std::string IniSnapshot::readString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const
{
    return values_.value(section, key).value_or(defaultValue);
}

std::optional<std::string> IniSnapshot::value(const std::string& section, const std::string& key) const
{
    return values_.value(section, key);
}
