#pragma once

#include <optional>
#include <string>
#include <string_view>

// The settings-file line format on a file's whole content, apart from the file
// itself, so that reading and writing stay pure text operations.

// The value of `key` in `section`, or nothing when the section or key is absent.
std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key);

// The content with `key` in `section` set to `value`; each of the three is
// taken up to its first line break, and an existing line keeps its key's spelling.
std::string IniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);
