#include "FileTransfer.h"
#include "ScriptedDialogs.h"
#include "SlotVersions.h"
#include "TempFolder.h"

#include <QDir>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SlotCase {
    const char* name;
    // What the from-folder holds; a name ending in "/" is a folder.
    std::vector<std::string> from;
    bool toFolderExists;
    // The to-folder's files that now hold the from-folder's content.
    std::vector<std::string> copied;
    // What is left in the from-folder once it has been emptied as the save folder.
    std::vector<std::string> leftAfterDelete;
    // The slots whose copy failed, each shown with its source.
    std::vector<std::string> failed;
};

const std::vector<std::string> AllSlots = {"GTASAsf1.b", "GTASAsf2.b", "GTASAsf3.b", "GTASAsf4.b",
                                           "GTASAsf5.b", "GTASAsf6.b", "GTASAsf7.b", "GTASAsf8.b"};

std::vector<std::string> Listing(const std::string& folder)
{
    std::vector<std::string> names;
    const QDir dir(QString::fromStdString(folder));
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        names.push_back(name.toStdString());
    return names;
}

class FileTransfer : public ::testing::TestWithParam<SlotCase> {
protected:
    TempFolder dir;
    ScriptedDialogs dialogs;
    const std::string from = dir / "from/";
    const std::string to = dir / "to/";
};

// The to-folder starts with an old copy of every slot and of GTASAsf0.b and
// GTASAsf9.b, so a copy that replaces or deletes the wrong file shows.
TEST_P(FileTransfer, CopiesThePresentSlotsAndDeletesOnlySlots)
{
    const SlotCase& c = GetParam();
    QDir().mkpath(QString::fromStdString(from));
    for (const std::string& name : c.from) {
        if (name.ends_with('/'))
            dir.MakeFolder("from/" + name);
        else
            dir.Write("from/" + name, "new " + name);
    }
    std::vector<std::string> toFiles = AllSlots;
    toFiles.insert(toFiles.end(), {"GTASAsf0.b", "GTASAsf9.b"});
    if (c.toFolderExists)
        for (const std::string& name : toFiles)
            dir.Write("to/" + name, "old");

    const bool allCopied = CopySaveGames(from, to, to);

    std::vector<std::string> shown;
    for (const std::string& slot : c.failed)
        shown.push_back("message: Couldn't copy file " + from + slot);
    EXPECT_EQ(dialogs.Shown, shown);
    EXPECT_EQ(allCopied, c.failed.empty());
    if (c.toFolderExists) {
        for (const std::string& name : toFiles) {
            const bool isCopied = std::find(c.copied.begin(), c.copied.end(), name) != c.copied.end();
            EXPECT_EQ(dir.Read("to/" + name), isCopied ? "new " + name : "old") << name;
        }
        for (int n = 1; n <= SaveSlotCount; ++n) {
            const bool isCopied =
                std::find(c.copied.begin(), c.copied.end(), SaveSlotName(n)) != c.copied.end();
            const std::vector<std::string> kept = SlotVersions(to, n);
            ASSERT_EQ(kept.size(), isCopied ? 1u : 0u) << "the slot replaced is kept as a version, once";
            if (isCopied) {
                EXPECT_EQ(ReadFileBytes(kept[0]), "old");
            }
        }
        if (!c.copied.empty()) {
            toFiles.push_back("versions");
        }
        std::sort(toFiles.begin(), toFiles.end());
        EXPECT_EQ(Listing(to), toFiles) << "nothing but the slots' own names and their versions is written";
    } else {
        EXPECT_FALSE(dir.Exists("to")) << "the copy makes no folder";
    }

    DeleteSaveGames(from);
    EXPECT_EQ(Listing(from), c.leftAfterDelete);
    EXPECT_EQ(dialogs.Shown, shown) << "deleting shows nothing";
}

