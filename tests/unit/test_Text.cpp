// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"
#include "Paths.h"
#include "Text.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Decoding {
    const char* name;
    std::string bytes;
    QString shown;
};

void PrintTo(const Decoding& d, std::ostream* os)
{
    *os << d.name;
}

class Shown : public ::testing::TestWithParam<Decoding> { };

TEST_P(Shown, IsUtf8WhenValidAndWindows1252Otherwise)
{
    EXPECT_EQ(toQString(GetParam().bytes), GetParam().shown);
}

// "ab\xC3" ends inside a two-byte UTF-8 sequence, so it is read as Windows-1252 and its last byte
// shows as U+00C3. The five codes without a Windows-1252 character keep their number, as 0x81
// becomes U+0081.
INSTANTIATE_TEST_SUITE_P(
    , Shown,
    ::testing::Values(Decoding{"utf8", "Caf\xC3\xA9 \xE2\x82\xAC", QString::fromUtf8("Caf\u00E9 \u20AC")},
                      Decoding{"windows1252", "Caf\xE9 \x80 \x93quoted\x94",
                               QString::fromUtf8("Caf\u00E9 \u20AC \u201Cquoted\u201D")},
                      Decoding{"codesWindows1252LeavesOut", "\x81\x8D\x8F\x90\x9D",
                               QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
                      // One stray byte makes the whole text Windows-1252, its UTF-8 pair too.
                      Decoding{"mixed", "\xC3\xA9 \xE9", QString::fromUtf8("\u00C3\u00A9 \u00E9")},
                      Decoding{"cutUtf8", "ab\xC3", QString::fromUtf8("ab\u00C3")},
                      Decoding{"plain", "plain", "plain"}),
    [](const auto& row) { return std::string(row.param.name); });

struct Cut {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string kept;
};

void PrintTo(const Cut& c, std::ostream* os)
{
    *os << c.name;
}

class TextCut : public ::testing::TestWithParam<Cut> { };

TEST_P(TextCut, KeepsNoPartOfACharacter)
{
    EXPECT_EQ(cutOnCharacter(GetParam().text, GetParam().maxBytes), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(, TextCut,
                         ::testing::Values(Cut{"short", "Caf\xC3\xA9", 5, "Caf\xC3\xA9"},
                                           Cut{"ascii", "abcdef", 4, "abcd"},
                                           Cut{"twoBytesSplit", "Caf\xC3\xA9s", 4, "Caf"},
                                           Cut{"fourBytesSplit", "a\xF0\x9F\x8E\xAE", 4, "a"},
                                           Cut{"onABoundary", "a\xF0\x9F\x8E\xAE!", 5, "a\xF0\x9F\x8E\xAE"},
                                           // Each byte of Windows-1252 is a character.
                                           Cut{"windows1252", "Caf\xE9\xE9", 4, "Caf\xE9"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Names are told apart as the list shows them: letter case aside, accents
// and Windows-1252 bytes decoded first.
TEST(SameTextIgnoringCase, ComparesTheTextsShown)
{
    EXPECT_TRUE(sameTextIgnoringCase("Fast Cars", "FAST cars"));
    EXPECT_TRUE(sameTextIgnoringCase("Caf\xC3\xA9", "CAF\xC3\x89"));
    EXPECT_TRUE(sameTextIgnoringCase("Caf\xE9", "caf\xC3\xA9"));
    EXPECT_FALSE(sameTextIgnoringCase("Cafe", "Caf\xC3\xA9"));
}

// A save file's time is shown whatever year it gives, even one of five digits.
TEST(LocalDateTime, ShowsAnyYearWhole)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(localDateTime(0), "1970-01-01 00:00:00");
    EXPECT_EQ(localDateTime(253402300800), "10000-01-01 00:00:00");
}

// Paths are joined with one separator, whichever way the folder is spelt:
// recorded folders end with one, folders found on disk do not.
TEST(JoinPath, PutsOneSeparatorBetween)
{
    EXPECT_EQ(joinPath("/games/saves", "GTASAsf1.b"), "/games/saves/GTASAsf1.b");
    EXPECT_EQ(joinPath("/games/saves/", "GTASAsf1.b"), "/games/saves/GTASAsf1.b");
    EXPECT_EQ(joinPath("/", "proc"), "/proc");
    EXPECT_EQ(joinPath("", "original.bmp"), "original.bmp");
    EXPECT_EQ(joinPath("/home/player", ".steam/steam"), "/home/player/.steam/steam");
    EXPECT_EQ(withTrailingSeparator("/games/saves"), "/games/saves/");
    EXPECT_EQ(withTrailingSeparator("/games/saves/"), "/games/saves/");
    EXPECT_EQ(withTrailingSeparator(""), "");
}

TEST(SizeText, IsTruthfulInBinaryUnits)
{
    const std::vector<std::pair<std::uint64_t, std::string>> sizes = {
        {0, "0 bytes"},          {1, "1 byte"},
        {68, "68 bytes"},        {1023, "1023 bytes"},
        {1024, "1.0 KiB"},       {1536, "1.5 KiB"},
        {10188, "9.9 KiB"},      {10189, "10 KiB"},
        {202752, "198 KiB"},     {1047552, "1023 KiB"},
        {1048575, "1.0 MiB"},    {1610612736, "1.5 GiB"},
        {5ull << 40, "5.0 TiB"}, {5000ull << 40, "5000 TiB"}};
    for (const auto& [bytes, shown] : sizes)
        EXPECT_EQ(sizeText(bytes), shown) << bytes;
}

} // namespace
