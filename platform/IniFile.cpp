/*
 * Reads and writes settings by running the IniText functions over the file's whole content. Each
 * call starts from a fresh read, and both writing methods end in a single WriteFileBytes of the
 * edited text.
 */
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
    return IniValue(IniFileContent(fileName_), section, key).value_or(defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    WriteStrings({{section, key, value}});
}

void TIniFile::WriteStrings(const std::vector<TIniValue>& values)
{
    // Anything at the path that cannot be read, a folder or a pipe included,
    // must not be replaced by one line.
    std::string text;
    if (ReadFileIfPresent(fileName_, text) != 0)
        throw Exception(Format(SIniFileWriteError, FileName()));
    // Each edit works on the text the one before it left, so when a key is listed twice the later
    // entry decides.
    for (const TIniValue& v : values)
        text =
            v.Value ? IniWithValue(text, v.Section, v.Key, *v.Value) : IniWithoutKey(text, v.Section, v.Key);
    if (!WriteFileBytes(fileName_, text))
        throw Exception(Format(SIniFileWriteError, FileName()));
}
