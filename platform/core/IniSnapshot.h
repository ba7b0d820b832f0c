// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IniText.h"

#include <optional>
#include <string>

// A settings file read once: every value is looked up in that one reading,
// by the same rules as IniFile's reads. For a run of reads that belong
// together, such as a whole catalogue, which would otherwise read the file
// once for each of its keys.
class IniSnapshot {
public:
    // An absent file reads as an empty one; one that is there but cannot be
    // read raises as iniFileContent does.
    explicit IniSnapshot(const std::string& fileName);

    std::string readString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // The value as readString reads it; nothing for an absent key.
    std::optional<std::string> value(const std::string& section, const std::string& key) const;

private:
    IniLookup values_;
};

// The bytes of a settings file; an absent one gives none. Anything at the path
// that cannot be read (a failed open or read, a folder, a pipe, a link that
// names nothing) raises "Unable to read %s" with the path, and the system's
// reason on a second line: taken for an empty file, it would be read as
// defaults and set the program to start afresh over its own state.
std::string iniFileContent(const std::string& fileName);
