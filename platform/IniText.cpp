#include "IniText.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// What one read returns at most, as the profile functions' 2,048-byte buffer holds.
constexpr std::size_t MaxValueBytes = 2047;
constexpr std::string_view NewLine = "\r\n";

// One line of the content: [begin, contentEnd) is its text, [contentEnd, end)
// its line end (CR LF, LF, lone CR, or nothing on a last line without one).
struct Line {
    std::size_t begin;
    std::size_t contentEnd;
    std::size_t end;
};

// Lines [header + 1, end) are the section's body, up to the next section line.
struct Section {
    std::size_t header;
    std::size_t end;
};

std::vector<Line> SplitLines(std::string_view text)
{
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t contentEnd = std::min(text.find_first_of("\r\n", begin), text.size());
        std::size_t end = contentEnd;
        if (end < text.size())
            end += text.substr(end, 2) == NewLine ? 2 : 1;
        lines.push_back({begin, contentEnd, end});
        begin = end;
    }
    return lines;
}

std::string_view TextOf(std::string_view text, const Line& line)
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

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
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
    const std::size_t close = line.rfind(']');
    if (line.empty() || line.front() != '[' || close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// Only the first occurrence of a section name is searched and written; a later
// one of the same name is never seen, as with the profile functions.
std::optional<Section> FindSection(std::string_view text, const std::vector<Line>& lines,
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

std::optional<std::size_t> FindKey(std::string_view text, const std::vector<Line>& lines,
                                   const Section& section, std::string_view key)
{
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
        const std::string_view line = TextOf(text, lines[i]);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && SameName(Trim(line.substr(0, equals)), key))
            return i;
    }
    return std::nullopt;
}

std::string_view Unquoted(std::string_view value)
{
    value = Trim(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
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

std::size_t LastNonBlankLine(std::string_view text, const std::vector<Line>& lines,
                             const Section& section)
{
    for (std::size_t i = section.end - 1; i > section.header; --i)
        if (!Trim(TextOf(text, lines[i])).empty())
            return i;
    return section.header;
}

// A new line goes after `line`, which is first ended when it is the file's last
// line and has no line end.
std::string InsertedAfter(std::string_view text, const Line& line, const std::string& newLine)
{
    std::string inserted = line.end == line.contentEnd ? std::string(NewLine) : std::string();
    inserted += newLine;
    inserted += NewLine;
    std::string result(text);
    result.insert(line.end, inserted);
    return result;
}

std::string WithSectionAppended(std::string_view text, std::string_view section,
                                const std::string& newLine)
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

} // namespace

std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key)
{
    const std::vector<Line> lines = SplitLines(text);
    const auto found = FindSection(text, lines, section);
    if (!found)
        return std::nullopt;
    const auto at = FindKey(text, lines, *found, key);
    if (!at)
        return std::nullopt;
    const std::string_view line = TextOf(text, lines[*at]);
    return std::string(CutToLimit(Unquoted(line.substr(line.find('=') + 1))));
}

std::string IniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value)
{
    const std::vector<Line> lines = SplitLines(text);
    const std::string newLine = std::string(key) + "=" + std::string(value);
    const auto found = FindSection(text, lines, section);
    if (!found)
        return WithSectionAppended(text, section, newLine);
    if (const auto at = FindKey(text, lines, *found, key)) {
        std::string result(text);
        result.replace(lines[*at].begin, lines[*at].contentEnd - lines[*at].begin, newLine);
        return result;
    }
    return InsertedAfter(text, lines[LastNonBlankLine(text, lines, *found)], newLine);
}
