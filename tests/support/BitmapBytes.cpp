/*
 * Fills an image and encodes it in memory, touching no disk.
 */
#include "BitmapBytes.h"

#include <QBuffer>
#include <QImage>

std::string BitmapBytes(int width, int height, QColor colour)
{
    // Three bytes a pixel, without alpha.
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}
