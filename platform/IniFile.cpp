#include "IniFile.h"

#include "Exception.h"
#include "Files.h"
#include "IniText.h"
#include "Messages.h"

#include <utility>

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    std::string text;
    try {
        text = ReadFileBytes(fileName_);
    } catch (const Exception&) {
        return defaultValue;
    }
    return IniValue(text, section, key).value_or(defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value)
{
    // A file that exists but cannot be read must not be replaced by one line.
    std::string text;
    if (FileExists(fileName_)) {
        try {
            text = ReadFileBytes(fileName_);
        } catch (const Exception&) {
            throw Exception(Format(SIniFileWriteError, fileName_));
        }
    }
    if (!WriteFileBytes(fileName_, IniWithValue(text, section, key, value)))
        throw Exception(Format(SIniFileWriteError, FileName()));
}
