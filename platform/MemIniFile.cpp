/*
 * Loads a settings file once, at construction, and answers lookups from the parsed values, so
 * later changes to the file are not seen. IniFileContent also supplies TIniFile's reads.
 */
#include "MemIniFile.h"

#include "Exception.h"
#include "Files.h"
#include "Messages.h"

std::string IniFileContent(const std::string& fileName)
{
    std::string bytes;
    // An absent file gives 0 and empty bytes, so lookups then find nothing.
    if (const int error = ReadFileIfPresent(fileName, bytes))
        throw Exception(WithReason(Format(SIniFileReadError, fileName), error));
    return bytes;
}

TMemIniFile::TMemIniFile(const std::string& fileName) : values_(IniFileContent(fileName)) { }

std::string TMemIniFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const
{
    return values_.Value(section, key).value_or(defaultValue);
}

std::optional<std::string> TMemIniFile::Value(const std::string& section, const std::string& key) const
{
    return values_.Value(section, key);
}
