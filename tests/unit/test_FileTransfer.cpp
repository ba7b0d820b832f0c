// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiskFaults.h"
#include "FileTransfer.h"
#include "ScriptedPrompts.h"
#include "SlotVersions.h"
#include "TempFolder.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class BackupWay { Move, Copy };

struct SlotCase {
    const char* name;
    // What the from-folder holds; a name ending in "/" is a folder, in "|" a
    // pipe, in "@" a link to a device.
    std::vector<std::string> from;
    bool toFolderExists;
    // The to-folder's files that now hold the from-folder's content.
    std::vector<std::string> copied;
    // What is left in the from-folder once it has been emptied as the save folder.
    std::vector<std::string> leftAfterDelete;
    // The slots whose copy failed, each shown with its source and the reason.
    std::vector<std::pair<std::string, std::string>> failed;
};

const std::string NoSuchFile = "No such file or directory";

const std::vector<std::string> AllSlots = {"GTASAsf1.b", "GTASAsf2.b", "GTASAsf3.b", "GTASAsf4.b",
                                           "GTASAsf5.b", "GTASAsf6.b", "GTASAsf7.b", "GTASAsf8.b"};

std::vector<std::string> listing(const std::string& folder)
{
    std::vector<std::string> names;
    const QDir dir(QString::fromStdString(folder));
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        names.push_back(name.toStdString());
    return names;
}

class FileTransfer : public ::testing::TestWithParam<SlotCase> {
protected:
    TempFolder dir;
    ScriptedPrompts dialogs;
    const std::string from = dir / "from/";
    const std::string to = dir / "to/";
};

// The to-folder starts with an old copy of every slot and of GTASAsf0.b and
// GTASAsf9.b, so a copy that replaces or deletes the wrong file shows.
TEST_P(FileTransfer, CopiesThePresentSlotsAndDeletesOnlySlots)
{
    const SlotCase& c = GetParam();
    QDir().mkpath(QString::fromStdString(from));
    std::vector<std::string> pipes;
    for (const std::string& name : c.from) {
        const std::string path = from + name.substr(0, name.size() - 1);
        if (name.ends_with('/'))
            dir.makeFolder("from/" + name);
        else if (name.ends_with('|'))
            ASSERT_EQ(::mkfifo(pipes.emplace_back(path).c_str(), 0644), 0);
        else if (name.ends_with('@'))
            ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0);
        else
            dir.write("from/" + name, "new " + name);
    }
    std::vector<std::string> toFiles = AllSlots;
    toFiles.insert(toFiles.end(), {"GTASAsf0.b", "GTASAsf9.b"});
    if (c.toFolderExists)
        for (const std::string& name : toFiles)
            dir.write("to/" + name, "old");

    auto copy = std::async(std::launch::async, [&] { return copySaveGames(from, to, to, ""); });
    if (copy.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the copy waits for the other end of a pipe";
        for (const std::string& pipe : pipes)
            ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    }
    const bool allCopied = copy.get();

    std::vector<std::string> shown;
    for (const auto& [slot, reason] : c.failed)
        shown.push_back("message: Couldn't copy file " + from + slot + "\n" + reason);
    EXPECT_EQ(dialogs.shown, shown);
    EXPECT_EQ(allCopied, c.failed.empty());
    if (c.toFolderExists) {
        for (const std::string& name : toFiles) {
            const bool isCopied = std::find(c.copied.begin(), c.copied.end(), name) != c.copied.end();
            EXPECT_EQ(dir.read("to/" + name), isCopied ? "new " + name : "old") << name;
        }
        for (int n = 1; n <= SaveSlotCount; ++n) {
            const bool isCopied =
                std::find(c.copied.begin(), c.copied.end(), saveSlotName(n)) != c.copied.end();
            const std::vector<std::string> kept = slotVersions(to, n);
            ASSERT_EQ(kept.size(), isCopied ? 1u : 0u) << "the slot replaced is kept as a version, once";
            if (isCopied) {
                EXPECT_EQ(readFileBytes(kept[0]), "old");
            }
        }
        if (!c.copied.empty()) {
            toFiles.push_back("versions");
        }
        std::sort(toFiles.begin(), toFiles.end());
        EXPECT_EQ(listing(to), toFiles) << "nothing but the slots' own names and their versions is written";
    } else {
        EXPECT_FALSE(dir.exists("to")) << "the copy makes no folder";
    }

    deleteSaveGames(from, "");
    EXPECT_EQ(listing(from), c.leftAfterDelete);
    EXPECT_EQ(dialogs.shown, shown) << "deleting shows nothing";
}

INSTANTIATE_TEST_SUITE_P(
    , FileTransfer,
    ::testing::Values(
        SlotCase{"NoSlots", {}, true, {}, {}, {}},
        SlotCase{"OnlySlots2And5", {"GTASAsf2.b", "GTASAsf5.b"}, true, {"GTASAsf2.b", "GTASAsf5.b"}, {}, {}},
        // What is no plain file fails its copy with a message, at once.
        SlotCase{"Slot3IsAFolder",
                 {"GTASAsf1.b", "GTASAsf3.b/", "GTASAsf4.b"},
                 true,
                 {"GTASAsf1.b", "GTASAsf4.b"},
                 {"GTASAsf3.b"},
                 {{"GTASAsf3.b", "Is a directory"}}},
        SlotCase{"Slot5IsAPipe",
                 {"GTASAsf2.b", "GTASAsf5.b|"},
                 true,
                 {"GTASAsf2.b"},
                 {"GTASAsf5.b"},
                 {{"GTASAsf5.b", "Operation not supported"}}},
        SlotCase{"Slot6IsALinkToADevice",
                 {"GTASAsf6.b@"},
                 true,
                 {},
                 {"GTASAsf6.b"},
                 {{"GTASAsf6.b", "Operation not supported"}}},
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
                 {{"GTASAsf1.b", NoSuchFile}, {"GTASAsf6.b", NoSuchFile}}}),
    [](const auto& row) { return std::string(row.param.name); });

