// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapBytes.h"

#include <QBuffer>
#include <QImage>
#include <cstring>

namespace {

std::string bmpOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

} // namespace

std::string bitmapBytes(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return bmpOf(image);
}

std::string noiseBitmapBytes(int width, int height, std::uint32_t seed)
{
    QImage image(width, height, QImage::Format_RGB888);
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    const std::string noise = noiseBytes(rowBytes * static_cast<std::size_t>(height), seed);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), noise.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
    return bmpOf(image);
}

std::string noiseBytes(std::size_t size, std::uint32_t seed)
{
    std::string bytes(size, '\0');
    std::uint32_t state = seed * 2654435761u + 1;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return bytes;
}
