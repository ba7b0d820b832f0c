// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsInteger.h"

#include "Exception.h"
#include "Messages.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

constexpr std::uint64_t MaxMagnitude = 0x80000000u; // of a negative decimal

std::optional<unsigned> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// The magnitude of all of `digits` in `base`, or nothing when a character is
// not a digit, there is none, or it exceeds `limit`.
std::optional<std::uint64_t> magnitude(std::string_view digits, unsigned base, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = hexDigit(c);
        if (!digit || *digit >= base)
            return std::nullopt;
        value = value * base + *digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// The hexadecimal lead-in at the start of `s`, or 0 when there is none.
std::size_t hexLeadIn(std::string_view s)
{
    if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X'))
        return 1;
    if (s.starts_with("0x") || s.starts_with("0X"))
        return 2;
    return 0;
}

std::optional<int> parse(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    const bool negative = s.starts_with('-');
    if (negative || s.starts_with('+'))
        s.remove_prefix(1);
    // Hexadecimal gives 32 bits, which may read as a negative number.
    const std::size_t leadIn = hexLeadIn(s);
    const auto value = leadIn ? magnitude(s.substr(leadIn), 16, 0xFFFFFFFFu)
                              : magnitude(s, 10, negative ? MaxMagnitude : MaxMagnitude - 1);
    if (!value)
        return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(*value);
    // Negating in unsigned arithmetic wraps as two's complement does.
    return static_cast<int>(negative ? 0u - bits : bits);
}

} // namespace

int parseSettingsInteger(const std::string& text)
{
    const auto value = parse(text);
    if (!value)
        throw Exception(format(SInvalidInteger, {text}));
    return *value;
}

std::string intToStr(int value)
{
    return std::to_string(value);
}