// Slot 1 replaced again and again, within a second, sometimes by the same
// bytes: each content it held is kept once, the ten newest of them.
TEST(SlotVersions, KeepEachReplacedContentOnceTheTenNewest)
{
    TempFolder dir;
    ScriptedPrompts dialogs;
    const std::string from = dir.makeFolder("from") + "/";
    const std::string to = dir.makeFolder("to") + "/";
    dir.write("to/GTASAsf1.b", "v0");
    const std::vector<std::string> contents = {"v1", "v2", "v2", "v3",  "v4",  "v5", "v6",
                                               "v7", "v8", "v9", "v10", "v11", "v12"};
    for (const std::string& content : contents) {
        dir.write("from/GTASAsf1.b", content);
        ASSERT_TRUE(copySaveGames(from, to, to, ""));
    }
    std::vector<std::string> kept;
    for (const std::string& version : slotVersions(to, 1))
        kept.push_back(readFileBytes(version));
    EXPECT_EQ(kept, (std::vector<std::string>{"v11", "v10", "v9", "v8", "v7", "v6", "v5", "v4", "v3", "v2"}));
    EXPECT_EQ(dir.read("to/GTASAsf1.b"), "v12");
    EXPECT_EQ(slotVersions(to, 2), std::vector<std::string>{});
}

// Bringing back a version makes it the current copy, in the save folder for
// the entry installed, and keeps the copy it replaces, so that bringing back
// the newest version again undoes it.
class BringBack : public ::testing::TestWithParam<bool> {
protected:
    TempFolder dir;
    ScriptedPrompts dialogs;
    const std::string entry = dir.makeFolder("entry") + "/";
    const std::string saves = dir.makeFolder("saves") + "/";

    // Slot 3's current copy, "newest", and its CLEO state file, in the game
    // for the entry installed, else in the entry's folder.
    struct CurrentPair {
        std::string cleo, slot, state;
    };
    CurrentPair putCurrentPair(bool installed)
    {
        const CurrentPair pair = {dir.makeFolder("cleo_saves") + "/",
                                  (installed ? saves : entry) + "GTASAsf3.b",
                                  installed ? dir / "cleo_saves/cs2.sav" : entry + "GTASAsf3.cleo"};
        EXPECT_TRUE(writeFileBytes(pair.slot, "newest"));
        EXPECT_TRUE(writeFileBytes(pair.state, "newest state"));
        return pair;
    }
};

TEST_P(BringBack, MakesTheVersionCurrentAndKeepsWhatItReplaced)
{
    const bool installed = GetParam();
    const std::string current = (installed ? saves : entry) + "GTASAsf3.b";
    dir.write("entry/GTASAsf3.b", "stored");
    ASSERT_TRUE(copySaveGames(entry, saves, entry, ""));
    dir.write(installed ? "saves/GTASAsf3.b" : "entry/GTASAsf3.b", "newest");
    dir.makeFolder("entry/versions/GTASAsf3.b");
    const std::string old = dir.write("entry/versions/GTASAsf3.b/2020-01-01T00-00-00.b", "old");

    ASSERT_TRUE(bringBackVersion({entry, 3, old, saves, installed, ""}));
    EXPECT_EQ(readFileBytes(current), "old");
    std::vector<std::string> kept;
    for (const std::string& version : slotVersions(entry, 3))
        kept.push_back(readFileBytes(version));
    EXPECT_EQ(kept.front(), "newest") << "the copy replaced is the newest version";

    ASSERT_TRUE(bringBackVersion({entry, 3, slotVersions(entry, 3).front(), saves, installed, ""}));
    EXPECT_EQ(readFileBytes(current), "newest");
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{});
}

// The time a slot's file was changed, to the nanosecond.
std::pair<time_t, long> changedAt(const std::string& path)
{
    struct stat st { };
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// Writes a file changed at `when` seconds into 2020, as the game left it.
std::pair<time_t, long> writtenAt(TempFolder& dir, const std::string& name, const std::string& bytes,
                                  int when)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1577836800 + when, 123456789}};
    EXPECT_EQ(::utimensat(AT_FDCWD, dir.write(name, bytes).c_str(), times, 0), 0);
    return {times[1].tv_sec, times[1].tv_nsec};
}

// Every copy a launch and a bring-back make keeps the time the game saved
// the file, so that a file manager shows it too: the entry's slot installed
// into the save folder, the game's slot backed up beside the copy it
// replaces, kept as a version, and the version brought back with the copy it
// replaces.
TEST_P(BringBack, KeepsEachFilesTimeOfChange)
{
    const bool installed = GetParam();
    const auto stored = writtenAt(dir, "entry/GTASAsf3.b", "stored", 100);
    ASSERT_TRUE(copySaveGames(entry, saves, entry, ""));
    EXPECT_EQ(changedAt(saves + "GTASAsf3.b"), stored) << "installed";
    const auto played = writtenAt(dir, "saves/GTASAsf3.b", "played", 200);
    ASSERT_TRUE(copySaveGames(saves, entry, entry, ""));
    EXPECT_EQ(changedAt(entry + "GTASAsf3.b"), played) << "backed up";
    ASSERT_EQ(slotVersions(entry, 3).size(), 1u);
    EXPECT_EQ(changedAt(slotVersions(entry, 3).front()), stored) << "kept";

    ASSERT_TRUE(bringBackVersion({entry, 3, slotVersions(entry, 3).front(), saves, installed, ""}));
    EXPECT_EQ(readFileBytes((installed ? saves : entry) + "GTASAsf3.b"), "stored");
    EXPECT_EQ(changedAt((installed ? saves : entry) + "GTASAsf3.b"), stored) << "brought back";
    EXPECT_EQ(changedAt(slotVersions(entry, 3).front()), played) << "replaced";
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, BringBack, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? "ToTheGame" : "ToTheEntrysFolder"; });

