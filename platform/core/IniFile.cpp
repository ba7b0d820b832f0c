// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include "Exception.h"
#include "Files.h"
#include "IniSnapshot.h"
#include "IniText.h"
#include "Messages.h"

#include <utility>

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)) { }

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const
{
    return iniValue(iniFileContent(fileName_), section, key).value_or(defaultValue);
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value)
{
    writeStrings({{section, key, value}});
}

void IniFile::writeStrings(const std::vector<IniChange>& values)
{
    // Anything at the path that cannot be read, a folder or a pipe included,
    // must not be replaced by one line.
    std::string text;
    if (readFileIfPresent(fileName_, text) != 0)
        throw Exception(format(SIniFileWriteError, {fileName()}));
    for (const IniChange& v : values)
        text =
            v.value ? iniWithValue(text, v.section, v.key, *v.value) : iniWithoutKey(text, v.section, v.key);
    if (!writeFileBytes(fileName_, text))
        throw Exception(format(SIniFileWriteError, {fileName()}));
}
