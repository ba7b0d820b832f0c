#pragma once

#include <cstdint>
#include <string>

// Bytes that are different for each seed, as a screenshot's or a game file's are.
std::string NoiseBytes(std::size_t size, std::uint32_t seed);

// A 24-bit uncompressed Windows bitmap, bottom row first, filled with noise.
std::string BitmapBytes(int width, int height, std::uint32_t seed);
