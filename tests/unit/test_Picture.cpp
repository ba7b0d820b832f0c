// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapBytes.h"
#include "Exception.h"
#include "Picture.h"
#include "TempFolder.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jerror.h>
#include <jpeglib.h>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Kind = Picture::Kind;

// One colour fills the whole bitmap, so a pixel can be checked without regard to row order. Its
// three channels differ, so swapped or shifted channels would show.
const QColor Fill(10, 120, 200);

// A screenshot's size, in one colour.
std::string shotBytes()
{
    return bitmapBytes(350, 239, Fill);
}

// The same picture stored top row first, as a negative height says.
std::string topDownBitmapBytes()
{
    std::string bytes = shotBytes();
    const std::int32_t height = -239;
    for (int i = 0; i < 4; ++i)
        bytes[22 + i] = static_cast<char>(static_cast<std::uint32_t>(height) >> (8 * i));
    return bytes;
}

// An 8-bit bitmap with a palette, white all over: only decoding its pixels
// tells whether it is valid.
std::string paletteBitmapBytes()
{
    QImage image(8, 8, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(1);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    return data.toStdString();
}

// Its header counts more palette colours than a bitmap can have.
std::string oversizedPaletteBitmapBytes()
{
    std::string bytes = paletteBitmapBytes();
    const std::uint32_t colours = 300;
    for (int i = 0; i < 4; ++i)
        bytes[46 + i] = static_cast<char>(colours >> (8 * i));
    return bytes;
}

std::string jpegBytes()
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::array<unsigned char, 8 * 3> row{};
    row.fill(128);
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char*>(out), size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// The header is complete but the scan stops right after its start.
std::string jpegWithCutScan()
{
    const std::string bytes = jpegBytes();
    const auto sos = bytes.find("\xFF\xDA");
    const auto length =
        static_cast<unsigned char>(bytes[sos + 2]) << 8 | static_cast<unsigned char>(bytes[sos + 3]);
    return bytes.substr(0, sos + 2 + static_cast<std::size_t>(length) + 2);
}

std::string le16(unsigned value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

std::string le32(std::uint32_t value)
{
    return le16(value & 0xFFFF) + le16(value >> 16);
}

std::string iconBytes(unsigned type, unsigned count, unsigned entries)
{
    return le16(0) + le16(type) + le16(count) + std::string(16 * entries, '\x01');
}

std::string emfBytes()
{
    std::string bytes = le32(1) + le32(88) + std::string(32, '\0') + le32(0x464D4520);
    return bytes + std::string(88 - bytes.size(), '\0');
}

std::string wmfHeader()
{
    return le16(1) + le16(9) + le16(0x300) + le32(9 + 3) + le16(0) + le32(3) + le16(0) + le32(3) + le16(0);
}

std::string placeableWmfBytes()
{
    return le32(0x9AC6CDD7) + std::string(18, '\0') + wmfHeader();
}

std::string jpegError(int code)
{
    return "JPEG error #" + std::to_string(code);
}

// One file to load and what must come of it. A row that leaves out kind and size expects no
// bitmap, as for failures, icons, metafiles and JPEGs.
struct LoadCase {
    const char* name;
    const char* fileName;
    // Makes the file's content; no file is written without it.
    std::string (*content)();
    std::string error; // empty when the load succeeds
    Kind kind = Kind::None;
    QSize size{0, 0};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LoadCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const LoadCase& row, std::ostream* out)
{
    *out << row.name;
}

const LoadCase LoadCases[] = {
    {"Bitmap", "shot.bmp", shotBytes, "", Kind::Bitmap, {350, 239}},
    {"BitmapUpperCaseExtension", "SHOT.BMP", shotBytes, "", Kind::Bitmap, {350, 239}},
    {"TopDownBitmap", "shot.bmp", topDownBitmapBytes, "", Kind::Bitmap, {350, 239}},
    {"EmptyBitmap", "shot.bmp", [] { return std::string(); }, "", Kind::Bitmap},
    {"TextAsBitmap", "shot.bmp", [] { return std::string("This is a text file, not a picture."); },
     "Bitmap image is not valid"},
    {"JpegAsBitmap", "shot.bmp", jpegBytes, "Bitmap image is not valid"},
    {"BitmapCutInHeader", "shot.bmp", [] { return shotBytes().substr(0, 30); }, "Bitmap image is not valid"},
    {"BitmapCutInPixels", "shot.bmp",
     [] {
         const auto b = shotBytes();
         return b.substr(0, b.size() / 2);
     },
     "Bitmap image is not valid"},
    {"BitmapWithOversizedPalette", "shot.bmp", oversizedPaletteBitmapBytes, "Bitmap image is not valid"},
    {"BitmapWithBytesAfterItsPixels",
     "shot.bmp",
     [] { return shotBytes() + std::string(4096, '\0'); },
     "",
     Kind::Bitmap,
     {350, 239}},
    {"BitmapFarLongerThanItsPixels", "shot.bmp", [] { return shotBytes() + std::string(2 << 20, '\0'); },
     "Bitmap image is not valid"},
    {"Icon", "shot.ico", [] { return iconBytes(1, 1, 1); }, "", Kind::Icon},
    {"CursorAsIcon", "shot.ico", [] { return iconBytes(2, 1, 1); }, "Icon image is not valid"},
    {"IconMissingEntries", "shot.ico", [] { return iconBytes(1, 2, 1); }, "Icon image is not valid"},
    {"EnhancedMetafile", "shot.emf", emfBytes, "", Kind::Metafile},
    {"WindowsMetafile", "shot.wmf", wmfHeader, "", Kind::Metafile},
    {"PlaceableMetafile", "shot.WMF", placeableWmfBytes, "", Kind::Metafile},
    {"TextAsMetafile", "shot.emf", [] { return std::string("not a metafile at all, only text"); },
     "Metafile is not valid"},
    {"Jpeg", "shot.jpg", jpegBytes, "", Kind::Jpeg},
    {"JpegLongExtension", "shot.Jpeg", jpegBytes, "", Kind::Jpeg},
    {"JpegWithCutScanIsNotDecoded", "shot.jpg", jpegWithCutScan, "", Kind::Jpeg},
    {"TextAsJpeg", "shot.jpg", [] { return std::string("not a jpeg"); }, jpegError(JERR_NO_SOI)},
    {"JpegCutAfterStart", "shot.jpg", [] { return jpegBytes().substr(0, 2); }, jpegError(JERR_NO_IMAGE)},
    {"EmptyJpeg", "shot.jpg", [] { return std::string(); }, jpegError(JERR_INPUT_EMPTY)},
    {"UnknownExtension", "shot.png", shotBytes, "Unknown picture file extension (.png)"},
    {"NoExtension", "xxx", shotBytes, "Unknown picture file extension (.)"},
    // The extension is judged before the file is opened.
    {"NoExtensionAbsentFile", "xxx", nullptr, "Unknown picture file extension (.)"},
};

class PictureLoad : public ::testing::TestWithParam<LoadCase> { };

TEST_P(PictureLoad, ChoosesKindByExtensionAndChecksContent)
{
    const LoadCase& row = GetParam();
    TempFolder folder;
    const std::string path = row.content ? folder.write(row.fileName, row.content()) : folder / row.fileName;
    Picture picture;
    if (!row.error.empty()) {
        EXPECT_THAT([&] { picture.loadFromFile(path); },
                    ::testing::ThrowsMessage<Exception>(::testing::StrEq(row.error)));
        EXPECT_EQ(picture.getKind(), Kind::None);
        return;
    }
    picture.loadFromFile(path);
    EXPECT_EQ(picture.getKind(), row.kind);
    EXPECT_EQ(picture.bitmap().size(), row.size);
    if (!row.size.isEmpty()) {
        EXPECT_EQ(picture.bitmap().pixelColor(0, 0), Fill);
        EXPECT_EQ(picture.bitmap().pixelColor(349, 238), Fill);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PictureLoad, ::testing::ValuesIn(LoadCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The headers' fields at their offsets in the file.
std::string withField(std::string bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string withDimensions(std::string bytes, std::uint32_t width, std::uint32_t height)
{
    return withField(withField(std::move(bytes), 18, width), 22, height);
}

std::uint64_t pixelOffset(const std::string& bytes)
{
    std::uint64_t offset = 0;
    for (std::size_t i = 0; i < 4; ++i)
        offset |= std::uint64_t{static_cast<unsigned char>(bytes[10 + i])} << (8 * i);
    return offset;
}

constexpr std::uint64_t TwoGibibytes = std::uint64_t{2} << 30;

struct HugeCase {
    const char* name;
    // The file's first bytes; the rest of it, up to `size`, is a hole.
    std::string (*head)();
    std::uint64_t size;
};

void PrintTo(const HugeCase& row, std::ostream* out)
{
    *out << row.name;
}

const HugeCase HugeCases[] = {
    {"ScreenshotHeadersOnTwoGibibytes", shotBytes, TwoGibibytes},
    {"TextOfTwoGibibytes", [] { return std::string("This is a text file, not a picture."); }, TwoGibibytes},
    // 32768 by 21845 pixels of 24 bits fill two gibibytes, as the file does.
    {"TwoGibibytesOfPixels", [] { return withDimensions(shotBytes().substr(0, 54), 32768, 21845); },
     54 + std::uint64_t{32768 * 3} * 21845},
    // Its 400 MB of pixels, after a palette of 256 colours at most, decode to
    // more than Qt's reader allocates.
    {"PaletteBitmapBeyondTheDecoderLimit",
     [] {
         const std::string bytes = paletteBitmapBytes();
         return withDimensions(bytes.substr(0, pixelOffset(bytes)), 20000, 20000);
     },
     54 + 256 * 4 + std::uint64_t{20000} * 20000},
};

// Runs `load` in a child process whose address space may grow by `headroom`
// at most: what it gives, or how it ended.
std::string inBoundedMemory(std::uint64_t headroom, const std::function<std::string()>& load)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        const rlim_t limit =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + headroom;
        const rlimit bound{limit, limit};
        std::string result = pages > 0 && ::setrlimit(RLIMIT_AS, &bound) == 0 ? "" : "no memory limit";
        if (result.empty()) {
            try {
                result = load();
            } catch (...) {
                result = "failed otherwise (out of memory, most likely)";
            }
        }
        const bool written =
            ::write(pipeEnds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child ended by signal or status " + std::to_string(status);
    return result;
}

class HugePicture : public ::testing::TestWithParam<HugeCase> { };

// A picture the program would not show is refused from its headers, whatever
// the file's size: its pixels are never read, nor room made for them.
TEST_P(HugePicture, IsRefusedFromItsHeaders)
{
    const HugeCase& row = GetParam();
    TempFolder folder;
    const std::string head = row.head();
    const std::string path = folder.write("shot.bmp", head);
    std::filesystem::resize_file(path, row.size);

    constexpr std::uint64_t Headroom = 256 << 20;
    const std::string refusal = inBoundedMemory(Headroom, [&] {
        Picture picture;
        try {
            picture.loadFromFile(path);
        } catch (const Exception& e) {
            return e.message();
        }
        return std::string("loaded, showing ") + (picture.bitmap().isNull() ? "nothing" : "pixels");
    });
    EXPECT_EQ(refusal, "Bitmap image is not valid");
}

INSTANTIATE_TEST_SUITE_P(Files, HugePicture, ::testing::ValuesIn(HugeCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct HugeHeadCase {
    const char* name;
    const char* fileName;
    std::string (*head)();
    Kind kind;
};

void PrintTo(const HugeHeadCase& row, std::ostream* out)
{
    *out << row.name;
}

const HugeHeadCase HugeHeadCases[] = {
    {"Icon", "shot.ico", [] { return iconBytes(1, 1, 1); }, Kind::Icon},
    {"Metafile", "shot.emf", emfBytes, Kind::Metafile},
    {"Jpeg", "shot.jpg", jpegBytes, Kind::Jpeg},
};

class HugePictureWithoutPixels : public ::testing::TestWithParam<HugeHeadCase> { };

// A picture that holds no pixels is judged from its head, however long the
// file.
TEST_P(HugePictureWithoutPixels, IsCheckedFromItsHead)
{
    const HugeHeadCase& row = GetParam();
    TempFolder folder;
    const std::string path = folder.write(row.fileName, row.head());
    std::filesystem::resize_file(path, TwoGibibytes);

    constexpr std::uint64_t Headroom = 256 << 20;
    const std::string loaded = inBoundedMemory(Headroom, [&] {
        Picture picture;
        picture.loadFromFile(path);
        return picture.getKind() == row.kind ? std::string("loaded") : std::string("another kind");
    });
    EXPECT_EQ(loaded, "loaded");
}

INSTANTIATE_TEST_SUITE_P(Files, HugePictureWithoutPixels, ::testing::ValuesIn(HugeHeadCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Picture, MissingFileCannotBeOpened)
{
    TempFolder folder;
    const std::string path = folder / "missing.bmp";
    Picture picture;
    EXPECT_THAT([&] { picture.loadFromFile(path); },
                ::testing::ThrowsMessage<Exception>(::testing::StrEq("Cannot open file " + path)));
}

TEST(Picture, FailedLoadKeepsPreviousContent)
{
    TempFolder folder;
    Picture picture;
    picture.loadFromFile(folder.write("good.bmp", shotBytes()));
    const std::pair<const char*, std::string> failures[] = {
        {"bad.bmp", "BM and nothing more"},
        {"bad.jpg", "not a jpeg"},
        {"bad.ico", ""},
        {"bad.gif", ""},
    };
    for (const auto& [name, bytes] : failures) {
        EXPECT_THROW(picture.loadFromFile(folder.write(name, bytes)), Exception) << name;
        EXPECT_EQ(picture.getKind(), Kind::Bitmap) << name;
        EXPECT_EQ(picture.bitmap().size(), QSize(350, 239)) << name;
    }
}

TEST(Picture, LoadAndEmptyBitmapReplaceContent)
{
    TempFolder folder;
    Picture picture;
    picture.loadFromFile(folder.write("shot.bmp", shotBytes()));
    picture.loadFromFile(folder.write("shot.jpg", jpegBytes()));
    EXPECT_EQ(picture.getKind(), Kind::Jpeg);
    EXPECT_TRUE(picture.bitmap().isNull());

    picture.loadFromFile(folder.write("shot.bmp", shotBytes()));
    picture.assignEmptyBitmap();
    EXPECT_EQ(picture.getKind(), Kind::Bitmap);
    EXPECT_TRUE(picture.bitmap().isNull());
}

// What becomes of the file between loading and the first showing.
enum class Afterwards { Deleted, Repainted, Cut, ReplacedByAPaletteBitmap };

struct LateCase {
    const char* name;
    std::string (*content)();
    Afterwards afterwards;
    // The centre pixel shown; none for the empty picture.
    std::optional<QColor> shown;
};

void PrintTo(const LateCase& row, std::ostream* out)
{
    *out << row.name;
}

std::string repaintedBitmapBytes()
{
    QImage image(350, 239, QImage::Format_RGB888);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    return data.toStdString();
}

// A plain bitmap's pixels are read when it is first shown, and one that can
// no longer be read shows empty; a bitmap that only decoding can judge was
// decoded at loading and keeps its pixels.
const LateCase LateCases[] = {
    {"DeletedBitmap", shotBytes, Afterwards::Deleted, std::nullopt},
    {"RepaintedBitmap", shotBytes, Afterwards::Repainted, QColor(Qt::red)},
    {"BitmapCutAfterLoading", shotBytes, Afterwards::Cut, std::nullopt},
    {"DeletedPaletteBitmap", paletteBitmapBytes, Afterwards::Deleted, QColor(Qt::white)},
    // Another kind of bitmap than loading judged, as a picture editor saves it.
    {"BitmapReplacedByAPaletteBitmap", shotBytes, Afterwards::ReplacedByAPaletteBitmap, QColor(Qt::white)},
};

class PictureShownLater : public ::testing::TestWithParam<LateCase> { };

TEST_P(PictureShownLater, ShowsTheFileAsItIsThen)
{
    const LateCase& row = GetParam();
    TempFolder folder;
    const std::string path = folder.write("shot.bmp", row.content());
    Picture picture;
    picture.loadFromFile(path);

    switch (row.afterwards) {
    case Afterwards::Deleted:
        ASSERT_EQ(std::remove(path.c_str()), 0);
        break;
    case Afterwards::Repainted:
        folder.write("shot.bmp", repaintedBitmapBytes());
        break;
    case Afterwards::Cut:
        folder.write("shot.bmp", row.content().substr(0, 100));
        break;
    case Afterwards::ReplacedByAPaletteBitmap:
        folder.write("shot.bmp", paletteBitmapBytes());
        break;
    }

    EXPECT_EQ(picture.getKind(), Kind::Bitmap);
    const QImage& shown = picture.bitmap();
    ASSERT_EQ(shown.isNull(), !row.shown);
    if (row.shown) {
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), *row.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PictureShownLater, ::testing::ValuesIn(LateCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
