// SPDX-License-Identifier: GPL-3.0-or-later
// Input: the text to convert. ParseSettingsInteger must agree with a plain model of the
// integer syntax and fail with its message naming the text; what IntToStr
// writes must convert back.
#include "Exception.h"
#include "Require.h"
#include "SettingsInteger.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<int> model(std::string_view s)
{
    s.remove_prefix(std::min(s.size(), s.find_first_not_of(" \t")));
    const bool negative = s.starts_with('-');
    if (negative || s.starts_with('+'))
        s.remove_prefix(1);
    int base = 10;
    for (const std::string_view leadIn : {"0x", "0X", "$", "x", "X"})
        if (s.starts_with(leadIn)) {
            s.remove_prefix(leadIn.size());
            base = 16;
            break;
        }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (s.empty() || end != s.data() + s.size() || error != std::errc())
        return std::nullopt;
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFu)
            return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (magnitude > limit)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<int>(negative ? -value : value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> expected = model(text);
    try {
        const int value = parseSettingsInteger(text);
        require(expected == value);
        require(parseSettingsInteger(intToStr(value)) == value);
    } catch (const Exception& e) {
        require(!expected && e.message() == "'" + text + "' is not a valid integer value");
    }
    return 0;
}
