/*
 * Builds repeatable byte strings from a seed: a 54-byte little-endian bitmap header, followed by
 * shift-and-xor noise as the pixels.
 */
#include "Bitmap.h"

namespace {

void PutLe(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

} // namespace

std::string NoiseBytes(std::size_t size, std::uint32_t seed)
{
    std::string bytes(size, '\0');
    // The 1 added keeps seed 0 from starting at a zero state, which the shifts below could never
    // leave.
    std::uint32_t state = seed * 2654435761u + 1;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return bytes;
}

std::string BitmapBytes(int width, int height, std::uint32_t seed)
{
    constexpr std::uint32_t HeadersSize = 14 + 40;
    // Each row is padded to a multiple of four bytes: a width of 350 needs 1050 bytes and takes
    // 1052.
    const auto rowBytes = static_cast<std::uint32_t>((width * 3 + 3) / 4 * 4);
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::string bytes = "BM";
    PutLe(bytes, HeadersSize + pixelBytes, 4);
    PutLe(bytes, 0, 4);
    PutLe(bytes, HeadersSize, 4);
    PutLe(bytes, 40, 4);
    PutLe(bytes, static_cast<std::uint32_t>(width), 4);
    PutLe(bytes, static_cast<std::uint32_t>(height), 4);
    PutLe(bytes, 1, 2);
    PutLe(bytes, 24, 2);
    PutLe(bytes, 0, 4);
    PutLe(bytes, pixelBytes, 4);
    PutLe(bytes, 2835, 4);
    PutLe(bytes, 2835, 4);
    PutLe(bytes, 0, 4);
    PutLe(bytes, 0, 4);
    return bytes + NoiseBytes(pixelBytes, seed);
}
