// SPDX-License-Identifier: GPL-3.0-or-later
// Input: one byte choosing the key and the letter case of its names, then the
// value up to the first NUL (values never hold one), then the file's content.
// Writing the value and reading it back gives its first line as the reader
// cleans it, and no other key reads differently afterwards; the content read
// once for many keys gives each key as a single read of it does.
#include "IniText.h"
#include "Require.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace {

struct Key {
    std::string_view section;
    std::string_view name;
};

constexpr std::array<Key, 8> ProgramKeys{{{"ORIGINAL", "SAVEFOLDER"},
                                          {"ORIGINAL", "EXE"},
                                          {"ORIGINAL", "SCRIPTS"},
                                          {"DESCRIPTION", "LASTMOD"},
                                          {"MODS", "NAME0"},
                                          {"MODS", "DESCRIPTION0"},
                                          {"MODS", "SCREENSHOT12"},
                                          {"MODS", "FOLDER1"}}};

// Names found in a content are capped, so that a long one stays quick to check.
constexpr std::size_t MaxFoundNames = 4;
constexpr std::size_t MaxValueBytes = 2047;

std::string lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string_view trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string_view firstLine(std::string_view s)
{
    return s.substr(0, s.find_first_of("\r\n"));
}

// What a read gives for a line's value: trimmed, one pair of quotes removed.
std::string_view cleaned(std::string_view value)
{
    value = trim(value);
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return value;
}

// A longer value is cut by at most a split UTF-8 character's three bytes more.
bool readsAs(std::string_view read, std::string_view expected)
{
    if (expected.size() <= MaxValueBytes)
        return read == expected;
    return read.size() <= MaxValueBytes && read.size() + 3 >= MaxValueBytes && expected.starts_with(read);
}

// Names compare without regard to letter case, so they are kept in lower case.
struct Names {
    std::set<std::string> sections;
    std::set<std::string> keys;
};

// The program's names and the first few standing in the content.
Names namesToCheck(std::string_view text)
{
    Names names;
    for (const Key& key : ProgramKeys) {
        names.sections.insert(lower(key.section));
        names.keys.insert(lower(key.name));
    }
    std::size_t found = 0;
    while (!text.empty() && found < MaxFoundNames) {
        const std::string_view line = trim(firstLine(text));
        text.remove_prefix(std::min(text.size(), firstLine(text).size() + 1));
        if (line.starts_with('[') && line.find(']') != std::string_view::npos)
            names.sections.insert(lower(trim(line.substr(1, line.rfind(']') - 1))));
        else if (line.find('=') != std::string_view::npos)
            names.keys.insert(lower(trim(line.substr(0, line.find('=')))));
        else
            continue;
        ++found;
    }
    return names;
}

// And the file read once for many keys reads each as a single read does.
void requireOthersUnchanged(std::string_view before, std::string_view after, const Key& written)
{
    const Names names = namesToCheck(before);
    const IniLookup indexed(before);
    for (const std::string& section : names.sections)
        for (const std::string& key : names.keys) {
            require(indexed.value(section, key) == iniValue(before, section, key));
            if (section != lower(written.section) || key != lower(written.name))
                require(iniValue(before, section, key) == iniValue(after, section, key));
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const Key key = ProgramKeys[data[0] % ProgramKeys.size()];
    const auto nameFor = [&](std::string_view name, int bit) {
        return data[0] & (1 << bit) ? lower(name) : std::string(name);
    };
    const std::string_view rest = input.substr(1);
    const std::string_view value = rest.substr(0, rest.find('\0'));
    const std::string_view text = rest.substr(std::min(rest.size(), value.size() + 1));

    const std::string written = iniWithValue(text, nameFor(key.section, 3), nameFor(key.name, 3), value);
    const auto read = iniValue(written, nameFor(key.section, 4), nameFor(key.name, 4));
    require(read && readsAs(*read, cleaned(firstLine(value))));
    requireOthersUnchanged(text, written, key);
    return 0;
}
