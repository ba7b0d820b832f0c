// SPDX-License-Identifier: GPL-3.0-or-later
#include "Picture.h"

#include "Exception.h"
#include "Files.h"
#include "Messages.h"
#include "Paths.h"
#include "PlainText.h"

#include <QImageReader>
#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>

namespace {

using Kind = Picture::Kind;

Kind kindOfExtension(const std::string& extension)
{
    const std::string ext = lowerAscii(extension);
    if (ext == "bmp")
        return Kind::Bitmap;
    if (ext == "ico")
        return Kind::Icon;
    if (ext == "emf" || ext == "wmf")
        return Kind::Metafile;
    if (ext == "jpg" || ext == "jpeg")
        return Kind::Jpeg;
    throw Exception(format(SUnknownExtension, {extension}));
}

// Little-endian fields of the Windows headers; callers check the length first.
std::uint32_t u16At(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t u32At(const std::string& bytes, std::size_t at)
{
    return u16At(bytes, at) | u16At(bytes, at + 2) << 16;
}

std::int64_t s32At(const std::string& bytes, std::size_t at)
{
    return static_cast<std::int32_t>(u32At(bytes, at));
}

struct DibHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0;
};

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t CoreHeaderSize = 12;
constexpr std::uint32_t UncompressedRgb = 0;
constexpr std::uint32_t Bitfields = 3;

bool isInfoHeaderSize(std::size_t size)
{
    return size == CoreHeaderSize || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

DibHeader readDibHeader(const std::string& bytes, std::size_t headerSize)
{
    const std::size_t at = FileHeaderSize;
    if (headerSize == CoreHeaderSize)
        return {u16At(bytes, at + 4), u16At(bytes, at + 6), u16At(bytes, at + 8), u16At(bytes, at + 10),
                UncompressedRgb};
    return {s32At(bytes, at + 4), s32At(bytes, at + 8), u16At(bytes, at + 12), u16At(bytes, at + 14),
            u32At(bytes, at + 16)};
}

bool isSaneDib(const DibHeader& dib)
{
    const auto bpp = dib.bitCount;
    return dib.width > 0 && dib.height != 0 && dib.planes == 1 &&
           (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32);
}

// The headers are judged from the file's first bytes and its size alone.
constexpr std::size_t BitmapHeadSize = FileHeaderSize + 124;

// A product of header fields, saturated rather than wrapped.
std::uint64_t times(std::uint64_t a, std::uint64_t b)
{
    return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

std::uint64_t rowCount(const DibHeader& dib)
{
    return static_cast<std::uint64_t>(dib.height < 0 ? -dib.height : dib.height);
}

std::uint64_t storedRowBytes(const DibHeader& dib, std::uint64_t bitsPerPixel)
{
    return (static_cast<std::uint64_t>(dib.width) * bitsPerPixel + 31) / 32 * 4;
}

bool isUncompressed(const DibHeader& dib)
{
    return dib.compression == UncompressedRgb || dib.compression == Bitfields;
}

// Qt's reader fills missing rows instead of failing, so a cut-off pixel array
// of an uncompressed bitmap is caught here.
bool pixelsFit(const std::string& head, std::uint64_t size, const DibHeader& dib, std::size_t headerSize)
{
    const std::uint32_t offset = u32At(head, 10);
    if (offset < FileHeaderSize + headerSize || offset > size)
        return false;
    return !isUncompressed(dib) || times(rowCount(dib), storedRowBytes(dib, dib.bitCount)) <= size - offset;
}

// The most bytes a bitmap of these dimensions takes: the largest headers with
// masks and a full palette, its pixels (run-length encoded, two bytes a pixel
// and an end to each row at worst), and room for what writers add after
// them: padding, the end of a run-length encoding, a colour profile.
std::uint64_t mostFileBytes(const DibHeader& dib)
{
    constexpr std::uint64_t MostHeaderBytes = BitmapHeadSize + 16 + 256 * 4;
    constexpr std::uint64_t TrailingBytes = 1 << 20;
    std::uint64_t rowBytes = storedRowBytes(dib, dib.bitCount);
    if (!isUncompressed(dib))
        rowBytes = std::max(rowBytes, 2 * static_cast<std::uint64_t>(dib.width) + 2);
    const std::uint64_t pixels = times(rowCount(dib), rowBytes);
    return std::min(pixels, UINT64_MAX - MostHeaderBytes - TrailingBytes) + MostHeaderBytes + TrailingBytes;
}

// Qt's reader refuses a picture whose decoded image passes its allocation
// limit; it decodes 1-bit bitmaps at 1 bit a pixel, 4- and 8-bit ones at 8,
// the others at 32. Its decoder takes the file's size as an int.
bool withinDecoderLimits(const DibHeader& dib, std::uint64_t size)
{
    const std::uint64_t depth = dib.bitCount == 1 ? 1 : dib.bitCount <= 8 ? 8 : 32;
    const std::uint64_t limit = static_cast<std::uint64_t>(std::max(QImageReader::allocationLimit(), 0))
                                << 20;
    return size <= INT_MAX && (limit == 0 || times(rowCount(dib), storedRowBytes(dib, depth)) <= limit);
}

// `head` holds the file's first BitmapHeadSize bytes, or all of a shorter
// file. A file far longer than its headers' dimensions need, or one the
// decoder would refuse for its size, is refused here, before its pixels are
// read.
bool hasBitmapHeaders(const std::string& head, std::uint64_t size)
{
    if (size < FileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M')
        return false;
    const std::size_t headerSize = u32At(head, FileHeaderSize);
    if (!isInfoHeaderSize(headerSize) || size < FileHeaderSize + headerSize)
        return false;
    const DibHeader dib = readDibHeader(head, headerSize);
    return isSaneDib(dib) && pixelsFit(head, size, dib, headerSize) && size <= mostFileBytes(dib) &&
           withinDecoderLimits(dib, size);
}

bool hasBitmapHeaders(const std::string& bytes)
{
    return hasBitmapHeaders(bytes, bytes.size());
}

// Once the headers have passed, Qt's reader cannot fail on plainly stored
// pixels (24 or 32 bits, uncompressed, no masks after a 40-byte header): it
// takes such rows as they come.
bool decodesSurely(const std::string& bytes)
{
    constexpr std::size_t InfoHeaderSize = 40;
    if (u32At(bytes, FileHeaderSize) != InfoHeaderSize)
        return false;
    const DibHeader dib = readDibHeader(bytes, InfoHeaderSize);
    return dib.compression == UncompressedRgb && (dib.bitCount == 24 || dib.bitCount == 32);
}

// The first bytes and the size of a bitmap file whose headers pass; its
// bytes are then read no further than that size. Raises "Bitmap image is not
// valid" from the headers alone; an empty file passes.
FileHead readBitmapHead(const std::string& fileName)
{
    FileHead head = readFileHead(fileName, BitmapHeadSize);
    if (head.size > 0 && !hasBitmapHeaders(head.bytes, head.size))
        throw Exception(std::string(SInvalidBitmap));
    return head;
}

std::string readBitmapBytes(const std::string& fileName, const FileHead& head)
{
    return readFileHead(fileName, static_cast<std::size_t>(head.size)).bytes;
}

QImage decodeBitmap(const std::string& bytes)
{
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                            "BMP");
}

// Gives the pixels, or keeps the bytes in `undecoded` for a bitmap that is sure
// to decode. Any other is decoded now, so that it fails here, at loading, as
// every invalid bitmap does.
QImage readBitmap(std::string& bytes, std::string& undecoded)
{
    if (bytes.empty())
        return {};
    if (!hasBitmapHeaders(bytes))
        throw Exception(std::string(SInvalidBitmap));
    if (decodesSurely(bytes)) {
        undecoded = std::move(bytes);
        return {};
    }
    QImage image = decodeBitmap(bytes);
    if (image.isNull())
        throw Exception(std::string(SInvalidBitmap));
    return image;
}

// The pixels of a bitmap left unread at loading, read from the file as it is
// now: one replaced since shows what replaced it, whatever kind of bitmap that
// is. A file that can no longer be read, or holds no bitmap, gives none.
QImage readBitmapLate(const std::string& fileName)
{
    std::string bytes;
    try {
        bytes = readBitmapBytes(fileName, readBitmapHead(fileName));
    } catch (const Exception&) {
        return {};
    }
    if (bytes.empty() || !hasBitmapHeaders(bytes))
        return {};
    return decodeBitmap(bytes);
}

void checkIcon(const std::string& bytes)
{
    constexpr std::size_t DirSize = 6;
    constexpr std::size_t EntrySize = 16;
    const bool valid = bytes.size() >= DirSize && u16At(bytes, 0) == 0 && u16At(bytes, 2) == 1 &&
                       u16At(bytes, 4) >= 1 && bytes.size() >= DirSize + EntrySize * u16At(bytes, 4);
    if (!valid)
        throw Exception(std::string(SInvalidIcon));
}

bool isEnhancedMetafile(const std::string& bytes)
{
    return bytes.size() >= 44 && u32At(bytes, 0) == 1 && u32At(bytes, 40) == 0x464D4520;
}

bool hasStandardWmfHeader(const std::string& bytes, std::size_t at)
{
    constexpr std::size_t HeaderSize = 18;
    if (bytes.size() < at + HeaderSize)
        return false;
    const auto type = u16At(bytes, at);
    return (type == 1 || type == 2) && u16At(bytes, at + 2) == HeaderSize / 2;
}

// A placeable metafile is a 22-byte header in front of a standard one.
bool isWindowsMetafile(const std::string& bytes)
{
    constexpr std::size_t PlaceableSize = 22;
    if (bytes.size() >= 4 && u32At(bytes, 0) == 0x9AC6CDD7)
        return hasStandardWmfHeader(bytes, PlaceableSize);
    return hasStandardWmfHeader(bytes, 0);
}

void checkMetafile(const std::string& bytes)
{
    if (!isEnhancedMetafile(bytes) && !isWindowsMetafile(bytes))
        throw Exception(std::string(SInvalidMetafile));
}

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int code;
};

[[noreturn]] void jumpWithCode(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    manager->code = info->err->msg_code;
    std::longjmp(manager->jump, 1);
}

// Warnings about damaged data do not make the header unreadable.
void ignoreMessage(j_common_ptr, int) { }

// libjpeg reports errors by jumping back here, so nothing with a destructor
// may live in this frame; the caller owns both structures.
bool tryReadJpegHeader(jpeg_decompress_struct* info, JpegErrorManager* manager, const std::string* bytes)
{
    if (setjmp(manager->jump))
        return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(bytes->data()),
                 static_cast<unsigned long>(bytes->size()));
    jpeg_read_header(info, TRUE);
    return true;
}

void checkJpeg(const std::string& bytes)
{
    jpeg_decompress_struct info{};
    JpegErrorManager manager{};
    info.err = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = jumpWithCode;
    manager.pub.emit_message = ignoreMessage;
    const bool read = tryReadJpegHeader(&info, &manager, &bytes);
    jpeg_destroy_decompress(&info);
    if (!read)
        throw Exception(format(SJPEGError, {std::to_string(manager.code)}));
}

// How much of a file of a kind without pixels its check reads: an icon's
// directory of 65535 entries at most, a metafile's header, and a JPEG image's
// markers up to its first scan, which hold its size and colour profile and
// take far less than this in any picture a writer makes.
std::size_t headCheckedBytes(Kind kind)
{
    constexpr std::size_t IconHeadBytes = 6 + 16 * 65535;
    constexpr std::size_t MetafileHeadBytes = 44;
    constexpr std::size_t JpegHeadBytes = 16 << 20;
    return kind == Kind::Icon ? IconHeadBytes : kind == Kind::Metafile ? MetafileHeadBytes : JpegHeadBytes;
}

} // namespace