// With CLEO, a version comes back with its companion, and the current pair is
// kept as one version; a version kept without a companion takes the current
// one out, kept with the copy it belonged to.
TEST_P(BringBack, BringsTheCompanionBackWithItsSlot)
{
    const bool installed = GetParam();
    const auto [cleo, current, companion] = putCurrentPair(installed);
    dir.makeFolder("entry/versions/GTASAsf3.b");
    const std::string withState = dir.write("entry/versions/GTASAsf3.b/2020-01-01T00-00-00.b", "old");
    dir.write("entry/versions/GTASAsf3.b/2020-01-01T00-00-00.cleo", "old state");
    const std::string without = dir.write("entry/versions/GTASAsf3.b/2020-01-02T00-00-00.b", "stateless");

    ASSERT_TRUE(bringBackVersion({entry, 3, withState, saves, installed, cleo}));
    EXPECT_EQ(readFileBytes(current), "old");
    EXPECT_EQ(readFileBytes(companion), "old state");
    const std::string keptPair = slotVersions(entry, 3).front();
    EXPECT_EQ(readFileBytes(keptPair), "newest");
    EXPECT_EQ(readFileBytes(companionOf(keptPair)), "newest state");

    ASSERT_TRUE(bringBackVersion({entry, 3, without, saves, installed, cleo}));
    EXPECT_EQ(readFileBytes(current), "stateless");
    EXPECT_FALSE(pathExists(companion));
    EXPECT_EQ(slotVersions(entry, 3).size(), 3U) << "the pair replaced was kept already";
    EXPECT_EQ(readFileBytes(companionOf(withState)), "old state");
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{});
}

// A version that cannot be copied (here deleted by hand after the window
// listed it) leaves the slot as it was, its state file beside it again.
TEST_P(BringBack, AVersionThatCannotBeCopiedLeavesTheCurrentPair)
{
    const bool installed = GetParam();
    const auto [cleo, current, companion] = putCurrentPair(installed);
    const std::string gone = entry + "versions/GTASAsf3.b/2020-01-01T00-00-00.b";

    EXPECT_FALSE(bringBackVersion({entry, 3, gone, saves, installed, cleo}));
    EXPECT_EQ(readFileBytes(current), "newest");
    EXPECT_TRUE(pathExists(companion));
    EXPECT_EQ(readFileBytes(companion), "newest state");
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"message: Couldn't copy file " + gone +
                                                      "\nNo such file or directory"});
}

struct stat statOf(const std::string& path)
{
    struct stat st { };
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

mode_t modeOf(const std::string& path)
{
    return statOf(path).st_mode & 07777;
}

// The versions are kept in order whatever the clock says: after the clock
// went back, or past the thousandth version of one name, the version kept
// last is the newest, and the oldest goes.
struct Naming {
    const char* name;
    // The names kept before, oldest first.
    std::vector<std::string> kept;
};

void PrintTo(const Naming& c, std::ostream* os)
{
    *os << c.name;
}

class VersionNaming : public ::testing::TestWithParam<Naming> { };

TEST_P(VersionNaming, TheVersionKeptLastIsTheNewest)
{
    const Naming& c = GetParam();
    TempFolder dir;
    ScriptedPrompts dialogs;
    const std::string from = dir.makeFolder("from") + "/";
    const std::string to = dir.makeFolder("to") + "/";
    std::vector<std::string> contents;
    for (const std::string& name : c.kept)
        dir.write("to/versions/GTASAsf1.b/" + name, contents.emplace_back("kept as " + name));
    dir.write("to/GTASAsf1.b", "stored");
    for (const std::string content : {"played", "played again"}) {
        dir.write("from/GTASAsf1.b", content);
        ASSERT_TRUE(copySaveGames(from, to, to, ""));
    }

    std::vector<std::string> kept;
    for (const std::string& version : slotVersions(to, 1))
        kept.push_back(readFileBytes(version));
    std::vector<std::string> expected = {"played", "stored"};
    expected.insert(expected.end(), contents.rbegin(), contents.rend());
    expected.resize(std::min<std::size_t>(expected.size(), KeptVersionsPerSlot));
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(dir.read("to/GTASAsf1.b"), "played again");
}

INSTANTIATE_TEST_SUITE_P(
    , VersionNaming,
    ::testing::Values(Naming{"ClockBehindEveryName",
                             {"2999-01-01T00-00-00.b", "2999-01-02T00-00-00.b", "2999-01-03T00-00-00.b",
                              "2999-01-04T00-00-00.b", "2999-01-05T00-00-00.b", "2999-01-06T00-00-00.b",
                              "2999-01-07T00-00-00.b", "2999-01-08T00-00-00.b", "2999-01-09T00-00-00.b",
                              "2999-01-10T00-00-00.b"}},
                      Naming{"PastTheThousandthOfOneSecond",
                             {"2999-01-01T00-00-00.b", "2999-01-01T00-00-00_998.b",
                              "2999-01-01T00-00-00_999.b", "2999-01-01T00-00-00_1000.b"}},
                      Naming{"ANameGivenByHand", {"2026-01-01T00-00-00.b", "my best save.b"}}),
    [](const auto& row) { return std::string(row.param.name); });

// A keep cut between a version's state file and the version leaves the
// state file alone under the name the next version would take: that name is
// passed over, so that no version is paired with another's state.
TEST(KeptVersion, TakesNoNameWhoseStateFileIsLeftFromACut)
{
    TempFolder dir;
    ScriptedPrompts dialogs;
    const std::string saves = dir.makeFolder("saves") + "/";
    const std::string cleo = dir.makeFolder("cleo_saves") + "/";
    const std::string entry = dir.makeFolder("entry") + "/";
    dir.write("entry/versions/GTASAsf1.b/2999-01-01T00-00-00.b", "kept");
    dir.write("entry/versions/GTASAsf1.b/2999-01-01T00-00-00.cleo", "kept state");
    dir.write("entry/versions/GTASAsf1.b/2999-01-01T00-00-00_001.cleo", "state of a cut keep");
    dir.write("entry/GTASAsf1.b", "stored");
    dir.write("entry/GTASAsf1.cleo", "stored state");
    dir.write("saves/GTASAsf1.b", "played");
    dir.write("cleo_saves/cs0.sav", "played state");

    ASSERT_TRUE(copySaveGames(saves, entry, entry, cleo));
    const std::vector<std::string> kept = slotVersions(entry, 1);
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(readFileBytes(kept.front()), "stored");
    EXPECT_EQ(readFileBytes(companionOf(kept.front())), "stored state");
    EXPECT_EQ(readFileBytes(entry + "GTASAsf1.cleo"), "played state");
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{});
}

