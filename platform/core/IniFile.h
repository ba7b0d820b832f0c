// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// One key to write; without a value, the key's lines are taken out.
struct IniChange {
    std::string section;
    std::string key;
    std::optional<std::string> value;
};

// A settings file of sections and key=value lines. Every read and every write
// opens the file; nothing is cached, so a write is on disk when it returns and
// a change made by hand is seen by the next read. The line format is
// IniText's; CONTRIBUTING, "The settings file", gives its rules in full.
class IniFile {
public:
    explicit IniFile(std::string fileName);

    const std::string& fileName() const { return fileName_; }

    // The value of `key` in `section`, names matched letter case aside, blanks
    // and one pair of quotes around it dropped, at most 2,047 bytes. An absent
    // file, section or key gives `defaultValue`; a file that is there but
    // cannot be read raises as iniFileContent does, since its defaults would
    // stand for a program never set up.
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // Sets `key` in `section` to `value`, each taken up to its first line
    // break: an existing line is replaced in place, else the line goes at the
    // section's end, a missing section at the file's end, and a missing file
    // is made. Other lines keep their bytes; a file that is a link stays one. Raises "Unable
    // to write to %s" with the file's path when the write fails or something
    // that cannot be read stands at the path, which is then left as it is.
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    // Writes each value in order as writeString does, in one replacement of
    // the file: after a crash or a failed write the file holds all of them or
    // none. A key without a value is taken out: every line of it in the
    // section goes, and every other byte stays.
    void writeStrings(const std::vector<IniChange>& values);

private:
    std::string fileName_;
};
