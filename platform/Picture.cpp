#include "Picture.h"

#include "Exception.h"
#include "Files.h"
#include "Messages.h"
#include "Paths.h"
#include "PlainText.h"

#include <QImageReader>
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>

namespace {

using Kind = TPicture::Kind;

Kind KindOfExtension(const std::string& extension)
{
    const std::string ext = LowerAscii(extension);
    if (ext == "bmp")
        return Kind::Bitmap;
    if (ext == "ico")
        return Kind::Icon;
    if (ext == "emf" || ext == "wmf")
        return Kind::Metafile;
    if (ext == "jpg" || ext == "jpeg")
        return Kind::Jpeg;
    throw Exception(Format(SUnknownExtension, extension));
}

// Little-endian fields of the Windows headers; callers check the length first.
std::uint32_t U16At(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t U32At(const std::string& bytes, std::size_t at)
{
    return U16At(bytes, at) | U16At(bytes, at + 2) << 16;
}

std::int64_t S32At(const std::string& bytes, std::size_t at)
{
    return static_cast<std::int32_t>(U32At(bytes, at));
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

bool IsInfoHeaderSize(std::size_t size)
{
    return size == CoreHeaderSize || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

DibHeader ReadDibHeader(const std::string& bytes, std::size_t headerSize)
{
    const std::size_t at = FileHeaderSize;
    if (headerSize == CoreHeaderSize)
        return {U16At(bytes, at + 4), U16At(bytes, at + 6), U16At(bytes, at + 8), U16At(bytes, at + 10),
                UncompressedRgb};
    return {S32At(bytes, at + 4), S32At(bytes, at + 8), U16At(bytes, at + 12), U16At(bytes, at + 14),
            U32At(bytes, at + 16)};
}

bool IsSaneDib(const DibHeader& dib)
{
    const auto bpp = dib.bitCount;
    return dib.width > 0 && dib.height != 0 && dib.planes == 1 &&
           (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32);
}

// The headers are judged from the file's first bytes and its size alone.
constexpr std::size_t BitmapHeadSize = FileHeaderSize + 124;

// Qt's reader fills missing rows instead of failing, so a cut-off pixel array
// of an uncompressed bitmap is caught here.
bool PixelsFit(const std::string& head, std::uint64_t size, const DibHeader& dib, std::size_t headerSize)
{
    const std::uint32_t offset = U32At(head, 10);
    if (offset < FileHeaderSize + headerSize || offset > size)
        return false;
    if (dib.compression != UncompressedRgb && dib.compression != Bitfields)
        return true;
    const std::int64_t rowBytes = (dib.width * dib.bitCount + 31) / 32 * 4;
    const std::int64_t rows = dib.height < 0 ? -dib.height : dib.height;
    return rows <= static_cast<std::int64_t>(size - offset) / rowBytes;
}

// `head` holds the file's first BitmapHeadSize bytes, or all of a shorter file.
bool HasBitmapHeaders(const std::string& head, std::uint64_t size)
{
    if (size < FileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M')
        return false;
    const std::size_t headerSize = U32At(head, FileHeaderSize);
    if (!IsInfoHeaderSize(headerSize) || size < FileHeaderSize + headerSize)
        return false;
    const DibHeader dib = ReadDibHeader(head, headerSize);
    return IsSaneDib(dib) && PixelsFit(head, size, dib, headerSize);
}

bool HasBitmapHeaders(const std::string& bytes)
{
    return HasBitmapHeaders(bytes, bytes.size());
}

// Once the headers have passed, Qt's reader cannot fail on plainly stored
// pixels (24 or 32 bits, uncompressed, no masks after a 40-byte header) whose
// decoded size is within its allocation limit: it takes such rows as they come.
bool DecodesSurely(const std::string& bytes)
{
    constexpr std::size_t InfoHeaderSize = 40;
    if (U32At(bytes, FileHeaderSize) != InfoHeaderSize)
        return false;
    const DibHeader dib = ReadDibHeader(bytes, InfoHeaderSize);
    const std::int64_t rows = dib.height < 0 ? -dib.height : dib.height;
    const std::int64_t limit = static_cast<std::int64_t>(QImageReader::allocationLimit()) * 1024 * 1024;
    return dib.compression == UncompressedRgb && (dib.bitCount == 24 || dib.bitCount == 32) &&
           (limit == 0 || dib.width * rows * 4 <= limit);
}

QImage DecodeBitmap(const std::string& bytes)
{
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                            "BMP");
}

// Gives the pixels, or keeps the bytes in `undecoded` for a bitmap that is sure
// to decode. Any other is decoded now, so that it fails here, at loading, as
// every invalid bitmap does.
QImage ReadBitmap(std::string& bytes, std::string& undecoded)
{
    if (bytes.empty())
        return {};
    if (!HasBitmapHeaders(bytes))
        throw Exception(std::string(SInvalidBitmap));
    if (DecodesSurely(bytes)) {
        undecoded = std::move(bytes);
        return {};
    }
    QImage image = DecodeBitmap(bytes);
    if (image.isNull())
        throw Exception(std::string(SInvalidBitmap));
    return image;
}

// The pixels of a bitmap left unread at loading, read from the file as it is
// now: one replaced since shows what replaced it, whatever kind of bitmap that
// is. A file that can no longer be read, or holds no bitmap, gives none.
QImage ReadBitmapLate(const std::string& fileName)
{
    std::string bytes;
    try {
        bytes = ReadFileBytes(fileName);
    } catch (const Exception&) {
        return {};
    }
    if (bytes.empty() || !HasBitmapHeaders(bytes))
        return {};
    return DecodeBitmap(bytes);
}

void CheckIcon(const std::string& bytes)
{
    constexpr std::size_t DirSize = 6;
    constexpr std::size_t EntrySize = 16;
    const bool valid = bytes.size() >= DirSize && U16At(bytes, 0) == 0 && U16At(bytes, 2) == 1 &&
                       U16At(bytes, 4) >= 1 && bytes.size() >= DirSize + EntrySize * U16At(bytes, 4);
    if (!valid)
        throw Exception(std::string(SInvalidIcon));
}

bool IsEnhancedMetafile(const std::string& bytes)
{
    return bytes.size() >= 44 && U32At(bytes, 0) == 1 && U32At(bytes, 40) == 0x464D4520;
}

bool HasStandardWmfHeader(const std::string& bytes, std::size_t at)
{
    constexpr std::size_t HeaderSize = 18;
    if (bytes.size() < at + HeaderSize)
        return false;
    const auto type = U16At(bytes, at);
    return (type == 1 || type == 2) && U16At(bytes, at + 2) == HeaderSize / 2;
}

// A placeable metafile is a 22-byte header in front of a standard one.
bool IsWindowsMetafile(const std::string& bytes)
{
    constexpr std::size_t PlaceableSize = 22;
    if (bytes.size() >= 4 && U32At(bytes, 0) == 0x9AC6CDD7)
        return HasStandardWmfHeader(bytes, PlaceableSize);
    return HasStandardWmfHeader(bytes, 0);
}

void CheckMetafile(const std::string& bytes)
{
    if (!IsEnhancedMetafile(bytes) && !IsWindowsMetafile(bytes))
        throw Exception(std::string(SInvalidMetafile));
}

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int code;
};

[[noreturn]] void JumpWithCode(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    manager->code = info->err->msg_code;
    std::longjmp(manager->jump, 1);
}

// Warnings about damaged data do not make the header unreadable.
void IgnoreMessage(j_common_ptr, int) { }

// libjpeg reports errors by jumping back here, so nothing with a destructor
// may live in this frame; the caller owns both structures.
bool TryReadJpegHeader(jpeg_decompress_struct* info, JpegErrorManager* manager, const std::string* bytes)
{
    if (setjmp(manager->jump))
        return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(bytes->data()),
                 static_cast<unsigned long>(bytes->size()));
    jpeg_read_header(info, TRUE);
    return true;
}

void CheckJpeg(const std::string& bytes)
{
    jpeg_decompress_struct info{};
    JpegErrorManager manager{};
    info.err = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = JumpWithCode;
    manager.pub.emit_message = IgnoreMessage;
    const bool read = TryReadJpegHeader(&info, &manager, &bytes);
    jpeg_destroy_decompress(&info);
    if (!read)
        throw Exception(Format(SJPEGError, manager.code));
}

} // namespace

void TPicture::LoadFromFile(const std::string& fileName)
{
    const std::string extension = ExtractFileExt(fileName);
    const Kind kind = KindOfExtension(extension.empty() ? extension : extension.substr(1));
    if (kind == Kind::Bitmap) {
        const FileHead head = ReadFileHead(fileName, BitmapHeadSize);
        if (head.size > 0 && HasBitmapHeaders(head.bytes, head.size) && DecodesSurely(head.bytes)) {
            kind_ = kind;
            bitmap_ = QImage();
            undecoded_ = std::string();
            unread_ = fileName;
            return;
        }
    }
    LoadFromBytes(kind, ReadFileBytes(fileName));
}

void TPicture::LoadFromBytes(Kind kind, std::string bytes)
{
    std::string undecoded;
    QImage image;
    switch (kind) {
    case Kind::Bitmap:
        image = ReadBitmap(bytes, undecoded);
        break;
    case Kind::Icon:
        CheckIcon(bytes);
        break;
    case Kind::Metafile:
        CheckMetafile(bytes);
        break;
    case Kind::Jpeg:
        CheckJpeg(bytes);
        break;
    case Kind::None:
        break;
    }
    kind_ = kind;
    bitmap_ = image;
    undecoded_ = std::move(undecoded);
    unread_ = std::string();
}

const QImage& TPicture::Bitmap() const
{
    if (!unread_.empty()) {
        bitmap_ = ReadBitmapLate(unread_);
        unread_ = std::string();
    }
    if (!undecoded_.empty()) {
        bitmap_ = DecodeBitmap(undecoded_);
        undecoded_ = std::string();
    }
    return bitmap_;
}

void TPicture::AssignEmptyBitmap()
{
    kind_ = Kind::Bitmap;
    bitmap_ = QImage();
    undecoded_ = std::string();
    unread_ = std::string();
}
