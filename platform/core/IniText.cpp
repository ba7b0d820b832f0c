// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniText.h"

#include "PlainText.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// What one read returns at most, as the profile functions' 2,048-byte buffer holds.
constexpr std::size_t MaxValueBytes = 2047;
constexpr std::string_view NewLine = "\r\n";
// Editors put one before the first line of a UTF-8 file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Lines [header + 1, end) are the section's body, up to the next section line.
struct Section {
    std::size_t header;
    std::size_t end;
};

std::vector<TextLine> splitLines(std::string_view text)
{
    std::vector<TextLine> lines;
    for (std::size_t begin = 0; begin < text.size(); begin = lines.back().end)
        lines.push_back(lineAt(text, begin));
    return lines;
}

std::string_view textOf(std::string_view text, const TextLine& line)
{
    return text.substr(line.begin, line.contentEnd - line.begin);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// "[", the name, "]" after optional blanks. As with the profile functions, the
// name runs to the line's last "]" and whatever follows it is ignored.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

// Only the first occurrence of a section name is searched and written; a later
// one of the same name is never seen, as with the profile functions.
std::optional<Section> findSection(std::string_view text, const std::vector<TextLine>& lines,
                                   std::string_view name)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto found = sectionName(textOf(text, lines[i]));
        if (!found || !sameName(*found, name))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !sectionName(textOf(text, lines[end])))
            ++end;
        return Section{i, end};
    }
    return std::nullopt;
}

bool isKeyLine(std::string_view line, std::string_view key)
{
    // A line that does not begin with the key is passed over without looking
    // for its "=": most lines of a section hold other keys.
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    if (!sameName(line.substr(0, key.size()), key))
        return false;
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && sameName(trim(line.substr(0, equals)), key);
}

// The key as a key line spells it, which a rewrite of the line keeps, as the
// profile functions do.
std::string_view keyNameOf(std::string_view keyLine)
{
    return trim(keyLine.substr(0, keyLine.find('=')));
}

std::optional<std::size_t> findKey(std::string_view text, const std::vector<TextLine>& lines,
                                   const Section& section, std::string_view key)
{
    for (std::size_t i = section.header + 1; i < section.end; ++i)
        if (isKeyLine(textOf(text, lines[i]), key))
            return i;
    return std::nullopt;
}

std::string_view unquoted(std::string_view value)
{
    value = trim(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A UTF-8 character that the cut would split goes whole; it has at most three
// continuation bytes, so text that is not UTF-8 loses no more than that.
std::string_view cutToLimit(std::string_view value)
{
    if (value.size() <= MaxValueBytes)
        return value;
    std::size_t cut = MaxValueBytes;
    for (int i = 0; i < 3 && cut > 0 && isContinuationByte(value[cut]); ++i)
        --cut;
    return value.substr(0, cut);
}

std::string keyLine(std::string_view key, std::string_view value)
{
    return std::string(key) + "=" + std::string(value);
}

std::size_t lastNonBlankLine(std::string_view text, const std::vector<TextLine>& lines,
                             const Section& section)
{
    for (std::size_t i = section.end - 1; i > section.header; --i)
        if (!trim(textOf(text, lines[i])).empty())
            return i;
    return section.header;
}

// A new line goes after `line`, which is first ended when it is the file's last
// line and has no line end.
std::string insertedAfter(std::string_view text, const TextLine& line, const std::string& newLine)
{
    std::string inserted = line.end == line.contentEnd ? std::string(NewLine) : std::string();
    inserted += newLine;
    inserted += NewLine;
    std::string result(text);
    result.insert(line.end, inserted);
    return result;
}

std::string withSectionAppended(std::string_view text, std::string_view section, const std::string& newLine)
{
    std::string result(text);
    if (!result.empty() && result.back() != '\n' && result.back() != '\r')
        result += NewLine;
    result += '[';
    result += section;
    result += ']';
    result += NewLine;
    result += newLine;
    result += NewLine;
    return result;
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const std::vector<TextLine> lines = splitLines(text);
    const auto found = findSection(text, lines, section);
    if (!found)
        return withSectionAppended(text, section, keyLine(key, value));
    if (const auto at = findKey(text, lines, *found, key)) {
        const TextLine& line = lines[*at];
        std::string result(text);
        result.replace(line.begin, line.contentEnd - line.begin,
                       keyLine(keyNameOf(textOf(text, line)), value));
        return result;
    }
    return insertedAfter(text, lines[lastNonBlankLine(text, lines, *found)], keyLine(key, value));
}

} // namespace

// One pass that stops at the key, for a single read.
std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key)
{
    text = withoutByteOrderMark(text);
    bool inSection = false;
    for (std::size_t begin = 0; begin < text.size();) {
        const TextLine line = lineAt(text, begin);
        begin = line.end;
        const std::string_view content = textOf(text, line);
        const auto name = sectionName(content);
        if (inSection && name)
            return std::nullopt;
        if (inSection && isKeyLine(content, key))
            return std::string(cutToLimit(unquoted(content.substr(content.find('=') + 1))));
        inSection = inSection || (name && sameName(*name, section));
    }
    return std::nullopt;
}

IniLookup::IniLookup(std::string_view text)
{
    text = withoutByteOrderMark(text);
    Keys* keys = nullptr;
    for (std::size_t begin = 0; begin < text.size();) {
        const TextLine line = lineAt(text, begin);
        begin = line.end;
        const std::string_view content = textOf(text, line);
        if (const auto name = sectionName(content)) {
            const auto [section, first] = sections_.try_emplace(lowerAscii(*name));
            keys = first ? &section->second : nullptr;
            continue;
        }
        const std::size_t equals = content.find('=');
        if (keys != nullptr && equals != std::string_view::npos)
            keys->try_emplace(lowerAscii(trim(content.substr(0, equals))),
                              cutToLimit(unquoted(content.substr(equals + 1))));
    }
}

std::optional<std::string> IniLookup::value(std::string_view section, std::string_view key) const
{
    const auto keys = sections_.find(lowerAscii(section));
    if (keys == sections_.end())
        return std::nullopt;
    const auto value = keys->second.find(lowerAscii(key));
    if (value == keys->second.end())
        return std::nullopt;
    return value->second;
}

std::string iniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value)
{
    // What one line can hold of a text: the part before its first line break,
    // as a single-line edit keeps it. The rest would stand in the file as lines
    // of its own, read as keys or sections.
    section = firstLineOf(section);
    key = firstLineOf(key);
    value = firstLineOf(value);
    const std::string_view body = withoutByteOrderMark(text);
    return std::string(text.substr(0, text.size() - body.size())) + withValue(body, section, key, value);
}

std::string iniWithoutKey(std::string_view text, std::string_view section, std::string_view key)
{
    section = firstLineOf(section);
    key = firstLineOf(key);
    const std::string_view body = withoutByteOrderMark(text);
    std::string result(text.substr(0, text.size() - body.size()));
    const std::vector<TextLine> lines = splitLines(body);
    const auto found = findSection(body, lines, section);
    std::size_t kept = 0;
    if (found)
        for (std::size_t i = found->header + 1; i < found->end; ++i)
            if (isKeyLine(textOf(body, lines[i]), key)) {
                result += body.substr(kept, lines[i].begin - kept);
                kept = lines[i].end;
            }
    result += body.substr(kept);
    return result;
}
