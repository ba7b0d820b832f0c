#include "IniFile.h"

#include "Exception.h"
#include "Files.h"
#include "IniText.h"
#include "MemIniFile.h"
#include "Messages.h"

#include <utility>

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) { }

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    return TMemIniFile(fileName_).ReadString(section, key, defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    // Anything at the path that cannot be read, a folder or a pipe included,
    // must not be replaced by one line.
    std::string text;
    if (PathExists(fileName_)) {
        try {
            text = ReadFileBytes(fileName_);
        } catch (const Exception&) {
            throw Exception(Format(SIniFileWriteError, FileName()));
        }
    }
    if (!WriteFileBytes(fileName_, IniWithValue(text, section, key, value)))
        throw Exception(Format(SIniFileWriteError, FileName()));
}
