// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileTransfer.h"
#include "ScriptedPrompts.h"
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

struct MapCase {
    const char* name;
    std::vector<Extent> a;
    std::vector<Extent> b;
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
    EXPECT_EQ(sameDataBlocks(c.a, c.b, c.size), c.same);
}

const std::vector<Extent> TwoClonedExtents = {{0, 8192, 4096, Shared}, {4096, 65536, 8192, Shared | Last}};

std::vector<Extent> withFlag(std::vector<Extent> map, std::size_t at, std::uint32_t flag)
{
    map[at].flags |= flag;
    return map;
}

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
        MapCase{"NotYetPlaced", withFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_DELALLOC),
                withFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_DELALLOC), 12288, false},
        MapCase{"Packed", withFlag(TwoClonedExtents, 0, FIEMAP_EXTENT_ENCODED),
                withFlag(TwoClonedExtents, 0, FIEMAP_EXTENT_ENCODED), 12288, false},
        MapCase{"Encrypted", withFlag(TwoClonedExtents, 0, FIEMAP_EXTENT_DATA_ENCRYPTED),
                withFlag(TwoClonedExtents, 0, FIEMAP_EXTENT_DATA_ENCRYPTED), 12288, false},
        MapCase{"Inline",
                {{0, 0, 4096, Shared | Last | FIEMAP_EXTENT_DATA_INLINE}},
                {{0, 0, 4096, Shared | Last | FIEMAP_EXTENT_DATA_INLINE}},
                100,
                false},
        MapCase{"Unwritten", withFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_UNWRITTEN),
                withFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_UNWRITTEN), 12288, false},
        MapCase{"UnknownPlace", withFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_UNKNOWN),
                withFlag(TwoClonedExtents, 1, FIEMAP_EXTENT_UNKNOWN), 12288, false},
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
        if (::geteuid() != 0 || mkfs.isEmpty())
            GTEST_SKIP() << "needs root and mkfs." << GetParam() << " to mount a file system that clones";
        const QString image = QString::fromStdString(dir / "image");
        mountPoint = dir.makeFolder("mounted");
        QFile file(image);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(512 << 20));
        file.close();
        const QStringList options =
            std::string(GetParam()) == "xfs" ? QStringList{"-q", "-m", "reflink=1"} : QStringList{"-q"};
        ASSERT_EQ(QProcess::execute(mkfs, options + QStringList{"-f", image}), 0);
        if (const std::string why = mount.mount({"-o", "loop", image}, mountPoint); !why.empty())
            GTEST_SKIP() << "this machine cannot mount a loop device: " << why;
    }

    // Writes `bytes` to `name` on the mounted file system and puts them on disk.
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = mountPoint + "/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        EXPECT_EQ(::fsync(fd), 0);
        ::close(fd);
        return path;
    }

    // A clone of `source`, sharing its blocks.
    std::string makeClone(const std::string& source, const std::string& name)
    {
        const std::string path = mountPoint + "/" + name;
        const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        const int to = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        EXPECT_EQ(::ioctl(to, FICLONE, from), 0);
        ::close(from);
        ::close(to);
        return path;
    }

    static bool shareBlocks(const std::string& a, const std::string& b)
    {
        const int fa = ::open(a.c_str(), O_RDONLY | O_CLOEXEC);
        const int fb = ::open(b.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st { };
        ::fstat(fa, &st);
        const bool shared = shareAllDataBlocks(fa, fb, static_cast<std::uint64_t>(st.st_size));
        ::close(fa);
        ::close(fb);
        return shared;
    }

    static ino_t inodeOf(const std::string& path)
    {
        struct stat st { };
        ::stat(path.c_str(), &st);
        return st.st_ino;
    }

    // A slot's worth of bytes that no two blocks share.
    static std::string slotBytes()
    {
        std::string bytes(200 << 10, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        return bytes;
    }

    TempFolder dir;
    std::string mountPoint;
    TestMount mount;
    ScriptedPrompts dialogs;
};

TEST_P(ClonedFiles, AreTakenForTheSameBytesWithoutACopy)
{
    const std::string source = write("mod.b", slotBytes());
    const std::string clone = makeClone(source, "save.b");
    const ino_t before = inodeOf(clone);

    EXPECT_TRUE(shareBlocks(source, clone));
    EXPECT_TRUE(copyFilesReporting({{source, clone}}));
    EXPECT_EQ(inodeOf(clone), before);
}

// Each way a clone comes to hold other bytes: the copy must then be made,
// whether or not the new bytes are on disk yet.
enum class Change { InMemoryOnly, OnDisk, Rewritten };

class ChangedClones : public ClonedFiles {
protected:
    static void alter(const std::string& path, Change how)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | (how == Change::Rewritten ? O_TRUNC : 0));
        ASSERT_GE(fd, 0);
        if (how == Change::Rewritten) {
            const std::string bytes = slotBytes();
            ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        }
        ASSERT_EQ(::pwrite(fd, "saved since", 11, how == Change::Rewritten ? 0 : 100000), 11);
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
        const std::string bytes = slotBytes();
        const std::string source = write("mod.b", bytes);
        const std::string clone = makeClone(source, "save.b");
        alter(clone, how);

        EXPECT_FALSE(shareBlocks(source, clone));
        EXPECT_TRUE(copyFilesReporting({{source, clone}}));
        QFile copied(QString::fromStdString(clone));
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_TRUE(copied.readAll().toStdString() == bytes);
    }
}

TEST_P(ClonedFiles, ACopyOfTheSameBytesThatIsNoCloneIsToldByReading)
{
    const std::string source = write("mod.b", slotBytes());
    const std::string copy = write("save.b", slotBytes());
    const ino_t before = inodeOf(copy);

    EXPECT_FALSE(shareBlocks(source, copy));
    EXPECT_TRUE(copyFilesReporting({{source, copy}}));
    EXPECT_EQ(inodeOf(copy), before);
}

INSTANTIATE_TEST_SUITE_P(, ClonedFiles, ::testing::Values("xfs", "btrfs"),
                         [](const auto& row) { return std::string(row.param); });
// A derived fixture needs an instantiation of its own, as the one for ClonedFiles does not reach
// its tests.
INSTANTIATE_TEST_SUITE_P(, ChangedClones, ::testing::Values("xfs", "btrfs"),
                         [](const auto& row) { return std::string(row.param); });

} // namespace