// Bringing back never keeps bytes twice, so that no distinct version is
// pushed out by a copy of another: a version holding the current copy's
// bytes changes nothing, nor does bringing back one version twice.
struct Repeat {
    const char* name;
    // The slot's current copy, and the versions' contents, newest first.
    std::string current;
    std::vector<std::string> versions;
    // The versions brought back one after the other, by their contents.
    std::vector<std::string> broughtBack;
    std::vector<std::string> versionsAfter;
};

void PrintTo(const Repeat& c, std::ostream* os)
{
    *os << c.name;
}

class BringBackRepeated : public ::testing::TestWithParam<std::tuple<Repeat, bool>> { };

const std::vector<std::string> TenVersions = {"v10", "v9", "v8", "v7", "v6", "v5", "v4", "v3", "v2", "v1"};

TEST_P(BringBackRepeated, KeepsNoBytesTwice)
{
    const auto& [c, installed] = GetParam();
    TempFolder dir;
    ScriptedPrompts dialogs;
    const std::string entry = dir.makeFolder("entry") + "/";
    const std::string saves = dir.makeFolder("saves") + "/";
    const std::string current = (installed ? saves : entry) + "GTASAsf2.b";
    dir.write(installed ? "saves/GTASAsf2.b" : "entry/GTASAsf2.b", c.current);
    for (std::size_t i = 0; i < c.versions.size(); ++i)
        dir.write("entry/versions/GTASAsf2.b/2020-01-" + std::to_string(20 - i) + "T00-00-00.b",
                  c.versions[i]);
    const struct stat before = statOf(current);

    for (const std::string& content : c.broughtBack) {
        const std::vector<std::string> versions = slotVersions(entry, 2);
        const auto chosen = std::find_if(versions.begin(), versions.end(),
                                         [&](const std::string& v) { return readFileBytes(v) == content; });
        ASSERT_NE(chosen, versions.end()) << content;
        ASSERT_TRUE(bringBackVersion({entry, 2, *chosen, saves, installed, ""}));
        EXPECT_EQ(readFileBytes(current), content);
    }

    std::vector<std::string> kept;
    for (const std::string& version : slotVersions(entry, 2))
        kept.push_back(readFileBytes(version));
    EXPECT_EQ(kept, c.versionsAfter);
    if (c.broughtBack.size() == 1 && c.broughtBack.front() == c.current) {
        EXPECT_EQ(statOf(current).st_ino, before.st_ino) << "the slot was rewritten";
    }
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    , BringBackRepeated,
    ::testing::Combine(
        ::testing::Values(Repeat{"AVersionHoldingTheCurrentCopy", "v4", TenVersions, {"v4"}, TenVersions},
                          Repeat{"TheSameVersionTwice", "c", {"b", "a"}, {"a", "a"}, {"c", "b", "a"}},
                          Repeat{"AndBackAgain", "c", {"b", "a"}, {"a", "c"}, {"c", "b", "a"}},
                          Repeat{"ACurrentCopyKeptAlready", "v5", TenVersions, {"v10"}, TenVersions}),
        ::testing::Bool()),
    [](const auto& row) {
        return std::string(std::get<0>(row.param).name) + (std::get<1>(row.param) ? "IntoTheGame" : "");
    });

// A slot found under another letter case is the game's slot all the same
// (Wine finds it so): it goes home under its own name, a file under another
// case that the game does not open is kept as a version, and once the save
// folder is emptied no file of any case is left there for the next entry.
struct CaseRow {
    const char* name;
    std::vector<std::pair<std::string, std::string>> from;
    std::vector<std::pair<std::string, std::string>> to;
    // What slot 3 holds in the to-folder then, and its versions, newest first.
    std::string slot;
    std::vector<std::string> versions;
};

void PrintTo(const CaseRow& c, std::ostream* os)
{
    *os << c.name;
}

class SlotLetterCase : public ::testing::TestWithParam<std::tuple<CaseRow, BackupWay>> { };

TEST_P(SlotLetterCase, IsTheSlotAndLeavesNoVariantBehind)
{
    const auto& [c, way] = GetParam();
    TempFolder dir;
    ScriptedPrompts dialogs;
    const std::string from = dir.makeFolder("from") + "/";
    const std::string to = dir.makeFolder("to") + "/";
    for (const auto& [name, content] : c.from)
        dir.write("from/" + name, content);
    for (const auto& [name, content] : c.to)
        dir.write("to/" + name, content);
    EXPECT_TRUE(holdsSlots(from, ""));

    EXPECT_TRUE(way == BackupWay::Move ? moveSaveGames(from, to, "") : copySaveGames(from, to, to, ""));
    deleteSaveGames(from, "");

    EXPECT_EQ(dir.read("to/GTASAsf3.b"), c.slot);
    std::vector<std::string> kept;
    for (const std::string& version : slotVersions(to, 3))
        kept.push_back(readFileBytes(version));
    EXPECT_EQ(kept, c.versions);
    EXPECT_EQ(listing(to), (std::vector<std::string>{"GTASAsf3.b", "versions"}));
    EXPECT_EQ(listing(from), std::vector<std::string>{});
    EXPECT_FALSE(holdsSlots(from, ""));
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    , SlotLetterCase,
    ::testing::Combine(::testing::Values(CaseRow{"OnlyUnderAnotherCase",
                                                 {{"gtasasf3.b", "game 3"}},
                                                 {{"GTASAsf3.b", "stored 3"}},
                                                 "game 3",
                                                 {"stored 3"}},
                                         CaseRow{"UnderCapitals",
                                                 {{"GTASASF3.B", "game 3"}},
                                                 {{"GTASAsf3.b", "stored 3"}},
                                                 "game 3",
                                                 {"stored 3"}},
                                         CaseRow{"UnderBothCases",
                                                 {{"GTASAsf3.b", "game 3"}, {"gtasasf3.b", "hidden 3"}},
                                                 {{"GTASAsf3.b", "stored 3"}},
                                                 "game 3",
                                                 {"stored 3", "hidden 3"}},
                                         CaseRow{"StoredUnderAnotherCase",
                                                 {{"GTASAsf3.b", "game 3"}},
                                                 {{"gtasasf3.b", "stored 3"}},
                                                 "game 3",
                                                 {"stored 3"}},
                                         CaseRow{"StoredUnderBothCases",
                                                 {{"GTASAsf3.b", "game 3"}},
                                                 {{"GTASAsf3.b", "stored 3"}, {"Gtasasf3.b", "hand copy 3"}},
                                                 "game 3",
                                                 {"stored 3", "hand copy 3"}}),
                       ::testing::Values(BackupWay::Move, BackupWay::Copy)),
    [](const auto& row) {
        return std::string(std::get<0>(row.param).name) +
               (std::get<1>(row.param) == BackupWay::Move ? "Moved" : "Copied");
    });