void Picture::loadFromFile(const std::string& fileName)
{
    const std::string extension = extensionOf(fileName);
    const Kind kind = kindOfExtension(extension.empty() ? extension : extension.substr(1));
    if (kind == Kind::Bitmap) {
        loadBitmapFromFile(fileName);
        return;
    }
    loadFromBytes(kind, readFileHead(fileName, headCheckedBytes(kind)).bytes);
}

void Picture::loadBitmapFromFile(const std::string& fileName)
{
    const FileHead head = readBitmapHead(fileName);
    if (head.size > 0 && decodesSurely(head.bytes)) {
        kind_ = Kind::Bitmap;
        bitmap_ = QImage();
        undecoded_ = std::string();
        unread_ = fileName;
        return;
    }
    loadFromBytes(Kind::Bitmap, readBitmapBytes(fileName, head));
}

void Picture::loadFromBytes(Kind kind, std::string bytes)
{
    std::string undecoded;
    QImage image;
    switch (kind) {
    case Kind::Bitmap:
        image = readBitmap(bytes, undecoded);
        break;
    case Kind::Icon:
        checkIcon(bytes);
        break;
    case Kind::Metafile:
        checkMetafile(bytes);
        break;
    case Kind::Jpeg:
        checkJpeg(bytes);
        break;
    case Kind::None:
        break;
    }
    kind_ = kind;
    bitmap_ = image;
    undecoded_ = std::move(undecoded);
    unread_ = std::string();
}

const QImage& Picture::bitmap() const
{
    if (!unread_.empty()) {
        bitmap_ = readBitmapLate(unread_);
        unread_ = std::string();
    }
    if (!undecoded_.empty()) {
        bitmap_ = decodeBitmap(undecoded_);
        undecoded_ = std::string();
    }
    return bitmap_;
}

void Picture::assignEmptyBitmap()
{
    kind_ = Kind::Bitmap;
    bitmap_ = QImage();
    undecoded_ = std::string();
    unread_ = std::string();
}
