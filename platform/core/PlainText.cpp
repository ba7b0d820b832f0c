// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainText.h"

#include <algorithm>

namespace {

// The length of `text` less a UTF-8 sequence that its end cuts short: a lead
// byte among the last three whose sequence runs past the end.
std::size_t wholeCharactersLength(std::string_view text)
{
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

} // namespace

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isDecimal(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return lowerAscii(c); });
    return lower;
}

TextLine lineAt(std::string_view text, std::size_t begin)
{
    const std::size_t contentEnd = std::min(text.find_first_of("\r\n", begin), text.size());
    std::size_t end = contentEnd;
    if (end < text.size())
        end += text.substr(end, 2) == "\r\n" ? 2 : 1;
    return {begin, contentEnd, end};
}

std::string_view firstLineOf(std::string_view text)
{
    return text.substr(0, lineAt(text, 0).contentEnd);
}

std::string_view wholeLinesOf(std::string_view prefix)
{
    const std::size_t lastBreak = prefix.find_last_of("\r\n");
    return prefix.substr(0,
                         lastBreak != std::string_view::npos ? lastBreak + 1 : wholeCharactersLength(prefix));
}
