// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "TempFolder.h"
#include "TextLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct Lines {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class StringListLoad : public ::testing::TestWithParam<Lines> {
protected:
    TempFolder dir;
};

std::vector<std::string> linesOf(const TextLines& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i)
        lines.push_back(list.strings(i));
    return lines;
}

TEST_P(StringListLoad, SplitsAtEveryLineBreakAndJoinsWithCrLf)
{
    TextLines list;
    list.loadFromFile(dir.write("text.txt", GetParam().bytes));

    EXPECT_EQ(linesOf(list), GetParam().lines);
    std::string joined;
    for (const auto& line : GetParam().lines)
        joined += line + "\r\n";
    EXPECT_EQ(list.text(), joined);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    , StringListLoad,
    ::testing::Values(
        Lines{"empty", "", {}}, Lines{"oneLineNoBreak", "abc", {"abc"}},
        Lines{"lfLines", "a\nb\nc\n", {"a", "b", "c"}}, Lines{"lastLineWithoutBreak", "a\r\nb", {"a", "b"}},
        Lines{"loneCr", "a\rb\r", {"a", "b"}}, Lines{"mixedBreaks", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        Lines{"lfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}}, Lines{"crCrLf", "a\r\r\nb", {"a", "", "b"}},
        Lines{"emptyLinesKept", "\n\na\n\n", {"", "", "a", ""}}, Lines{"onlyABreak", "\r\n", {""}},
        Lines{"stopsAtNul", "a\nb\0c\nd"s, {"a", "b"}}, Lines{"nulFirst", "\0abc"s, {}},
        Lines{"bytesKept", "caf\xC3\xA9 \t=[x]\n", {"caf\xC3\xA9 \t=[x]"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StringList, UnreadableFileAndBadIndexRaiseTheirMessages)
{
    TempFolder dir;
    TextLines list;
    EXPECT_THAT(
        [&] { list.loadFromFile(dir / "missing.txt"); },
        ::testing::ThrowsMessage<Exception>(::testing::StrEq("Cannot open file " + dir / "missing.txt")));

    list.loadFromFile(dir.write("one.txt", "x"));
    EXPECT_THAT([&] { list.strings(1); },
                ::testing::ThrowsMessage<Exception>(::testing::StrEq("List index out of bounds (1)")));
}

} // namespace
