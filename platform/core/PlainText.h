// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte texts as files hold them: letter case is ASCII's, and a line ends at a
// CR LF pair, a lone CR or a lone LF.

char lowerAscii(char c);
std::string lowerAscii(std::string_view text);

// Whether `text` is one or more ASCII digits and nothing else.
bool isDecimal(std::string_view text);

// One line of a text: [begin, contentEnd) is its text, [contentEnd, end) its
// line end, which is empty on a last line without one.
struct TextLine {
    std::size_t begin;
    std::size_t contentEnd;
    std::size_t end;
};

// The line that starts at `begin`.
TextLine lineAt(std::string_view text, std::size_t begin);

// The text before its first line break; all of it when it has none.
std::string_view firstLineOf(std::string_view text);

// The start of `prefix`, the first bytes of a longer text, that cuts neither a
// line nor a character: up to its last line break, or, where it holds none, up
// to its last whole UTF-8 character.
std::string_view wholeLinesOf(std::string_view prefix);
