#include "IniFile.h"

#include "Exception.h"
#include "Files.h"
#include "IniText.h"
#include "MemIniFile.h"
#include "Messages.h"

#include <utility>

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    return TMemIniFile(fileName_).ReadString(section, key, defaultValue);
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
            throw Exception(Format(SIniFileWriteError, FileName()));
        }
    }
    if (!WriteFileBytes(fileName_, IniWithValue(text, section, key, value)))
        throw Exception(Format(SIniFileWriteError, FileName()));
}
