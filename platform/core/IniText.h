// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// The settings-file line format on a file's whole content, apart from the file
// itself, so that reading and writing stay pure text operations.

// The value of `key` in `section`, or nothing when the section or key is absent.
std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key);

// Every value of a content, each as iniValue gives it, from one pass over the
// content: for many reads of one content, which iniValue would each go through
// again up to their key.
class IniLookup {
public:
    explicit IniLookup(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;

private:
    using Keys = std::unordered_map<std::string, std::string>;
    // Names in lower case: the first section of each name, in it the first line of each key.
    std::unordered_map<std::string, Keys> sections_;
};

// The content with `key` in `section` set to `value`; each of the three is
// taken up to its first line break, and an existing line keeps its key's spelling.
std::string iniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

// The content without `key` in `section`: every line of the key in the first
// section of that name goes, line end included, so that a later read finds it
// absent; every other byte stays. The content as it is where there is none.
std::string iniWithoutKey(std::string_view text, std::string_view section, std::string_view key);
