#include "MemIniFile.h"

#include "Exception.h"
#include "Files.h"
#include "IniText.h"

namespace {

std::string ContentOf(const std::string& fileName)
{
    try {
        return ReadFileBytes(fileName);
    } catch (const Exception&) {
        return {};
    }
}

} // namespace

TMemIniFile::TMemIniFile(const std::string& fileName) : text_(ContentOf(fileName)) { }

std::string TMemIniFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const
{
    return IniValue(text_, section, key).value_or(defaultValue);
}
