#pragma once

#include <QImage>
#include <string>

// One picture of the kinds the program can load, chosen by the file's extension.
// Bitmaps are decoded for display; icons, metafiles and JPEG images are only
// checked by their headers and hold no pixels.
class TPicture {
public:
    enum class Kind { None, Bitmap, Icon, Metafile, Jpeg };

    // Raises "Unknown picture file extension (.%s)", "Cannot open file %s",
    // "Bitmap image is not valid", "Icon image is not valid",
    // "Metafile is not valid" or "JPEG error #%d" (libjpeg's message code).
    // A zero-length bitmap file loads as an empty bitmap.
    void LoadFromFile(const std::string& fileName);
    // The same checks on bytes already in memory; raises the same messages
    // apart from the two about the file's name.
    void LoadFromBytes(Kind kind, const std::string& bytes);

    Kind GetKind() const { return kind_; }
    // The bitmap's pixels; a null image for an empty bitmap.
    const QImage& Bitmap() const { return bitmap_; }

    // Makes this picture an empty bitmap, whatever it held.
    void AssignEmptyBitmap();

private:
    Kind kind_ = Kind::None;
    QImage bitmap_;
};
