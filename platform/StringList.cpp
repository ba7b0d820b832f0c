/*
 * Splits a text into a vector of lines and joins it again: loading hands the file's bytes to
 * SetText, which replaces the whole list, and Text writes CR LF whatever breaks were read.
 */
#include "StringList.h"

#include "Exception.h"
#include "Files.h"
#include "Messages.h"
#include "PlainText.h"

#include <string_view>

namespace {

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const TextLine line = LineAt(text, begin);
        lines.emplace_back(text.substr(begin, line.contentEnd - begin));
        // Goes on after the break, so "a\r\n\r\nb" gives "a", "" and "b", and an empty text gives
        // no lines.
        begin = line.end;
    }
    return lines;
}

} // namespace

void TStringList::LoadFromFile(const std::string& fileName)
{
    SetText(ReadFileBytes(fileName));
}

void TStringList::SetText(const std::string& text)
{
    // Without a NUL, find gives npos and substr keeps the whole text.
    lines_ = SplitLines(std::string_view(text).substr(0, text.find('\0')));
}

int TStringList::Count() const
{
    return static_cast<int>(lines_.size());
}

const std::string& TStringList::Strings(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(Format(SListIndexError, index));
    return lines_[static_cast<std::size_t>(index)];
}

std::string TStringList::Text() const
{
    std::string text;
    for (const auto& line : lines_)
        text += line + "\r\n";
    return text;
}
