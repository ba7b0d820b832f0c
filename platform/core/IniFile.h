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
// a change made by hand is seen by the next read.
//
// Reading: section and key names match without regard to letter case, the
// first line with the key counts, blanks around the value are dropped, one pair
// of enclosing double or single quotes is removed, a key with nothing after "="
// reads as "", and at most 2,047 bytes are returned (never half a UTF-8
// character). A UTF-8 byte-order mark at the start of the file is not part of
// its first line. An absent file, section or key gives the default; a file
// that is there but cannot be read raises as iniFileContent does (a failed
// open or read, a folder or a pipe of that name), since its defaults would
// stand for a program never set up.
//
// Writing: an existing key's line is replaced in place by key=value, the key
// spelt as the file spells it; otherwise the line goes after the section's
// last line, a missing section is added at the end, and a missing file is
// created. A new key and section are written as given. The section, the key
// and the value are each written only up to their first line break (CR or
// LF), so a write never adds a line of its own to the file. Lines written end
// in CR LF; other lines keep their bytes, and a byte-order mark stays. A
// settings file that is a symbolic link stays one: the file it names is
// rewritten. A failed write raises "Unable to
// write to %s" with the file's path; so does a write where something that
// cannot be read stands at the path, which is left as it is.
class IniFile {
public:
    explicit IniFile(std::string fileName);

    const std::string& fileName() const { return fileName_; }

    std::string readString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    // Writes each value in order as writeString does, in one replacement of
    // the file: after a crash or a failed write the file holds all of them or
    // none. A key without a value is taken out: every line of it in the
    // section goes, and every other byte stays.
    void writeStrings(const std::vector<IniChange>& values);

private:
    std::string fileName_;
};
