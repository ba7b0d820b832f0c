#pragma once

#include <QColor>
#include <string>

// The bytes of a 24-bit Windows bitmap of one colour.
std::string BitmapBytes(int width, int height, QColor colour);
