// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Blanks, an optional sign, then decimal digits within the signed 32-bit range,
// or up to 32 bits of hexadecimal after "$", "0x", "0X", "x" or "X".
// Anything else raises "'%s' is not a valid integer value".
int parseSettingsInteger(const std::string& text);

std::string intToStr(int value);