INSTANTIATE_TEST_SUITE_P(
    , FileTransfer,
    ::testing::Values(
        SlotCase{"NoSlots", {}, true, {}, {}, {}},
        SlotCase{"OnlySlots2And5", {"GTASAsf2.b", "GTASAsf5.b"}, true, {"GTASAsf2.b", "GTASAsf5.b"}, {}, {}},
        SlotCase{"Slot3IsAFolder",
                 {"GTASAsf1.b", "GTASAsf3.b/", "GTASAsf4.b"},
                 true,
                 {"GTASAsf1.b", "GTASAsf4.b"},
                 {"GTASAsf3.b"},
                 {}},
        SlotCase{"Slots0And9AreNoSlots",
                 {"GTASAsf0.b", "GTASAsf8.b", "GTASAsf9.b"},
                 true,
                 {"GTASAsf8.b"},
                 {"GTASAsf0.b", "GTASAsf9.b"},
                 {}},
        SlotCase{"EveryExistingSlotReplaced", AllSlots, true, AllSlots, {}, {}},
        SlotCase{"MissingToFolderFailsEachPresentSlot",
                 {"GTASAsf1.b", "GTASAsf6.b"},
                 false,
                 {},
                 {},
                 {"GTASAsf1.b", "GTASAsf6.b"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Slot 1 replaced again and again, within a second, sometimes by the same
// bytes: each content it held is kept once, the ten newest of them.
TEST(SlotVersions, KeepEachReplacedContentOnceTheTenNewest)
{
    TempFolder dir;
    ScriptedDialogs dialogs;
    const std::string from = dir.MakeFolder("from") + "/";
    const std::string to = dir.MakeFolder("to") + "/";
    dir.Write("to/GTASAsf1.b", "v0");
    const std::vector<std::string> contents = {"v1", "v2", "v2", "v3",  "v4",  "v5", "v6",
                                               "v7", "v8", "v9", "v10", "v11", "v12"};
    for (const std::string& content : contents) {
        dir.Write("from/GTASAsf1.b", content);
        ASSERT_TRUE(CopySaveGames(from, to, to));
    }
    std::vector<std::string> kept;
    for (const std::string& version : SlotVersions(to, 1))
        kept.push_back(ReadFileBytes(version));
    EXPECT_EQ(kept, (std::vector<std::string>{"v11", "v10", "v9", "v8", "v7", "v6", "v5", "v4", "v3", "v2"}));
    EXPECT_EQ(dir.Read("to/GTASAsf1.b"), "v12");
    EXPECT_EQ(SlotVersions(to, 2), std::vector<std::string>{});
}

// Bringing back a version makes it the current copy, in the save folder for
// the entry installed, and keeps the copy it replaces, so that bringing back
// the newest version again undoes it.
class BringBack : public ::testing::TestWithParam<bool> {
protected:
    TempFolder dir;
    ScriptedDialogs dialogs;
    const std::string entry = dir.MakeFolder("entry") + "/";
    const std::string saves = dir.MakeFolder("saves") + "/";
};

TEST_P(BringBack, MakesTheVersionCurrentAndKeepsWhatItReplaced)
{
    const bool installed = GetParam();
    const std::string current = (installed ? saves : entry) + "GTASAsf3.b";
    dir.Write("entry/GTASAsf3.b", "stored");
    ASSERT_TRUE(CopySaveGames(entry, saves, entry));
    dir.Write(installed ? "saves/GTASAsf3.b" : "entry/GTASAsf3.b", "newest");
    dir.MakeFolder("entry/versions/GTASAsf3.b");
    const std::string old = dir.Write("entry/versions/GTASAsf3.b/2020-01-01T00-00-00.b", "old");

    ASSERT_TRUE(BringBackVersion(entry, 3, old, saves, installed));
    EXPECT_EQ(ReadFileBytes(current), "old");
    std::vector<std::string> kept;
    for (const std::string& version : SlotVersions(entry, 3))
        kept.push_back(ReadFileBytes(version));
    EXPECT_EQ(kept.front(), "newest") << "the copy replaced is the newest version";

    ASSERT_TRUE(BringBackVersion(entry, 3, SlotVersions(entry, 3).front(), saves, installed));
    EXPECT_EQ(ReadFileBytes(current), "newest");
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, BringBack, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? "ToTheGame" : "ToTheEntrysFolder"; });

struct stat StatOf(const std::string& path)
{
    struct stat st { };
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

mode_t ModeOf(const std::string& path)
{
    return StatOf(path).st_mode & 07777;
}

// The same file as "saves/GTASAsf1.b", reached by another spelling of its path.
struct SameFile {
    const char* name;
    std::string destination;
};

void PrintTo(const SameFile& c, std::ostream* os)
{
    *os << c.name;
}

class CopyOntoItself : public ::testing::TestWithParam<SameFile> {
protected:
    TempFolder dir;
    ScriptedDialogs dialogs;
};

// Replacing a file by itself would pass for a backup, and the deletion that
// follows a backup would then take the only copy.
TEST_P(CopyOntoItself, FailsAndLeavesTheFile)
{
    const std::string source = dir.Write("saves/GTASAsf1.b", "only save");
    ASSERT_EQ(::symlink("saves", (dir / "linked").c_str()), 0);
    ASSERT_EQ(::link(source.c_str(), (dir / "saves/hard.b").c_str()), 0);

    EXPECT_FALSE(CopyFilesReporting({{source, dir / GetParam().destination}}));

    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"message: Couldn't copy file " + source});
    EXPECT_EQ(dir.Read("saves/GTASAsf1.b"), "only save");
    EXPECT_EQ(StatOf(source).st_nlink, 2u) << "the hard link still names the same file";
    EXPECT_EQ(Listing(dir / "saves"), (std::vector<std::string>{"GTASAsf1.b", "hard.b"}));
}

// A rename onto the same file succeeds and does nothing: the deletes that
// follow a backup would then take the only copy.
TEST_P(CopyOntoItself, IsNoMoveEither)
{
    const std::string source = dir.Write("saves/GTASAsf1.b", "only save");
    ASSERT_EQ(::symlink("saves", (dir / "linked").c_str()), 0);
    ASSERT_EQ(::link(source.c_str(), (dir / "saves/hard.b").c_str()), 0);
    const FileCopy move{source, dir / GetParam().destination};

    EXPECT_FALSE(CanMoveFile(move));
    EXPECT_EQ(MoveFiles({move}), std::vector<MoveOutcome>{MoveOutcome::NotMoved});
    EXPECT_EQ(dir.Read("saves/GTASAsf1.b"), "only save");
    EXPECT_EQ(Listing(dir / "saves"), (std::vector<std::string>{"GTASAsf1.b", "hard.b"}));
}

INSTANTIATE_TEST_SUITE_P(, CopyOntoItself,
                         ::testing::Values(SameFile{"SamePath", "saves/GTASAsf1.b"},
                                           SameFile{"DotFolder", "saves/./GTASAsf1.b"},
                                           SameFile{"DoubleSeparator", "saves//GTASAsf1.b"},
                                           SameFile{"SymlinkedFolder", "linked/GTASAsf1.b"},
                                           SameFile{"HardLink", "saves/hard.b"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Copies as a user whom mode bits bind: root, whom they do not, copies as nobody.
bool CopyBoundByModes(const std::string& source, const std::string& destination)
{
    const bool root = ::geteuid() == 0;
    if (root && ::seteuid(65534) != 0) {
        ADD_FAILURE() << "cannot act as nobody";
        return false;
    }
    const bool copied = CopyFilesReporting({{source, destination}});
    if (root && ::seteuid(0) != 0)
        ADD_FAILURE() << "cannot act as root again";
    return copied;
}

class CopyIntoAFolderWithoutWriteAccess : public ::testing::TestWithParam<bool> {
protected:
    TempFolder dir;
    ScriptedDialogs dialogs;
};

// A shared install: the game's files are writable, their folder is not, so no
// temporary can be made beside them.
TEST_P(CopyIntoAFolderWithoutWriteAccess, RewritesAnExistingFileInPlace)
{
    const bool exists = GetParam();
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0) << "nobody must reach the files";
    const std::string source = dir.Write("mod/main.scm", "main new");
    const std::string scripts = dir.MakeFolder("script");
    const std::string destination = scripts + "/main.scm";
    ino_t inode = 0;
    if (exists) {
        dir.Write("script/main.scm", "main old");
        ASSERT_EQ(::chmod(destination.c_str(), 0666), 0);
        inode = StatOf(destination).st_ino;
    }
    ASSERT_EQ(::chmod(scripts.c_str(), 0555), 0);

    const bool copied = CopyBoundByModes(source, destination);

    ASSERT_EQ(::chmod(scripts.c_str(), 0755), 0);
    if (exists) {
        EXPECT_TRUE(copied);
        EXPECT_EQ(dialogs.Shown, std::vector<std::string>{});
        EXPECT_EQ(dir.Read("script/main.scm"), "main new");
        EXPECT_EQ(StatOf(destination).st_ino, inode) << "the file itself is rewritten";
        EXPECT_EQ(ModeOf(destination), 0666u);
        EXPECT_EQ(Listing(scripts), std::vector<std::string>{"main.scm"});
    } else {
        EXPECT_FALSE(copied);
        EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"message: Couldn't copy file " + source});
        EXPECT_EQ(Listing(scripts), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(, CopyIntoAFolderWithoutWriteAccess, ::testing::Values(true, false),
                         [](const auto& row) { return row.param ? "ExistingFile" : "MissingFile"; });

// The permission bits a plain copy leaves: an existing destination keeps its
// own, a new one gets the source's less the umask.
struct Permissions {
    const char* name;
    mode_t source;
    std::optional<mode_t> destination;
    mode_t umask;
    mode_t after;
};

void PrintTo(const Permissions& c, std::ostream* os)
{
    *os << c.name;
}

class CopyPermissions : public ::testing::TestWithParam<Permissions> {
protected:
    TempFolder dir;
    ScriptedDialogs dialogs;
};

TEST_P(CopyPermissions, AreThoseOfAPlainCopy)
{
    const Permissions& c = GetParam();
    const std::string source = dir.Write("from/GTASAsf1.b", "new");
    ASSERT_EQ(::chmod(source.c_str(), c.source), 0);
    const std::string destination = dir / "to/GTASAsf1.b";
    dir.MakeFolder("to");
    if (c.destination) {
        dir.Write("to/GTASAsf1.b", "old");
        ASSERT_EQ(::chmod(destination.c_str(), *c.destination), 0);
    }

    const mode_t umask = ::umask(c.umask);
    const bool copied = CopyFilesReporting({{source, destination}});
    ::umask(umask);

    EXPECT_TRUE(copied);
    EXPECT_EQ(dir.Read("to/GTASAsf1.b"), "new");
    EXPECT_EQ(ModeOf(destination), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    , CopyPermissions,
    ::testing::Values(Permissions{"ExistingKeepsItsOwn", 0644, 0600, 022, 0600},
                      Permissions{"ExistingKeepsGroupWrite", 0600, 0664, 022, 0664},
                      Permissions{"NewGetsTheSourcesLessTheUmask", 0666, std::nullopt, 022, 0644},
                      Permissions{"NewKeepsExecuteBits", 0750, std::nullopt, 007, 0750},
                      Permissions{"NewUnderAStrictUmask", 0644, std::nullopt, 077, 0600}),
    [](const auto& row) { return std::string(row.param.name); });

// A destination already holding the source's bytes is left as it is; any
// other is replaced. The differing byte may lie past the first block read.
struct Existing {
    const char* name;
    std::string source;
    std::string destination;
    bool left;
};

void PrintTo(const Existing& c, std::ostream* os)
{
    *os << c.name;
}

class CopyOverAnExistingFile : public ::testing::TestWithParam<Existing> {
protected:
    TempFolder dir;
    ScriptedDialogs dialogs;
};

std::string WithLastByte(std::string bytes, char last)
{
    bytes.back() = last;
    return bytes;
}

TEST_P(CopyOverAnExistingFile, WritesOnlyWhatDiffers)
{
    const Existing& c = GetParam();
    const std::string source = dir.Write("from/GTASAsf1.b", c.source);
    const std::string destination = dir.Write("to/GTASAsf1.b", c.destination);
    // An old time, so that any rewrite shows in it.
    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, destination.c_str(), old, 0), 0);
    const struct stat before = StatOf(destination);

    EXPECT_TRUE(CopyFilesReporting({{source, destination}}));

    const struct stat after = StatOf(destination);
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{});
    EXPECT_EQ(dir.Read("to/GTASAsf1.b"), c.source);
    EXPECT_EQ(after.st_ino == before.st_ino, c.left);
    EXPECT_EQ(after.st_mtim.tv_sec == before.st_mtim.tv_sec, c.left);
    EXPECT_EQ(Listing(dir / "to"), std::vector<std::string>{"GTASAsf1.b"});
}

const std::string Big(3 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    , CopyOverAnExistingFile,
    ::testing::Values(Existing{"SameBytes", "saved game", "saved game", true},
                      Existing{"BothEmpty", "", "", true}, Existing{"SameBigFile", Big, Big, true},
                      Existing{"SameSizeOtherBytes", "saved game", "saved gamE", false},
                      Existing{"OtherSize", "saved game", "saved game 2", false},
                      Existing{"BigFileOtherLastByte", Big, WithLastByte(Big, 'y'), false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CopyOwnership, AnExistingDestinationKeepsItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the destination an owner other than the copier";
    TempFolder dir;
    ScriptedDialogs dialogs;
    const std::string source = dir.Write("from/GTASAsf1.b", "new");
    const std::string destination = dir.Write("to/GTASAsf1.b", "old");
    ASSERT_EQ(::chown(destination.c_str(), 65534, 65534), 0);

    EXPECT_TRUE(CopyFilesReporting({{source, destination}}));

    EXPECT_EQ(dir.Read("to/GTASAsf1.b"), "new");
    EXPECT_EQ(StatOf(destination).st_uid, 65534u);
    EXPECT_EQ(StatOf(destination).st_gid, 65534u);
}

// What a copy would refuse or treat otherwise is not moved: a write-protected
// destination, a link (a copy takes what it points to).
TEST(MoveFiles, MovesOnlyWhatACopyWouldTakeAsItIs)
{
    TempFolder dir;
    const std::string one = dir.Write("saves/GTASAsf1.b", "new 1");
    dir.Write("mod/GTASAsf1.b", "old 1");
    const std::string two = dir.Write("saves/GTASAsf2.b", "new 2");
    const std::string kept = dir.Write("mod/GTASAsf2.b", "protected 2");
    ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
    const std::string three = dir / "saves/GTASAsf3.b";
    ASSERT_EQ(::symlink(dir.Write("game3.b", "linked 3").c_str(), three.c_str()), 0);
    // Already backed up: nothing to move, where a move would need a flush.
    const std::string four = dir.Write("saves/GTASAsf4.b", "same 4");
    dir.Write("mod/GTASAsf4.b", "same 4");

    EXPECT_EQ(MoveFiles({{one, dir / "mod/GTASAsf1.b"},
                         {two, kept},
                         {three, dir / "mod/GTASAsf3.b"},
                         {four, dir / "mod/GTASAsf4.b"}}),
              (std::vector<MoveOutcome>{MoveOutcome::Moved, MoveOutcome::NotMoved, MoveOutcome::NotMoved,
                                        MoveOutcome::AlreadyThere}));
    EXPECT_EQ(dir.Read("mod/GTASAsf1.b"), "new 1");
    EXPECT_EQ(dir.Read("mod/GTASAsf2.b"), "protected 2");
    EXPECT_EQ(Listing(dir / "saves"), (std::vector<std::string>{"GTASAsf2.b", "GTASAsf3.b", "GTASAsf4.b"}));
    EXPECT_EQ(Listing(dir / "mod"), (std::vector<std::string>{"GTASAsf1.b", "GTASAsf2.b", "GTASAsf4.b"}));
}

// The file is at its destination but perhaps not on disk: not a safe backup.
TEST(MoveFiles, AMoveIntoAFolderThatCannotBeFlushedIsUnflushed)
{
    TempFolder dir;
    const std::string one = dir.Write("saves/GTASAsf1.b", "new 1");
    dir.Write("mod/GTASAsf1.b", "old 1");
    FailFolderFlush(dir / "mod", 0);
    const std::vector<MoveOutcome> moved = MoveFiles({{one, dir / "mod/GTASAsf1.b"}});
    FailFolderFlush(dir / "mod", -1);

    EXPECT_EQ(moved, std::vector<MoveOutcome>{MoveOutcome::Unflushed});
    EXPECT_EQ(dir.Read("mod/GTASAsf1.b"), "new 1");
}

} // namespace
