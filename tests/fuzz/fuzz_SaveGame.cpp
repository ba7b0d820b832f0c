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

bool Printable(const std::optional<std::string>& text)
{
    if (!text)
        return true;
    for (const char c : *text)
        if (c < 0x20 || c > 0x7E)
            return false;
    return !text->empty();
}

void Check(const std::string& bytes)
{
    const TSaveGame save = ReadSaveGame(bytes);
    Require(save.Size == bytes.size());
    Require(!save.Whole() || (bytes.size() == SaveGameSize && bytes.starts_with("BLOCK")));
    Require(Printable(save.Title) && Printable(save.MissionKey));
    Require(!save.ProgressPercent || (*save.ProgressPercent >= 0 && *save.ProgressPercent <= 100));
    Require(!save.Saved || (save.Saved->Month >= 1 && save.Saved->Month <= 12 && save.Saved->Day >= 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    if (bytes.size() >= 4) {
        std::uint32_t sum = 0;
        for (std::size_t n = 0; n + 4 < bytes.size(); ++n)
            sum += static_cast<unsigned char>(bytes[n]);
        for (std::size_t n = 0; n < 4; ++n)
            bytes[bytes.size() - 4 + n] = static_cast<char>(sum >> (8 * n));
        Check(bytes);
    }
    return 0;
}
