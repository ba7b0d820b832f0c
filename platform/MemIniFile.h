#pragma once

#include "IniText.h"

#include <string>

// A settings file read once: every value is looked up in that one reading,
// by the same rules as TIniFile's reads. For a run of reads that belong
// together, such as a whole catalogue, which would otherwise read the file
// once for each of its keys.
class TMemIniFile {
public:
    // An absent or unreadable file reads as an empty one.
    explicit TMemIniFile(const std::string& fileName);

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

private:
    TIniValues values_;
};

// The bytes of a settings file; an absent or unreadable one gives none.
std::string IniFileContent(const std::string& fileName);
