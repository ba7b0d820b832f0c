/*
 * Folds letter case and finds line ends byte by byte, whatever the locale.
 */
#include "PlainText.h"

#include <algorithm>

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return LowerAscii(c); });
    return lower;
}

TextLine LineAt(std::string_view text, std::size_t begin)
{
    // With no break left the search gives npos, which min brings down to the text's size.
    const std::size_t contentEnd = std::min(text.find_first_of("\r\n", begin), text.size());
    std::size_t end = contentEnd;
    // For "a\r\nb" from 0, contentEnd is 1 and end 3, where the next line begins.
    if (end < text.size())
        end += text.substr(end, 2) == "\r\n" ? 2 : 1;
    return {begin, contentEnd, end};
}

std::string_view FirstLineOf(std::string_view text)
{
    return text.substr(0, LineAt(text, 0).contentEnd);
}