// A kept version may be the only copy of its bytes: its folder, and the
// folder a new one was made in, are flushed before the replacement is on
// disk, and a copy or move whose kept file cannot be flushed fails.
struct KeptFlush {
    const char* name;
    // The folders there before the keep, and the one whose flush fails.
    std::vector<std::string> folders;
    std::string failing;
};

void PrintTo(const KeptFlush& c, std::ostream* os)
{
    *os << c.name;
}

class KeptVersionFlush : public ::testing::TestWithParam<std::tuple<KeptFlush, BackupWay>> { };

TEST_P(KeptVersionFlush, FailsTheCopyWhoseKeptFileIsNotOnDisk)
{
    const auto& [c, way] = GetParam();
    TempFolder dir;
    const std::string source = dir.write("saves/GTASAsf1.b", "new");
    const std::string destination = dir.write("mod/GTASAsf1.b", "stored");
    for (const std::string& folder : c.folders)
        dir.makeFolder(folder);
    const FileCopy copy = {source, destination, dir / "mod/versions/GTASAsf1.b/kept.b"};

    failFolderFlush(dir / c.failing, 0);
    const int error = way == BackupWay::Move ? moveFiles({copy}).front().error : copyFiles({copy}).front();
    failFolderFlush(dir / c.failing, -1);

    EXPECT_EQ(error, EIO);
    EXPECT_EQ(dir.read("mod/versions/GTASAsf1.b/kept.b"), "stored");
}

INSTANTIATE_TEST_SUITE_P(
    , KeptVersionFlush,
    ::testing::Combine(::testing::Values(KeptFlush{"TheVersionsFolder",
                                                   {"mod/versions/GTASAsf1.b"},
                                                   "mod/versions/GTASAsf1.b"},
                                         KeptFlush{"TheFolderItWasMadeIn", {"mod/versions"}, "mod/versions"}),
                       ::testing::Values(BackupWay::Move, BackupWay::Copy)),
    [](const auto& row) {
        return std::string(std::get<0>(row.param).name) +
               (std::get<1>(row.param) == BackupWay::Move ? "Moved" : "Copied");
    });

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
    ScriptedPrompts dialogs;
};

// Replacing a file by itself would pass for a backup, and the deletion that
// follows a backup would then take the only copy.
TEST_P(CopyOntoItself, FailsAndLeavesTheFile)
{
    const std::string source = dir.write("saves/GTASAsf1.b", "only save");
    ASSERT_EQ(::symlink("saves", (dir / "linked").c_str()), 0);
    ASSERT_EQ(::link(source.c_str(), (dir / "saves/hard.b").c_str()), 0);

    EXPECT_FALSE(copyFilesReporting({{source, dir / GetParam().destination}}));

    EXPECT_EQ(dialogs.shown,
              std::vector<std::string>{"message: Couldn't copy file " + source + "\nInvalid argument"});
    EXPECT_EQ(dir.read("saves/GTASAsf1.b"), "only save");
    EXPECT_EQ(statOf(source).st_nlink, 2u) << "the hard link still names the same file";
    EXPECT_EQ(listing(dir / "saves"), (std::vector<std::string>{"GTASAsf1.b", "hard.b"}));
}

// A rename onto the same file succeeds and does nothing: the deletes that
// follow a backup would then take the only copy.
TEST_P(CopyOntoItself, IsNoMoveEither)
{
    const std::string source = dir.write("saves/GTASAsf1.b", "only save");
    ASSERT_EQ(::symlink("saves", (dir / "linked").c_str()), 0);
    ASSERT_EQ(::link(source.c_str(), (dir / "saves/hard.b").c_str()), 0);
    const FileCopy move{source, dir / GetParam().destination};

    EXPECT_FALSE(canMoveFile(move));
    EXPECT_EQ(moveFiles({move}), (std::vector<MoveResult>{{MoveOutcome::NotMoved, EINVAL}}));
    EXPECT_EQ(dir.read("saves/GTASAsf1.b"), "only save");
    EXPECT_EQ(listing(dir / "saves"), (std::vector<std::string>{"GTASAsf1.b", "hard.b"}));
}

