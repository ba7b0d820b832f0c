// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstddef>
#include <cstdint>
#include <string>

// The bytes of a 24-bit Windows bitmap of one colour.
std::string bitmapBytes(int width, int height, QColor colour);

// The same bitmap filled with noise, as a screenshot's pixels vary.
std::string noiseBitmapBytes(int width, int height, std::uint32_t seed);

// Bytes that are different for each seed, as a screenshot's or a game file's are.
std::string noiseBytes(std::size_t size, std::uint32_t seed);
