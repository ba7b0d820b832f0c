/*
 * Checks that two files are taken for equal without reading them only when their block maps prove
 * it, and that copying makes use of this. The first tests hand made-up extent maps to
 * SameDataBlocks and need no special file system. The others format and mount a small xfs or btrfs
 * image, clone a file on it and ask ShareAllDataBlocks about the real maps. They then run
 * CopyFilesReporting and look at the inode or the bytes to see whether a copy was made. Where the
 * machine cannot mount such an image, these tests are skipped.
 */
#include "FileTransfer.h"
#include "ScriptedDialogs.h"
#include "SharedBlocks.h"
#include "TempFolder.h"
#include "TestMount.h"

#include <QProcess>
#include <QStandardPaths>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t Shared = FIEMAP_EXTENT_SHARED;
constexpr std::uint32_t Last = FIEMAP_EXTENT_LAST;

// Two extent maps, the file size they are to cover, and whether they prove equal bytes.
struct MapCase {
    const char* name;
    std::vector<TExtent> a;
    std::vector<TExtent> b;
    std::uint64_t size;
    bool same;
};

void PrintTo(const MapCase& c, std::ostream* os)
{
    *os << c.name;
}

class Maps : public ::testing::TestWithParam<MapCase> { };

TEST_P(Maps, TellTheSameBytesOnlyByTheSameSharedPlainBlocks)
{
    const MapCase& c = GetParam();
    EXPECT_EQ(SameDataBlocks(c.a, c.b, c.size), c.same);
}

// An extent reads as offset in the file, place on disk, length and flags. These two join without a
// gap, 0 to 4096 and 4096 to 12288, and the second ends the map.
const std::vector<TExtent> TwoClonedExtents = {{0, 8192, 4096, Shared}, {4096, 65536, 8192, Shared | Last}};

// Takes the map by value, so the shared constant stays as it is. `at` must be an index within the
// map.
std::vector<TExtent> WithFlag(std::vector<TExtent> map, std::size_t at, std::uint32_t flag)
{
    map[at].Flags |= flag;
    return map;
}

