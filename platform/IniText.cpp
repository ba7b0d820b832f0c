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

std::vector<TextLine> SplitLines(std::string_view text)
{
    std::vector<TextLine> lines;
    for (std::size_t begin = 0; begin < text.size(); begin = lines.back().end)
        lines.push_back(LineAt(text, begin));
    return lines;
}

std::string_view TextOf(std::string_view text, const TextLine& line)
{
    return text.substr(line.begin, line.contentEnd - line.begin);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// "[", the name, "]" after optional blanks. As with the profile functions, the
// name runs to the line's last "]" and whatever follows it is ignored.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// Only the first occurrence of a section name is searched and written; a later
// one of the same name is never seen, as with the profile functions.
std::optional<Section> FindSection(std::string_view text, const std::vector<TextLine>& lines,
                                   std::string_view name)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto found = SectionName(TextOf(text, lines[i]));
        if (!found || !SameName(*found, name))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !SectionName(TextOf(text, lines[end])))
            ++end;
        return Section{i, end};
    }
    return std::nullopt;
}

bool IsKeyLine(std::string_view line, std::string_view key)
{
    // A line that does not begin with the key is passed over without looking
    // for its "=": most lines of a section hold other keys.
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    if (!SameName(line.substr(0, key.size()), key))
        return false;
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && SameName(Trim(line.substr(0, equals)), key);
}

// The key as a key line spells it, which a rewrite of the line keeps, as the
// profile functions do.
std::string_view KeyNameOf(std::string_view keyLine)
{
    return Trim(keyLine.substr(0, keyLine.find('=')));
}

std::optional<std::size_t> FindKey(std::string_view text, const std::vector<TextLine>& lines,
                                   const Section& section, std::string_view key)
{
    for (std::size_t i = section.header + 1; i < section.end; ++i)
        if (IsKeyLine(TextOf(text, lines[i]), key))
            return i;
    return std::nullopt;
}

std::string_view Unquoted(std::string_view value)
{
    value = Trim(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A UTF-8 character that the cut would split goes whole; it has at most three
// continuation bytes, so text that is not UTF-8 loses no more than that.
std::string_view CutToLimit(std::string_view value)
{
    if (value.size() <= MaxValueBytes)
        return value;
    std::size_t cut = MaxValueBytes;
    for (int i = 0; i < 3 && cut > 0 && IsContinuationByte(value[cut]); ++i)
        --cut;
    return value.substr(0, cut);
}

std::string KeyLine(std::string_view key, std::string_view value)
{
    return std::string(key) + "=" + std::string(value);
}

std::size_t LastNonBlankLine(std::string_view text, const std::vector<TextLine>& lines,
                             const Section& section)
{
    for (std::size_t i = section.end - 1; i > section.header; --i)
        if (!Trim(TextOf(text, lines[i])).empty())
            return i;
    return section.header;
}

// A new line goes after `line`, which is first ended when it is the file's last
// line and has no line end.
std::string InsertedAfter(std::string_view text, const TextLine& line, const std::string& newLine)
{
    std::string inserted = line.end == line.contentEnd ? std::string(NewLine) : std::string();
    inserted += newLine;
    inserted += NewLine;
    std::string result(text);
    result.insert(line.end, inserted);
    return result;
}

std::string WithSectionAppended(std::string_view text, std::string_view section, const std::string& newLine)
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

std::string_view WithoutByteOrderMark(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const std::vector<TextLine> lines = SplitLines(text);
    const auto found = FindSection(text, lines, section);
    if (!found)
        return WithSectionAppended(text, section, KeyLine(key, value));
    if (const auto at = FindKey(text, lines, *found, key)) {
        const TextLine& line = lines[*at];
        std::string result(text);
        result.replace(line.begin, line.contentEnd - line.begin,
                       KeyLine(KeyNameOf(TextOf(text, line)), value));
        return result;
    }
    return InsertedAfter(text, lines[LastNonBlankLine(text, lines, *found)], KeyLine(key, value));
}

} // namespace

// One pass that stops at the key, for a single read.
std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key)
{
    text = WithoutByteOrderMark(text);
    bool inSection = false;
    for (std::size_t begin = 0; begin < text.size();) {
        const TextLine line = LineAt(text, begin);
        begin = line.end;
        const std::string_view content = TextOf(text, line);
        const auto name = SectionName(content);
        if (inSection && name)
            return std::nullopt;
        if (inSection && IsKeyLine(content, key))
            return std::string(CutToLimit(Unquoted(content.substr(content.find('=') + 1))));
        inSection = inSection || (name && SameName(*name, section));
    }
    return std::nullopt;
}

TIniValues::TIniValues(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    Keys* keys = nullptr;
    for (std::size_t begin = 0; begin < text.size();) {
        const TextLine line = LineAt(text, begin);
        begin = line.end;
        const std::string_view content = TextOf(text, line);
        if (const auto name = SectionName(content)) {
            const auto [section, first] = sections_.try_emplace(LowerAscii(*name));
            keys = first ? &section->second : nullptr;
            continue;
        }
        const std::size_t equals = content.find('=');
        if (keys != nullptr && equals != std::string_view::npos)
            keys->try_emplace(LowerAscii(Trim(content.substr(0, equals))),
                              CutToLimit(Unquoted(content.substr(equals + 1))));
    }
}

std::optional<std::string> TIniValues::Value(std::string_view section, std::string_view key) const
{
    const auto keys = sections_.find(LowerAscii(section));
    if (keys == sections_.end())
        return std::nullopt;
    const auto value = keys->second.find(LowerAscii(key));
    if (value == keys->second.end())
        return std::nullopt;
    return value->second;
}

std::string IniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value)
{
    // What one line can hold of a text: the part before its first line break,
    // as a single-line edit keeps it. The rest would stand in the file as lines
    // of its own, read as keys or sections.
    section = FirstLineOf(section);
    key = FirstLineOf(key);
    value = FirstLineOf(value);
    const std::string_view body = WithoutByteOrderMark(text);
    return std::string(text.substr(0, text.size() - body.size())) + WithValue(body, section, key, value);
}

std::string IniWithoutKey(std::string_view text, std::string_view section, std::string_view key)
{
    section = FirstLineOf(section);
    key = FirstLineOf(key);
    const std::string_view body = WithoutByteOrderMark(text);
    std::string result(text.substr(0, text.size() - body.size()));
    const std::vector<TextLine> lines = SplitLines(body);
    const auto found = FindSection(body, lines, section);
    std::size_t kept = 0;
    if (found)
        for (std::size_t i = found->header + 1; i < found->end; ++i)
            if (IsKeyLine(TextOf(body, lines[i]), key)) {
                result += body.substr(kept, lines[i].begin - kept);
                kept = lines[i].end;
            }
    result += body.substr(kept);
    return result;
}
