// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLines.h"

#include "Exception.h"
#include "Files.h"
#include "Messages.h"
#include "PlainText.h"

#include <string_view>

namespace {

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const TextLine line = lineAt(text, begin);
        lines.emplace_back(text.substr(begin, line.contentEnd - begin));
        begin = line.end;
    }
    return lines;
}

} // namespace

void TextLines::loadFromFile(const std::string& fileName)
{
    setText(readFileBytes(fileName));
}

void TextLines::setText(const std::string& text)
{
    lines_ = splitLines(std::string_view(text).substr(0, text.find('\0')));
}

int TextLines::count() const
{
    return static_cast<int>(lines_.size());
}

const std::string& TextLines::strings(int index) const
{
    if (index < 0 || index >= count())
        throw Exception(format(SListIndexError, {std::to_string(index)}));
    return lines_[static_cast<std::size_t>(index)];
}

std::string TextLines::text() const
{
    std::string text;
    for (const auto& line : lines_)
        text += line + "\r\n";
    return text;
}
