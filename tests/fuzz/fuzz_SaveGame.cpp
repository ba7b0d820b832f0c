// SPDX-License-Identifier: GPL-3.0-or-later
// Input: a save slot's bytes. The reader must answer for any bytes; it is
// given them as they are and again with their checksum made right, so that
// the mutations reach the blocks behind the check. A save is whole only at
// the game's size with the tag first, and what it shows is printable text
// and a progress from 0 to 100.
#include "Require.h"
#include "SaveGame.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

bool printable(const std::optional<std::string>& text)
{
    if (!text)
        return true;
    for (const char c : *text)
        if (c < 0x20 || c > 0x7E)
            return false;
    return !text->empty();
}

void check(const std::string& bytes)
{
    const SaveGame save = readSaveGame(bytes);
    require(save.size == bytes.size());
    require(!save.whole() || (bytes.size() == SaveGameSize && bytes.starts_with("BLOCK")));
    require(printable(save.title) && printable(save.missionKey));
    require(!save.progressPercent || (*save.progressPercent >= 0 && *save.progressPercent <= 100));
    require(!save.saved || (save.saved->month >= 1 && save.saved->month <= 12 && save.saved->day >= 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    if (bytes.size() >= 4) {
        std::uint32_t sum = 0;
        for (std::size_t n = 0; n + 4 < bytes.size(); ++n)
            sum += static_cast<unsigned char>(bytes[n]);
        for (std::size_t n = 0; n < 4; ++n)
            bytes[bytes.size() - 4 + n] = static_cast<char>(sum >> (8 * n));
        check(bytes);
    }
    return 0;
}