// Apart from OtherBlocks and OneExtentRewritten, a row passes the same map twice, so a refusal
// there comes from the flags, the coverage or the size. A size of 12000 passes because it ends
// inside the last block, while 16384 lies beyond the mapped 12288. MapCutShort lacks the flag that
// marks the last extent, so more could follow. AHole leaves 4096 to 8192 unmapped.
INSTANTIATE_TEST_SUITE_P(
    , Maps,
    ::testing::Values(
        MapCase{"Clones", TwoClonedExtents, TwoClonedExtents, 12288, true},
        MapCase{"ClonesWithATailInTheLastBlock", TwoClonedExtents, TwoClonedExtents, 12000, true},
        MapCase{"NotShared", {{0, 8192, 4096, Last}}, {{0, 8192, 4096, Last}}, 4096, false},
        MapCase{
            "OtherBlocks", {{0, 8192, 4096, Shared | Last}}, {{0, 12288, 4096, Shared | Last}}, 4096, false},
        MapCase{"OneExtentRewritten",
                TwoClonedExtents,
                {{0, 8192, 4096, Shared}, {4096, 131072, 8192, Last}},
                12288,
                false},
        MapCase{"NotYetPlaced", WithFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_DELALLOC),
                WithFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_DELALLOC), 12288, false},
        MapCase{"Packed", WithFlag(TwoClonedExtents, 0, FIEMAP_EXTENT_ENCODED),
                WithFlag(TwoClonedExtents, 0, FIEMAP_EXTENT_ENCODED), 12288, false},
        MapCase{"Encrypted", WithFlag(TwoClonedExtents, 0, FIEMAP_EXTENT_DATA_ENCRYPTED),
                WithFlag(TwoClonedExtents, 0, FIEMAP_EXTENT_DATA_ENCRYPTED), 12288, false},
        MapCase{"Inline",
                {{0, 0, 4096, Shared | Last | FIEMAP_EXTENT_DATA_INLINE}},
                {{0, 0, 4096, Shared | Last | FIEMAP_EXTENT_DATA_INLINE}},
                100,
                false},
        MapCase{"Unwritten", WithFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_UNWRITTEN),
                WithFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_UNWRITTEN), 12288, false},
        MapCase{"UnknownPlace", WithFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_UNKNOWN),
                WithFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_UNKNOWN), 12288, false},
        MapCase{"MapCutShort", {{0, 8192, 4096, Shared}}, {{0, 8192, 4096, Shared}}, 4096, false},
        MapCase{"AHole",
                {{0, 8192, 4096, Shared}, {8192, 65536, 4096, Shared | Last}},
                {{0, 8192, 4096, Shared}, {8192, 65536, 4096, Shared | Last}},
                12288,
                false},
        MapCase{"ShorterThanTheFile", TwoClonedExtents, TwoClonedExtents, 16384, false},
        MapCase{"NoBlocks", {}, {}, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

// A file system that clones, on a loop-mounted image of its own in the test's
// folder, which only root can mount.
class ClonedFiles : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const QString mkfs = QStandardPaths::findExecutable(QString("mkfs.") + GetParam());
        // A skip in SetUp also keeps the test body from running, so the tests may rely on a
        // mounted file system.
        if (::geteuid() != 0 || mkfs.isEmpty())
            GTEST_SKIP() << "needs root and mkfs." << GetParam() << " to mount a file system that clones";
        const QString image = QString::fromStdString(dir / "image");
        mountPoint = dir.MakeFolder("mounted");
        QFile file(image);
        // 512 << 20 is 512 MiB. The file is only given its size and nothing is written to it, so
        // on a file system with sparse files it takes little room.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(512 << 20));
        file.close();
        // Cloning is a format option on xfs and is asked for by name, while btrfs needs no option
        // for it.
        const QStringList options =
            std::string(GetParam()) == "xfs" ? QStringList{"-q", "-m", "reflink=1"} : QStringList{"-q"};
        ASSERT_EQ(QProcess::execute(mkfs, options + QStringList{"-f", image}), 0);
        // Mount gives back the reason for a failure, or an empty string on success. A refusal is a
        // limit of the machine, so it skips the test and does not fail it.
        if (const std::string why = mount.Mount({"-o", "loop", image}, mountPoint); !why.empty())
            GTEST_SKIP() << "this machine cannot mount a loop device: " << why;
    }

    // Writes `bytes` to `name` on the mounted file system and puts them on disk.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = mountPoint + "/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        // Until the data is flushed, the file system may not have chosen its blocks, and a map
        // without places proves nothing, as in the NotYetPlaced row.
        EXPECT_EQ(::fsync(fd), 0);
        ::close(fd);
        return path;
    }

    // A clone of `source`, sharing its blocks.
    std::string Clone(const std::string& source, const std::string& name)
    {
        const std::string path = mountPoint + "/" + name;
        const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        const int to = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The request goes to the target's descriptor and names the source's. It clones the whole
        // file, so no bytes pass through this program.
        EXPECT_EQ(::ioctl(to, FICLONE, from), 0);
        ::close(from);
        ::close(to);
        return path;
    }

    // Opens both files and asks about their maps. The size comes from `a` alone, so the callers
    // pass files of equal length.
    static bool ShareBlocks(const std::string& a, const std::string& b)
    {
        const int fa = ::open(a.c_str(), O_RDONLY | O_CLOEXEC);
        const int fb = ::open(b.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st { };
        ::fstat(fa, &st);
        const bool shared = ShareAllDataBlocks(fa, fb, static_cast<std::uint64_t>(st.st_size));
        ::close(fa);
        ::close(fb);
        return shared;
    }

    // Compared before and after a copy: the same number means that the path still leads to the
    // same file and no new one took its place.
    static ino_t InodeOf(const std::string& path)
    {
        struct stat st { };
        ::stat(path.c_str(), &st);
        return st.st_ino;
    }

    // A slot's worth of bytes that no two blocks share.
    static std::string SlotBytes()
    {
        // 200 << 10 is 204800 bytes, or 50 blocks of 4096.
        std::string bytes(200 << 10, '\0');
        // The bytes depend on the index alone, so each call gives the same content. Byte 1, for
        // example, is 2654435761 >> 13 = 324027, whose low byte is 187.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        return bytes;
    }

    // Members are destroyed in reverse order, so the mount object goes before the folder that
    // holds its image and mount point. Keep `dir` first.
    TempFolder dir;
    std::string mountPoint;
    TestMount mount;
    ScriptedDialogs dialogs;
};

