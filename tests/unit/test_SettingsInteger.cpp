// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "SettingsInteger.h"

#include <climits>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct ValidCase {
    const char* name;
    std::string text;
    int value;
};

void PrintTo(const ValidCase& row, std::ostream* os)
{
    *os << row.name;
}

class StrToIntValid : public ::testing::TestWithParam<ValidCase> { };

TEST_P(StrToIntValid, GivesValue)
{
    EXPECT_EQ(parseSettingsInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StrToIntValid,
    ::testing::Values(ValidCase{"Zero", "0", 0}, ValidCase{"Decimal", "42", 42},
                      ValidCase{"LeadingZeros", "007", 7}, ValidCase{"Plus", "+7", 7},
                      ValidCase{"Minus", "-7", -7}, ValidCase{"LeadingSpaces", "   12", 12},
                      ValidCase{"LeadingTabAndSign", "\t -3", -3}, ValidCase{"Max", "2147483647", INT_MAX},
                      ValidCase{"Min", "-2147483648", INT_MIN}, ValidCase{"Dollar", "$FF", 255},
                      ValidCase{"ZeroXLower", "0x1f", 31}, ValidCase{"ZeroXUpper", "0X1F", 31},
                      ValidCase{"XLower", "x10", 16}, ValidCase{"XUpper", "X10", 16},
                      ValidCase{"SignedHex", "-$10", -16}, ValidCase{"PlusHex", "+0xA", 10},
                      ValidCase{"HexAllBitsIsMinusOne", "$FFFFFFFF", -1},
                      ValidCase{"HexTopBitIsMin", "$80000000", INT_MIN},
                      ValidCase{"NegatedHexMinWraps", "-$80000000", INT_MIN},
                      ValidCase{"HexMoreThanEightDigitsWithZeros", "$000000000A", 10},
                      ValidCase{"HexMaxPositive", " 0x7FFFFFFF", INT_MAX}),
    [](const auto& row) { return std::string(row.param.name); });

struct InvalidCase {
    const char* name;
    std::string text;
};

void PrintTo(const InvalidCase& row, std::ostream* os)
{
    *os << row.name;
}

class StrToIntInvalid : public ::testing::TestWithParam<InvalidCase> { };

TEST_P(StrToIntInvalid, RaisesWithText)
{
    const std::string& text = GetParam().text;
    EXPECT_THAT([&] { parseSettingsInteger(text); }, ::testing::ThrowsMessage<Exception>(::testing::StrEq(
                                                         "'" + text + "' is not a valid integer value")))
        << "for '" << text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StrToIntInvalid,
    ::testing::Values(InvalidCase{"Empty", ""}, InvalidCase{"OnlyBlanks", "  "}, InvalidCase{"LonePlus", "+"},
                      InvalidCase{"LoneMinus", "-"}, InvalidCase{"LoneDollar", "$"},
                      InvalidCase{"LoneZeroX", "0x"}, InvalidCase{"LoneX", "X"},
                      InvalidCase{"SignedLeadInOnly", "-$"}, InvalidCase{"AboveMax", "2147483648"},
                      InvalidCase{"BelowMin", "-2147483649"},
                      InvalidCase{"FarTooLong", "99999999999999999999999"},
                      InvalidCase{"HexAbove32Bits", "$100000000"}, InvalidCase{"TrailingBlank", "12 "},
                      InvalidCase{"TrailingLetter", "12a"}, InvalidCase{"Fraction", "1.5"},
                      InvalidCase{"Grouping", "1,000"}, InvalidCase{"BlankAfterSign", "- 1"},
                      InvalidCase{"DoubleSign", "+-1"}, InvalidCase{"SignAfterLeadIn", "0x-1"},
                      InvalidCase{"BadHexDigit", "$1G"}, InvalidCase{"HexWithoutLeadIn", "FF"},
                      InvalidCase{"LeadingNewline", "\n1"}, InvalidCase{"Word", "vazio"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IntToStr, PlainDecimal)
{
    EXPECT_EQ(intToStr(0), "0");
    EXPECT_EQ(intToStr(12), "12");
    EXPECT_EQ(intToStr(INT_MIN), "-2147483648");
}

} // namespace
