#include "MemIniFile.h"

#include "Exception.h"
#include "Files.h"

std::string IniFileContent(const std::string& fileName)
{
    try {
        return ReadFileBytes(fileName);
    } catch (const Exception&) {
        return {};
    }
}

TMemIniFile::TMemIniFile(const std::string& fileName) : values_(IniFileContent(fileName)) { }

std::string TMemIniFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const
{
    return values_.Value(section, key).value_or(defaultValue);
}
