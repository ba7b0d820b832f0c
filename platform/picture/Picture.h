// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <string>

// One picture of the kinds the program can load, chosen by the file's
// extension. Bitmaps are decoded for display; icons, metafiles and JPEG images
// are only checked by their headers and hold no pixels. Loading reads no more
// of a file than its check needs: a bitmap sure to decode by its headers is
// read when it is first shown (an empty bitmap when it can no longer be read
// by then), and one too large by its headers is refused.
class Picture {
public:
    enum class Kind { None, Bitmap, Icon, Metafile, Jpeg };

    // Raises "Unknown picture file extension (.%s)", "Cannot open file %s",
    // "Bitmap image is not valid", "Icon image is not valid",
    // "Metafile is not valid" or "JPEG error #%d" (libjpeg's message code).
    // A zero-length bitmap file loads as an empty bitmap.
    void loadFromFile(const std::string& fileName);
    // Loads `fileName` as a bitmap whatever its extension, as loadFromFile
    // loads one.
    void loadBitmapFromFile(const std::string& fileName);
    // The same checks on bytes already in memory; raises the same messages
    // apart from the two about the file's name.
    void loadFromBytes(Kind kind, std::string bytes);

    Kind getKind() const { return kind_; }
    // The bitmap's pixels; a null image for an empty bitmap. Reads them from
    // the file where loading left that for now.
    const QImage& bitmap() const;

    // Makes this picture an empty bitmap, whatever it held.
    void assignEmptyBitmap();

private:
    Kind kind_ = Kind::None;
    // A bitmap's file until its first showing, then empty.
    mutable std::string unread_;
    // A bitmap's bytes until its first decoding, then empty.
    mutable std::string undecoded_;
    mutable QImage bitmap_;
};