INSTANTIATE_TEST_SUITE_P(, CopyOntoItself,
                         ::testing::Values(SameFile{"SamePath", "saves/GTASAsf1.b"},
                                           SameFile{"DotFolder", "saves/./GTASAsf1.b"},
                                           SameFile{"DoubleSeparator", "saves//GTASAsf1.b"},
                                           SameFile{"SymlinkedFolder", "linked/GTASAsf1.b"},
                                           SameFile{"HardLink", "saves/hard.b"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Copies as a user whom mode bits bind: root, whom they do not, copies as nobody.
bool copyBoundByModes(const std::string& source, const std::string& destination)
{
    const bool root = ::geteuid() == 0;
    if (root && ::seteuid(65534) != 0) {
        ADD_FAILURE() << "cannot act as nobody";
        return false;
    }
    const bool copied = copyFilesReporting({{source, destination}});
    if (root && ::seteuid(0) != 0)
        ADD_FAILURE() << "cannot act as root again";
    return copied;
}

class CopyIntoAFolderWithoutWriteAccess : public ::testing::TestWithParam<bool> {
protected:
    TempFolder dir;
    ScriptedPrompts dialogs;
};

// A shared install: the game's files are writable, their folder is not, so no
// temporary can be made beside them.
TEST_P(CopyIntoAFolderWithoutWriteAccess, RewritesAnExistingFileInPlace)
{
    const bool exists = GetParam();
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0) << "nobody must reach the files";
    const std::string source = dir.write("mod/main.scm", "main new");
    const std::string scripts = dir.makeFolder("script");
    const std::string destination = scripts + "/main.scm";
    ino_t inode = 0;
    if (exists) {
        dir.write("script/main.scm", "main old");
        ASSERT_EQ(::chmod(destination.c_str(), 0666), 0);
        inode = statOf(destination).st_ino;
    }
    ASSERT_EQ(::chmod(scripts.c_str(), 0555), 0);

    const bool copied = copyBoundByModes(source, destination);

    ASSERT_EQ(::chmod(scripts.c_str(), 0755), 0);
    if (exists) {
        EXPECT_TRUE(copied);
        EXPECT_EQ(dialogs.shown, std::vector<std::string>{});
        EXPECT_EQ(dir.read("script/main.scm"), "main new");
        EXPECT_EQ(statOf(destination).st_ino, inode) << "the file itself is rewritten";
        EXPECT_EQ(modeOf(destination), 0666u);
        EXPECT_EQ(listing(scripts), std::vector<std::string>{"main.scm"});
    } else {
        EXPECT_FALSE(copied);
        EXPECT_EQ(dialogs.shown,
                  std::vector<std::string>{"message: Couldn't copy file " + source + "\nPermission denied"});
        EXPECT_EQ(listing(scripts), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(, CopyIntoAFolderWithoutWriteAccess, ::testing::Values(true, false),
                         [](const auto& row) { return row.param ? "ExistingFile" : "MissingFile"; });

// The permission bits a plain copy leaves: an existing destination keeps its
// own, a new one gets the source's less the umask, and the owner may write it
// (the game saves into the slots it is given).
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
    ScriptedPrompts dialogs;
};

TEST_P(CopyPermissions, AreThoseOfAPlainCopy)
{
    const Permissions& c = GetParam();
    const std::string source = dir.write("from/GTASAsf1.b", "new");
    ASSERT_EQ(::chmod(source.c_str(), c.source), 0);
    const std::string destination = dir / "to/GTASAsf1.b";
    dir.makeFolder("to");
    if (c.destination) {
        dir.write("to/GTASAsf1.b", "old");
        ASSERT_EQ(::chmod(destination.c_str(), *c.destination), 0);
    }

    const mode_t umask = ::umask(c.umask);
    const bool copied = copyFilesReporting({{source, destination}});
    ::umask(umask);

    EXPECT_TRUE(copied);
    EXPECT_EQ(dir.read("to/GTASAsf1.b"), "new");
    EXPECT_EQ(modeOf(destination), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    , CopyPermissions,
    ::testing::Values(Permissions{"ExistingKeepsItsOwn", 0644, 0600, 022, 0600},
                      Permissions{"ExistingKeepsGroupWrite", 0600, 0664, 022, 0664},
                      Permissions{"NewGetsTheSourcesLessTheUmask", 0666, std::nullopt, 022, 0644},
                      Permissions{"NewKeepsExecuteBits", 0750, std::nullopt, 007, 0750},
                      Permissions{"NewUnderAStrictUmask", 0644, std::nullopt, 077, 0600},
                      Permissions{"NewFromAReadOnlySourceIsWritable", 0444, std::nullopt, 022, 0644},
                      Permissions{"NewFromAnOwnerReadOnlySource", 0400, std::nullopt, 077, 0600}),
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
    ScriptedPrompts dialogs;
};

std::string withLastByte(std::string bytes, char last)
{
    bytes.back() = last;
    return bytes;
}

TEST_P(CopyOverAnExistingFile, WritesOnlyWhatDiffers)
{
    const Existing& c = GetParam();
    const std::string source = dir.write("from/GTASAsf1.b", c.source);
    const std::string destination = dir.write("to/GTASAsf1.b", c.destination);
    // An old time, so that any rewrite shows in it.
    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, destination.c_str(), old, 0), 0);
    const struct stat before = statOf(destination);

    EXPECT_TRUE(copyFilesReporting({{source, destination}}));

    const struct stat after = statOf(destination);
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{});
    EXPECT_EQ(dir.read("to/GTASAsf1.b"), c.source);
    EXPECT_EQ(after.st_ino == before.st_ino, c.left);
    EXPECT_EQ(after.st_mtim.tv_sec == before.st_mtim.tv_sec, c.left);
    EXPECT_EQ(listing(dir / "to"), std::vector<std::string>{"GTASAsf1.b"});
}

const std::string Big(3 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    , CopyOverAnExistingFile,
    ::testing::Values(Existing{"SameBytes", "saved game", "saved game", true},
                      Existing{"BothEmpty", "", "", true}, Existing{"SameBigFile", Big, Big, true},
                      Existing{"SameSizeOtherBytes", "saved game", "saved gamE", false},
                      Existing{"OtherSize", "saved game", "saved game 2", false},
                      Existing{"BigFileOtherLastByte", Big, withLastByte(Big, 'y'), false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CopyOwnership, AnExistingDestinationKeepsItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the destination an owner other than the copier";
    TempFolder dir;
    ScriptedPrompts dialogs;
    const std::string source = dir.write("from/GTASAsf1.b", "new");
    const std::string destination = dir.write("to/GTASAsf1.b", "old");
    ASSERT_EQ(::chown(destination.c_str(), 65534, 65534), 0);

    EXPECT_TRUE(copyFilesReporting({{source, destination}}));

    EXPECT_EQ(dir.read("to/GTASAsf1.b"), "new");
    EXPECT_EQ(statOf(destination).st_uid, 65534u);
    EXPECT_EQ(statOf(destination).st_gid, 65534u);
}

// What a copy would refuse or treat otherwise is not moved: a write-protected
// destination, a link (a copy takes what it points to).
TEST(MoveFiles, MovesOnlyWhatACopyWouldTakeAsItIs)
{
    TempFolder dir;
    const std::string one = dir.write("saves/GTASAsf1.b", "new 1");
    dir.write("mod/GTASAsf1.b", "old 1");
    const std::string two = dir.write("saves/GTASAsf2.b", "new 2");
    const std::string kept = dir.write("mod/GTASAsf2.b", "protected 2");
    ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
    const std::string three = dir / "saves/GTASAsf3.b";
    ASSERT_EQ(::symlink(dir.write("game3.b", "linked 3").c_str(), three.c_str()), 0);
    // Already backed up: nothing to move, where a move would need a flush.
    const std::string four = dir.write("saves/GTASAsf4.b", "same 4");
    dir.write("mod/GTASAsf4.b", "same 4");
    // A slot of the entry's that is a link: the copy writes through it.
    const std::string five = dir.write("saves/GTASAsf5.b", "new 5");
    ASSERT_EQ(::symlink(dir.write("kept5.b", "old 5").c_str(), (dir / "mod/GTASAsf5.b").c_str()), 0);
    const std::string six = dir.write("saves/GTASAsf6.b", "new 6");
    dir.makeFolder("mod/GTASAsf6.b");

    EXPECT_EQ(moveFiles({{one, dir / "mod/GTASAsf1.b"},
                         {two, kept},
                         {three, dir / "mod/GTASAsf3.b"},
                         {four, dir / "mod/GTASAsf4.b"},
                         {five, dir / "mod/GTASAsf5.b"},
                         {six, dir / "mod/GTASAsf6.b"}}),
              (std::vector<MoveResult>{{MoveOutcome::Moved},
                                       {MoveOutcome::NotMoved, EACCES},
                                       {MoveOutcome::NotMoved, ELOOP},
                                       {MoveOutcome::AlreadyThere},
                                       {MoveOutcome::NotMoved, ENOTSUP},
                                       {MoveOutcome::NotMoved, EISDIR}}));
    EXPECT_EQ(dir.read("mod/GTASAsf1.b"), "new 1");
    EXPECT_EQ(dir.read("mod/GTASAsf2.b"), "protected 2");
    EXPECT_EQ(dir.read("kept5.b"), "old 5");
    EXPECT_EQ(listing(dir / "saves"), (std::vector<std::string>{"GTASAsf2.b", "GTASAsf3.b", "GTASAsf4.b",
                                                                "GTASAsf5.b", "GTASAsf6.b"}));
    EXPECT_EQ(listing(dir / "mod"), (std::vector<std::string>{"GTASAsf1.b", "GTASAsf2.b", "GTASAsf4.b",
                                                              "GTASAsf5.b", "GTASAsf6.b"}));
}

// A batch writes every temporary before it renames any: a copy that fails at
// its rename (its old content cannot be kept) leaves the copies before it
// made and, going on, those after it; stopping, those after it are not made.
// No temporary stays behind either way.
class CopyFailingAtItsRename : public ::testing::TestWithParam<AfterFailedCopy> { };

TEST_P(CopyFailingAtItsRename, LeavesTheOthersAsTheBatchAsks)
{
    TempFolder dir;
    const std::string one = dir.write("from/one", "new 1");
    const std::string two = dir.write("from/two", "new 2");
    const std::string three = dir.write("from/three", "new 3");
    dir.write("to/one", "old 1");
    dir.write("to/two", "old 2");
    dir.write("to/three", "old 3");
    dir.write("blocked", "a file where the versions' folder belongs");
    const bool goOn = GetParam() == AfterFailedCopy::GoOn;

    const std::vector<int> errors = copyFiles({{one, dir / "to/one", dir / "kept/one"},
                                               {two, dir / "to/two", dir / "blocked/two"},
                                               {three, dir / "to/three", dir / "kept/three"}},
                                              GetParam());

    EXPECT_EQ(errors, goOn ? (std::vector<int>{0, ENOTDIR, 0}) : (std::vector<int>{0, ENOTDIR}));
    EXPECT_EQ(dir.read("to/one"), "new 1");
    EXPECT_EQ(dir.read("to/two"), "old 2");
    EXPECT_EQ(dir.read("to/three"), goOn ? "new 3" : "old 3");
    EXPECT_EQ(listing(dir / "to"), (std::vector<std::string>{"one", "three", "two"}));
    EXPECT_EQ(listing(dir / "kept"),
              goOn ? (std::vector<std::string>{"one", "three"}) : std::vector<std::string>{"one"});
}

INSTANTIATE_TEST_SUITE_P(, CopyFailingAtItsRename,
                         ::testing::Values(AfterFailedCopy::GoOn, AfterFailedCopy::Stop),
                         [](const auto& row) {
                             return row.param == AfterFailedCopy::GoOn ? "GoingOn" : "Stopping";
                         });

// The file is at its destination but perhaps not on disk: not a safe backup.
TEST(MoveFiles, AMoveIntoAFolderThatCannotBeFlushedIsUnflushed)
{
    TempFolder dir;
    const std::string one = dir.write("saves/GTASAsf1.b", "new 1");
    dir.write("mod/GTASAsf1.b", "old 1");
    failFolderFlush(dir / "mod", 0);
    const std::vector<MoveResult> moved = moveFiles({{one, dir / "mod/GTASAsf1.b"}});
    failFolderFlush(dir / "mod", -1);

    EXPECT_EQ(moved, (std::vector<MoveResult>{{MoveOutcome::Unflushed, EIO}}));
    EXPECT_EQ(dir.read("mod/GTASAsf1.b"), "new 1");
}

// The game writes its slots without a flush: renamed over the stored copy
// before its content is on disk, a power cut could take both.
TEST(MoveFiles, AFileWhoseContentCannotBeFlushedIsNotMoved)
{
    TempFolder dir;
    const std::string one = dir.write("saves/GTASAsf1.b", "new 1");
    dir.write("mod/GTASAsf1.b", "old 1");
    failFolderFlush(one, 0);
    const std::vector<MoveResult> moved = moveFiles({{one, dir / "mod/GTASAsf1.b"}});
    failFolderFlush(one, -1);

    EXPECT_EQ(moved, (std::vector<MoveResult>{{MoveOutcome::NotMoved, EIO}}));
    EXPECT_EQ(dir.read("saves/GTASAsf1.b"), "new 1");
    EXPECT_EQ(dir.read("mod/GTASAsf1.b"), "old 1");
}

// A relaunch copies back every slot of the entry's; a read-only one is
// already there and must not be reported, a read-only one that differs is
// refused.
TEST(CopyOverAWriteProtectedFile, LeavesTheSameBytesAndRefusesOthers)
{
    TempFolder dir;
    ScriptedPrompts dialogs;
    const std::string same = dir.write("mod/GTASAsf1.b", "slot 1");
    const std::string other = dir.write("mod/GTASAsf2.b", "slot 2");
    const std::string sameThere = dir.write("saves/GTASAsf1.b", "slot 1");
    const std::string otherThere = dir.write("saves/GTASAsf2.b", "old 2");
    ASSERT_EQ(::chmod(sameThere.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(otherThere.c_str(), 0444), 0);

    EXPECT_EQ(copyFiles({{same, sameThere}, {other, otherThere}}), (std::vector<int>{0, EACCES}));
    EXPECT_EQ(dir.read("saves/GTASAsf2.b"), "old 2");
    EXPECT_EQ(modeOf(sameThere), 0444u);
}

// What is not a regular file, at either end of a copy: a pipe is refused at
// once, neither waiting for its other end nor replaced.
enum class End { Source, Destination };
enum class Kind { Pipe, Folder };

struct NotAFile {
    const char* name;
    End end;
    Kind kind;
    int error;
};

void PrintTo(const NotAFile& c, std::ostream* os)
{
    *os << c.name;
}

// Pipes and links that name nothing included.
std::ptrdiff_t entriesIn(const std::string& folder)
{
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

class CopyOfWhatIsNoFile : public ::testing::TestWithParam<NotAFile> { };

TEST_P(CopyOfWhatIsNoFile, IsRefusedAtOnce)
{
    const NotAFile& c = GetParam();
    TempFolder dir;
    ScriptedPrompts dialogs;
    std::string source = dir.write("mod/main.scm", "main");
    std::string destination = dir.write("script/main.scm", "old");
    std::string& odd = c.end == End::Source ? source : destination;
    ASSERT_EQ(::unlink(odd.c_str()), 0);
    if (c.kind == Kind::Pipe)
        ASSERT_EQ(::mkfifo(odd.c_str(), 0644), 0);
    else
        dir.makeFolder(c.end == End::Source ? "mod/main.scm" : "script/main.scm");
    const std::filesystem::file_type type = std::filesystem::symlink_status(odd).type();

    auto copy = std::async(std::launch::async, [&] { return copyFiles({{source, destination}}); });
    if (copy.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the copy waits for the other end of " << odd;
        // Lets it go: a writer for a reader waiting, a reader for a writer.
        const int reader = ::open(odd.c_str(), O_RDONLY | O_NONBLOCK);
        ::close(::open(odd.c_str(), O_WRONLY | O_NONBLOCK));
        ::close(reader);
    }

    EXPECT_EQ(copy.get(), std::vector<int>{c.error});
    EXPECT_EQ(std::filesystem::symlink_status(odd).type(), type) << "replaced";
    EXPECT_EQ(entriesIn(dir / "script"), 1) << "a temporary is left";
}

INSTANTIATE_TEST_SUITE_P(
    , CopyOfWhatIsNoFile,
    ::testing::Values(NotAFile{"PipeAsSource", End::Source, Kind::Pipe, ENOTSUP},
                      NotAFile{"PipeAsDestination", End::Destination, Kind::Pipe, ENOTSUP},
                      NotAFile{"FolderAsSource", End::Source, Kind::Folder, EISDIR},
                      NotAFile{"FolderAsDestination", End::Destination, Kind::Folder, EISDIR}),
    [](const auto& row) { return std::string(row.param.name); });

// A destination that is a symbolic link stays one: the file it names is
// replaced, beside itself. A link that leads nowhere is refused: its file may
// be on a disk not mounted now.
struct LinkCase {
    const char* name;
    // The links made in "saves/", name to what it names, in order.
    std::vector<std::pair<std::string, std::string>> links;
    int error;
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class CopyOntoALink : public ::testing::TestWithParam<LinkCase> { };

TEST_P(CopyOntoALink, WritesTheFileItNames)
{
    const LinkCase& c = GetParam();
    TempFolder dir;
    ScriptedPrompts dialogs;
    const std::string source = dir.write("mod/GTASAsf1.b", "new");
    dir.write("elsewhere/GTASAsf1.b", "old");
    dir.makeFolder("saves");
    for (const auto& [name, target] : c.links)
        ASSERT_EQ(::symlink(target.c_str(), (dir / ("saves/" + name)).c_str()), 0);
    const std::string destination = dir / "saves/GTASAsf1.b";

    EXPECT_EQ(copyFiles({{source, destination}}), std::vector<int>{c.error});

    EXPECT_EQ(std::filesystem::symlink_status(destination).type(), std::filesystem::file_type::symlink);
    EXPECT_EQ(dir.read("elsewhere/GTASAsf1.b"), c.error == 0 ? "new" : "old");
    EXPECT_EQ(listing(dir / "elsewhere"), std::vector<std::string>{"GTASAsf1.b"});
    EXPECT_EQ(entriesIn(dir / "saves"), std::ssize(c.links)) << "a file or temporary is left in saves/";
}

INSTANTIATE_TEST_SUITE_P(
    , CopyOntoALink,
    ::testing::Values(LinkCase{"Link", {{"GTASAsf1.b", "../elsewhere/GTASAsf1.b"}}, 0},
                      LinkCase{
                          "ChainOfLinks", {{"next", "../elsewhere/GTASAsf1.b"}, {"GTASAsf1.b", "next"}}, 0},
                      LinkCase{"DanglingLink", {{"GTASAsf1.b", "../unmounted/GTASAsf1.b"}}, ENOENT},
                      LinkCase{"LoopingLink", {{"GTASAsf1.b", "GTASAsf1.b"}}, ELOOP}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