TEST_P(ClonedFiles, AreTakenForTheSameBytesWithoutACopy)
{
    const std::string source = Write("mod.b", SlotBytes());
    const std::string clone = Clone(source, "save.b");
    const ino_t before = InodeOf(clone);

    EXPECT_TRUE(ShareBlocks(source, clone));
    EXPECT_TRUE(CopyFilesReporting({{source, clone}}));
    // An unchanged inode shows that the copy was found needless and the clone left in place.
    EXPECT_EQ(InodeOf(clone), before);
}

// Each way a clone comes to hold other bytes: the copy must then be made,
// whether or not the new bytes are on disk yet.
enum class Change { InMemoryOnly, OnDisk, Rewritten };

// Inherits the mounting and the helpers, but not the tests of ClonedFiles.
class ChangedClones : public ClonedFiles {
protected:
    // Changes the file in place and keeps its length, so its size cannot give the change away. The
    // ASSERT macros need a function returning void, and a failure in one leaves only this
    // function.
    static void Alter(const std::string& path, Change how)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | (how == Change::Rewritten ? O_TRUNC : 0));
        ASSERT_GE(fd, 0);
        // Truncating drops the shared blocks, and the same bytes are then written anew, so that
        // only the 11 bytes below differ from the source.
        if (how == Change::Rewritten) {
            const std::string bytes = SlotBytes();
            ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        }
        // "saved since" is 11 bytes. Offset 100000 lies in block 24 of 50, so the blocks around it
        // can remain shared while this one changes.
        ASSERT_EQ(::pwrite(fd, "saved since", 11, how == Change::Rewritten ? 0 : 100000), 11);
        // Without the flush the new bytes may exist only in the page cache while the files are
        // compared. The clone must be refused in that state too.
        if (how != Change::InMemoryOnly) {
            ASSERT_EQ(::fsync(fd), 0);
        }
        ::close(fd);
    }
};

TEST_P(ChangedClones, AreCopiedOver)
{
    for (const Change how : {Change::InMemoryOnly, Change::OnDisk, Change::Rewritten}) {
        SCOPED_TRACE(static_cast<int>(how));
        const std::string bytes = SlotBytes();
        // Source and clone are written afresh in each round, so a round does not build on what the
        // one before left.
        const std::string source = Write("mod.b", bytes);
        const std::string clone = Clone(source, "save.b");
        Alter(clone, how);

        EXPECT_FALSE(ShareBlocks(source, clone));
        EXPECT_TRUE(CopyFilesReporting({{source, clone}}));
        QFile copied(QString::fromStdString(clone));
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both 200 KiB strings on a
        // failure.
        EXPECT_TRUE(copied.readAll().toStdString() == bytes);
    }
}

// Equal bytes in separate blocks: the maps cannot prove them equal, yet the file keeps its inode,
// so the copy must have been spared by comparing content.
TEST_P(ClonedFiles, ACopyOfTheSameBytesThatIsNoCloneIsToldByReading)
{
    const std::string source = Write("mod.b", SlotBytes());
    const std::string copy = Write("save.b", SlotBytes());
    const ino_t before = InodeOf(copy);

    EXPECT_FALSE(ShareBlocks(source, copy));
    EXPECT_TRUE(CopyFilesReporting({{source, copy}}));
    EXPECT_EQ(InodeOf(copy), before);
}

INSTANTIATE_TEST_SUITE_P(, ClonedFiles, ::testing::Values("xfs", "btrfs"),
                         [](const auto& row) { return std::string(row.param); });
// A derived fixture needs an instantiation of its own, as the one for ClonedFiles does not reach
// its tests.
INSTANTIATE_TEST_SUITE_P(, ChangedClones, ::testing::Values("xfs", "btrfs"),
                         [](const auto& row) { return std::string(row.param); });

} // namespace
