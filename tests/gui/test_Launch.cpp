// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "FileTransfer.h"
#include "Files.h"
#include "IniFile.h"
#include "ListBox.h"
#include "ModalDriver.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "QtPrompts.h"
#include "RecordingGameStarter.h"
#include "RunningProcess.h"
#include "SaveGameBytes.h"
#include "SettingsText.h"
#include "SlotVersions.h"
#include "StandInGame.h"
#include "StandInPrograms.h"
#include "TestProgram.h"
#include "TextView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

// Expected when LASTMOD names an entry with no known folder while the save folder holds slots:
// they have nowhere to go, so the launch must stop. Compared with the whole dialog record, so
// wording and line break count.
const std::string UnlistedModSaves = "message: The save games in the save folder belong to a MOD that is not "
                                     "listed.\nCan\u00B4t go further, sorry...";
// Expected by ExpectRefused as the only dialog after a double-click under a running game.
const std::string GameStillRuns = "message: The game is still running. Close it before you launch a "
                                  "MOD.\nCan\u00B4t go further, sorry...";

// The entry the list shows as installed, with an icon, -1 for none;
// a second one fails the test.
int markedEntry(const MainWindow& form)
{
    int marked = -1;
    for (int i = 0; i < partsOf(form).modList->count(); ++i) {
        const QListWidgetItem* item = partsOf(form).modList->item(i);
        if (item->icon().isNull())
            continue;
        EXPECT_EQ(marked, -1) << "entries " << marked << " and " << i << " are both marked";
        marked = i;
    }
    return marked;
}

std::string canonical(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).canonicalPath().toStdString();
}

// A configured program with three entries, ORIGINAL, A and B, each in a folder
// of its own with its script files, and a game folder. The game is not
// started: `shell` records its starts.
class Launch : public ::testing::Test {
protected:
    void SetUp() override
    {
        saves = program.dir.makeFolder("saves") + "/";
        // ORIGINAL holds the game's own script files, as the first start backs them up.
        for (const std::string name : {"original", "A", "B"}) {
            folders.push_back(program.dir.makeFolder(name) + "/");
            const std::string own = name == "original" ? "unmodded" : name;
            program.dir.write(name + "/main.scm", "main " + own);
            program.dir.write(name + "/script.img", "img " + own);
        }
        screenshot = program.dir.write("sshot.bmp", bitmapBytes(4, 4, Qt::blue));
        makeGame("game");
    }

    // The game's folder with its script files; its executable is left to the test.
    void makeGame(const std::string& folderName, const std::string& exeName = "gta_sa.exe")
    {
        game = program.dir.makeFolder(folderName);
        gameName = folderName;
        exe = game + "/" + exeName;
        program.dir.write(folderName + "/data/script/main.scm", "main unmodded");
        program.dir.write(folderName + "/data/script/script.img", "img unmodded");
    }

    // Writes the settings and starts the program with the list loaded, the
    // script files of the entry LASTMOD names installed, as its launch left
    // them. `unlisted`, when given, is the folder of an entry 4 after the gap at 3.
    void begin(const std::string& lastMod, const std::string& unlisted = "")
    {
        if (lastMod == "1" || lastMod == "2") {
            const std::string own = lastMod == "1" ? "A" : "B";
            program.dir.write(gameName + "/data/script/main.scm", "main " + own);
            program.dir.write(gameName + "/data/script/script.img", "img " + own);
            installedAtBegin = own;
        }
        SettingsText settings;
        settings.game(saves, exe, game + "/data/script/").lastMod(lastMod);
        const std::string names[] = {"ORIGINAL", "A", "B"};
        for (std::size_t i = 0; i < 3; ++i)
            settings.entry(static_cast<int>(i), names[i], "about " + names[i], screenshot, folders[i],
                           folders[i]);
        if (!unlisted.empty())
            settings.entry(4, "Unlisted", "about Unlisted", screenshot, unlisted, unlisted);
        program.writeSettings(settings);
        form = program.start();
        ASSERT_EQ(partsOf(*form).modList->count(), 3) << ::testing::PrintToString(program.dialogs->shown);
    }

    // Double-clicks entry k as the user does.
    void doubleClick(int k) const
    {
        ListBox& list = *partsOf(*form).modList;
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(k)).center());
    }

    // The shell's record of `count` starts of the game.
    std::vector<std::string> gameStarted(std::size_t count) const
    {
        return std::vector<std::string>(count, "started " + exe + " in " + game);
    }

    std::string installed(const std::string& file) const
    {
        QFile installed(QString::fromStdString(game + "/data/script/" + file));
        return installed.open(QIODevice::ReadOnly) ? installed.readAll().toStdString() : "<missing>";
    }

    // No write permission bit at all: read-only for every user, root included.
    static void makeReadOnly(const std::string& path)
    {
        ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(path),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }

    std::string settingsLastMod() const
    {
        const std::string settings = program.settings();
        const auto at = settings.find("LASTMOD=");
        return settings.substr(at + 8, settings.find('\r', at) - at - 8);
    }

    // Nothing of the game's was changed and the game was not started.
    void expectNothingInstalled(const Slots& saveFolder) const
    {
        EXPECT_EQ(slotsIn(saves), saveFolder);
        EXPECT_EQ(installed("main.scm"), "main " + installedAtBegin);
        EXPECT_EQ(installed("script.img"), "img " + installedAtBegin);
        EXPECT_EQ(shell->started, std::vector<std::string>{});
    }

    // The stand-in game started from now on runs until gameQuits.
    void gameWillStay() const
    {
        ASSERT_TRUE(QFile(QString::fromStdString(game + "/fakegame.stay")).open(QIODevice::WriteOnly));
    }
    void gameQuits() const { ASSERT_TRUE(QFile::remove(QString::fromStdString(game + "/fakegame.stay"))); }

    // A double-click on k under a running game is refused and changes nothing.
    void expectRefused(int k) const
    {
        // The program folder holds the settings file, the save folder, each
        // entry's folder and the game's.
        const auto before = filesUnder(program.programFolder());
        program.dialogs->shown.clear();
        doubleClick(k);
        EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{GameStillRuns});
        EXPECT_EQ(filesUnder(program.programFolder()), before);
    }

    TestProgram program;
    std::optional<RecordingGameStarter> shell{std::in_place};
    std::unique_ptr<MainWindow> form;
    std::string saves, game, exe, screenshot;
    std::vector<std::string> folders; // ORIGINAL, A, B
    std::string gameName, installedAtBegin = "unmodded";
};

TEST_F(Launch, AThenBWithTheGameSavingInBetween)
{
    putSlots(saves, {{1, "unmodded 1"}});
    putSlots(folders[1], {{2, "A 2"}});
    putSlots(folders[2], {{3, "B 3"}});
    begin("0");

    doubleClick(1);
    EXPECT_EQ(shell->started, gameStarted(1));
    EXPECT_EQ(installed("main.scm"), "main A");
    EXPECT_EQ(installed("script.img"), "img A");
    EXPECT_EQ(slotsIn(folders[0]), (Slots{{1, "unmodded 1"}}))
        << "the unmodded game's saves stay with ORIGINAL";
    EXPECT_EQ(settingsLastMod(), "1");
    putSlots(saves, {{1, "A saved 1"}}); // the player saves while A is installed

    doubleClick(2);
    EXPECT_EQ(shell->started, gameStarted(2));
    EXPECT_EQ(slotsIn(folders[1]), (Slots{{1, "A saved 1"}, {2, "A 2"}}));
    EXPECT_EQ(slotsIn(saves), (Slots{{3, "B 3"}}));
    EXPECT_EQ(installed("main.scm"), "main B");
    EXPECT_EQ(installed("script.img"), "img B");
    EXPECT_EQ(settingsLastMod(), "2");
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// One row: the state before, the entries double-clicked in turn, and the state after. `entries`
// and `entriesAfter` need three elements, and `launches` at least one, since its last element says
// which scripts must be installed.
struct Sequence {
    const char* name;
    std::string lastMod;
    Slots saveFolder;
    std::vector<Slots> entries; // the slots in ORIGINAL's, A's and B's folders
    std::vector<int> launches;
    Slots saveFolderAfter;
    std::vector<Slots> entriesAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes. The other row types have one for the same reason.
void PrintTo(const Sequence& s, std::ostream* os)
{
    *os << s.name;
}

class LaunchSequence : public Launch, public ::testing::WithParamInterface<Sequence> { };

TEST_P(LaunchSequence, EverySlotEndsWithItsEntry)
{
    const Sequence& s = GetParam();
    putSlots(saves, s.saveFolder);
    for (std::size_t i = 0; i < 3; ++i)
        putSlots(folders[i], s.entries[i]);
    begin(s.lastMod);

    for (const int k : s.launches)
        doubleClick(k);

    EXPECT_EQ(slotsIn(saves), s.saveFolderAfter);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(slotsIn(folders[i]), s.entriesAfter[i]) << "entry " << i;
    const char* names[] = {"original", "A", "B"};
    EXPECT_EQ(installed("main.scm"), std::string("main ") + names[s.launches.back()]);
    EXPECT_EQ(installed("script.img"), std::string("img ") + names[s.launches.back()]);
    EXPECT_EQ(shell->started, gameStarted(s.launches.size()));
    EXPECT_EQ(settingsLastMod(), std::to_string(s.launches.back()));
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// A launch first copies the save folder's slots to the LASTMOD entry, then fills the save folder
// from the clicked one. The copy adds and replaces but does not delete: with "a1 newer" in the
// save folder and a1, a2 stored with A, A ends with "a1 newer" and a2, and a2 comes back at A's
// next launch. The last row takes the way through B, {2, 1}, to show the same when another entry
// lies in between. The suite prefix is left empty, and the row names become test names, so they
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, LaunchSequence,
                         ::testing::Values(Sequence{"RelaunchOfTheLastLeavesEverythingAsItWas",
                                                    "1",
                                                    {{1, "s1"}, {4, "s4"}},
                                                    {{}, {{1, "older s1"}}, {}},
                                                    {1},
                                                    {{1, "s1"}, {4, "s4"}},
                                                    {{}, {{1, "s1"}, {4, "s4"}}, {}}},
                                           Sequence{"ARelaunchBringsBackASlotMissingFromTheSaveFolder",
                                                    "1",
                                                    {{1, "a1 newer"}},
                                                    {{}, {{1, "a1"}, {2, "a2"}}, {}},
                                                    {1},
                                                    {{1, "a1 newer"}, {2, "a2"}},
                                                    {{}, {{1, "a1 newer"}, {2, "a2"}}, {}}},
                                           Sequence{"AnEntryWithoutSlotsEmptiesTheSaveFolder",
                                                    "0",
                                                    {{1, "o1"}, {2, "o2"}},
                                                    {{}, {}, {}},
                                                    {2},
                                                    {},
                                                    {{{1, "o1"}, {2, "o2"}}, {}, {}}},
                                           Sequence{"ASlotThePlayerDeletedComesBackAtTheNextLaunch",
                                                    "1",
                                                    {{1, "a1 newer"}},
                                                    {{}, {{1, "a1"}, {2, "a2"}}, {{3, "b3"}}},
                                                    {2, 1},
                                                    {{1, "a1 newer"}, {2, "a2"}},
                                                    {{}, {{1, "a1 newer"}, {2, "a2"}}, {{3, "b3"}}}}),
                         [](const auto& row) { return std::string(row.param.name); });

// The files in `folder` whose names end with `ext`, by name, with their bytes.
std::map<std::string, std::string> filesEndingIn(const std::string& folder, const std::string& ext)
{
    std::map<std::string, std::string> files;
    for (const auto& [path, content] : filesUnder(folder)) {
        const std::string name = path.substr(folder.size());
        if (name.ends_with(ext) && name.find('/') == std::string::npos)
            files[name] = content;
    }
    return files;
}

// With CLEO in the game folder (here under the letter case its installer
// gave it), each slot's state file goes where its slot goes: out with the
// backup, in with the install, gone with the emptied save folder, and a
// stale one beside a slot saved without CLEO state kept with the slot's
// replaced copy.
TEST_F(Launch, CleoStateFilesTravelWithTheirSlots)
{
    const std::string cleo = program.dir.makeFolder("game/CLEO/cleo_saves") + "/";
    putSlots(saves, {{1, "unmodded 1"}});
    program.dir.write("game/CLEO/cleo_saves/cs0.sav", "unmodded cleo 1");
    putSlots(folders[1], {{1, "A 1"}, {2, "A 2"}});
    program.dir.write("A/GTASAsf1.cleo", "A cleo 1");
    program.dir.write("A/GTASAsf2.cleo", "A cleo 2");
    begin("0");

    doubleClick(1);
    EXPECT_EQ(filesEndingIn(folders[0], ".cleo"),
              (std::map<std::string, std::string>{{"GTASAsf1.cleo", "unmodded cleo 1"}}));
    EXPECT_EQ(filesEndingIn(cleo, ".sav"),
              (std::map<std::string, std::string>{{"cs0.sav", "A cleo 1"}, {"cs1.sav", "A cleo 2"}}));
    // The player saves slot 1 with new state, and slot 2 with a script that keeps none.
    putSlots(saves, {{1, "A saved 1"}, {2, "A saved 2"}});
    program.dir.write("game/CLEO/cleo_saves/cs0.sav", "A saved cleo 1");
    ASSERT_TRUE(QFile::remove(QString::fromStdString(cleo + "cs1.sav")));

    doubleClick(0);
    EXPECT_EQ(filesEndingIn(folders[1], ".cleo"),
              (std::map<std::string, std::string>{{"GTASAsf1.cleo", "A saved cleo 1"}}));
    const std::vector<std::string> kept = slotVersions(folders[1], 2);
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(readFileBytes(kept.front()), "A 2");
    EXPECT_EQ(readFileBytes(companionOf(kept.front())), "A cleo 2") << "kept as the pair it was";
    EXPECT_EQ(filesEndingIn(cleo, ".sav"),
              (std::map<std::string, std::string>{{"cs0.sav", "unmodded cleo 1"}}));
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "unmodded 1"}}));
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// CLEO installed while the program runs: the next launch finds it.
TEST_F(Launch, CleoInstalledAfterTheStartIsFoundByTheNextLaunch)
{
    putSlots(saves, {{1, "unmodded 1"}});
    begin("0");
    program.dir.write("game/cleo/cleo_saves/cs0.sav", "unmodded cleo 1");

    doubleClick(1);
    EXPECT_EQ(filesEndingIn(folders[0], ".cleo"),
              (std::map<std::string, std::string>{{"GTASAsf1.cleo", "unmodded cleo 1"}}));
    EXPECT_EQ(filesEndingIn(program.dir / "game/cleo/cleo_saves/", ".sav"),
              (std::map<std::string, std::string>{}));
}

// What a bring-back of A's slot 1 with its CLEO state left when it was cut
// short: the older pair was being brought back, the current pair kept.
struct CutBringBack {
    const char* name;
    bool installed;  // A's slots are the save folder's
    bool slotCopied; // cut after the slot's copy, else after its state was removed
    const char* lastMod;
    const char* record; // "" for the one the bring-back wrote
    bool finished;      // the older pair is then in place
    bool recordLeft;
};

void PrintTo(const CutBringBack& c, std::ostream* os)
{
    *os << c.name;
}

class BringBackCutShort : public Launch, public ::testing::WithParamInterface<CutBringBack> { };

TEST_P(BringBackCutShort, IsFinishedAtTheNextStartOrLeftAsItWas)
{
    const CutBringBack& cut = GetParam();
    const std::string cleo = program.dir.makeFolder("game/cleo/cleo_saves") + "/";
    const std::string versions = slotVersionsFolder(folders[1], 1);
    for (const auto& [name, bytes] :
         {std::pair{"1.b", "A old"}, {"1.cleo", "A old cleo"}, {"2.b", "A now"}, {"2.cleo", "A now cleo"}})
        program.dir.write(std::string("A/versions/GTASAsf1.b/") + name, bytes);
    const std::string slot = (cut.installed ? saves : folders[1]) + saveSlotName(1);
    const std::string state = cut.installed ? cleo + "cs0.sav" : companionOf(folders[1] + saveSlotName(1));
    program.dir.write(slot.substr(program.dir.path().size() + 1), cut.slotCopied ? "A old" : "A now");
    const std::string record =
        *cut.record != 0 ? std::string(cut.record)
                         : "[BRINGBACK]\r\nFOLDER=" + folders[1] + "\r\nSLOT=1\r\nVERSION=" + versions +
                               "1.b\r\nSAVEFOLDER=" + saves + "\r\nINSTALLED=" + (cut.installed ? "1" : "0") +
                               "\r\nCLEOSAVES=" + cleo + "\r\n";
    program.dir.write("Quorvane.BRINGBACK", record);
    begin(cut.lastMod);

    const std::vector<std::string> shown =
        !cut.recordLeft ? std::vector<std::string>{}
                        : std::vector<std::string>{"message: The record of an interrupted bring-back, " +
                                                   program.dir / "Quorvane.BRINGBACK" +
                                                   ", cannot be read: the slot it was bringing back may "
                                                   "lack its CLEO state file. Both copies are kept among "
                                                   "the MOD's versions: bring back the one you want, then "
                                                   "delete the record."};
    EXPECT_EQ(program.dialogs->shown,
              cut.finished ? std::vector<std::string>{"message: The last bring-back of slot 1 was cut short "
                                                      "and has now been finished."}
                           : shown);
    EXPECT_EQ(readFileBytes(slot), cut.finished ? "A old" : cut.slotCopied ? "A old" : "A now");
    EXPECT_EQ(QFile::exists(QString::fromStdString(state)), cut.finished);
    if (cut.finished) {
        EXPECT_EQ(readFileBytes(state), "A old cleo");
    }
    EXPECT_EQ(slotVersions(folders[1], 1), (std::vector<std::string>{versions + "2.b", versions + "1.b"}))
        << "nothing kept again, nothing lost";
    EXPECT_EQ(program.dir.exists("Quorvane.BRINGBACK"), cut.recordLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, BringBackCutShort,
    ::testing::Values(CutBringBack{"installedAfterTheSlot", true, true, "1", "", true, false},
                      CutBringBack{"installedBeforeTheSlot", true, false, "1", "", true, false},
                      CutBringBack{"inItsFolderAfterTheSlot", false, true, "0", "", true, false},
                      CutBringBack{"inItsFolderBeforeTheSlot", false, false, "0", "", true, false},
                      // A launch has since moved A's slots out: the record no longer fits.
                      CutBringBack{"aLaunchMovedTheSlots", true, true, "0", "", false, false},
                      CutBringBack{"unreadable", true, true, "1", "[BRINGBACK]\r\nSLOT=x\r\n", false, true}),
    [](const auto& row) { return std::string(row.param.name); });

// A slot the game was cut off writing is backed up as every slot is, over
// the whole copy, which is kept as a version; the player is told, once the
// launch is done, and for a relaunch too, whatever the letter case of either
// copy, as the game under Wine finds them. A slot that was never whole where
// it goes is no news.
struct TornCopy {
    const char* name;
    bool relaunch;
    std::string savedAs;  // slot 2's name in the save folder
    std::string storedAs; // and in the entry's savegame folder
};

class TornSlot : public Launch, public ::testing::WithParamInterface<TornCopy> { };

TEST_P(TornSlot, BackedUpOverAWholeOneIsToldOfAfterTheLaunch)
{
    const TornCopy& row = GetParam();
    const std::string whole = saveGameBytes(SaveGameLayout{});
    const std::string torn = whole.substr(0, whole.size() / 2);
    putSlots(folders[1], {{3, "never a save"}});
    putSlots(saves, {{3, "never a save either"}});
    program.dir.write("A/" + row.storedAs, whole);
    program.dir.write("saves/" + row.savedAs, torn);
    begin("1");

    doubleClick(row.relaunch ? 1 : 0);
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{"message: " + msgTornSlotsKept("A", {2})});
    EXPECT_EQ(readFileBytes(folders[1] + "GTASAsf2.b"), torn);
    const std::vector<std::string> kept = slotVersions(folders[1], 2);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(readFileBytes(kept.front()), whole);
}

INSTANTIATE_TEST_SUITE_P(, TornSlot,
                         ::testing::Values(TornCopy{"OfALaunch", false, "GTASAsf2.b", "GTASAsf2.b"},
                                           TornCopy{"OfARelaunch", true, "GTASAsf2.b", "GTASAsf2.b"},
                                           TornCopy{"UnderOtherLetterCases", false, "gtasasf2.b",
                                                    "GTASASF2.B"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A backup refused because a slot could not be copied leaves that slot's
// state file in the entry's folder as it was, still the pair of its old copy.
TEST_F(Launch, ARefusedBackupLeavesTheStateFileOfTheSlotNotCopied)
{
    const std::string cleo = program.dir.makeFolder("game/cleo/cleo_saves") + "/";
    putSlots(saves, {{1, "a1 newer"}});
    program.dir.write("game/cleo/cleo_saves/cs0.sav", "a1 newer state");
    putSlots(folders[1], {{1, "a1"}});
    program.dir.write("A/GTASAsf1.cleo", "a1 state");
    makeReadOnly(folders[1] + "GTASAsf1.b");
    begin("1");

    doubleClick(2);
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{"message: Couldn't copy file " + saves +
                                                               "GTASAsf1.b\nPermission denied"});
    expectNothingInstalled({{1, "a1 newer"}});
    EXPECT_EQ(filesEndingIn(folders[1], ".cleo"),
              (std::map<std::string, std::string>{{"GTASAsf1.cleo", "a1 state"}}));
    EXPECT_EQ(filesEndingIn(slotVersionsFolder(folders[1], 1), ".cleo"),
              (std::map<std::string, std::string>{}));
    EXPECT_EQ(filesEndingIn(cleo, ".sav"),
              (std::map<std::string, std::string>{{"cs0.sav", "a1 newer state"}}));
}

// Without CLEO's folder in the game folder nothing is made for it, and an
// entry's companions stay where they are.
TEST_F(Launch, WithoutCleoNoStateFileMoves)
{
    putSlots(folders[1], {{1, "A 1"}});
    program.dir.write("A/GTASAsf1.cleo", "A cleo 1");
    begin("0");

    doubleClick(1);
    doubleClick(2);
    EXPECT_FALSE(QDir(QString::fromStdString(game + "/cleo")).exists());
    EXPECT_EQ(filesEndingIn(folders[1], ".cleo"),
              (std::map<std::string, std::string>{{"GTASAsf1.cleo", "A cleo 1"}}));
    EXPECT_EQ(slotsIn(folders[1]), (Slots{{1, "A 1"}}));
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// Each file by its inode and the moment its inode last changed, which a
// rename or a rewrite moves on.
std::map<std::string, std::string> identitiesUnder(const std::string& folder)
{
    std::map<std::string, std::string> identities;
    for (const auto& [path, content] : filesUnder(folder)) {
        struct stat st { };
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        identities[path] = std::to_string(st.st_ino) + " " + std::to_string(st.st_ctim.tv_sec) + "." +
                           std::to_string(st.st_ctim.tv_nsec);
    }
    return identities;
}

TEST_F(Launch, ARelaunchWithNothingChangedWritesNothing)
{
    putSlots(saves, {{1, "a1"}, {2, "a2"}});
    putSlots(folders[1], {{1, "a1"}, {2, "a2"}});
    begin("1");
    doubleClick(1); // installs A's script files
    const auto before = identitiesUnder(program.programFolder());

    doubleClick(1);
    EXPECT_EQ(identitiesUnder(program.programFolder()), before);
    EXPECT_EQ(shell->started, gameStarted(2));
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

TEST_F(Launch, ARelaunchWhoseBackupFailsLeavesTheSaveFolderAndStartsNothing)
{
    putSlots(saves, {{1, "a1 newer"}});
    putSlots(folders[1], {{1, "a1"}, {2, "a2"}});
    makeReadOnly(folders[1] + "GTASAsf1.b");
    begin("1");

    doubleClick(1);
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{"message: Couldn't copy file " + saves +
                                                               "GTASAsf1.b\nPermission denied"});
    expectNothingInstalled({{1, "a1 newer"}});
    EXPECT_EQ(slotsIn(folders[1]), (Slots{{1, "a1"}, {2, "a2"}}));
}

// A launch record that the start could not finish is replaced by the launch's own
// and then removed, relaunch or not, so that no later start acts on it.
TEST_F(Launch, ARelaunchPastARecordLeftInPlaceRemovesIt)
{
    putSlots(saves, {{1, "a1"}});
    putSlots(folders[1], {{1, "a1"}});
    program.dir.write("Quorvane.LAUNCH", "[LAUNCH]\r\nENTRY=two\r\nSTEP=EMPTY\r\n");
    begin("1");
    program.dialogs->shown.clear();

    doubleClick(1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(program.dir / "Quorvane.LAUNCH")));
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "a1"}}));
    EXPECT_EQ(installed("main.scm"), "main A");
    EXPECT_EQ(shell->started, gameStarted(1));
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// A folder a hand edit wrote without its separator at its end, or relative
// (taken from the program folder, whatever the working folder), is that
// folder: no file lands beside it under a joined name.
struct HandWrittenFolder {
    const char* name;
    std::string key;
    bool relative;
};

class LaunchWithAHandWrittenFolder : public Launch,
                                     public ::testing::WithParamInterface<HandWrittenFolder> { };

TEST_P(LaunchWithAHandWrittenFolder, IsThatFolder)
{
    const HandWrittenFolder& row = GetParam();
    const auto written = [&](const std::string& key, const std::string& folder) {
        if (key != row.key)
            return folder;
        const std::string cut = folder.substr(0, folder.size() - 1);
        return row.relative ? cut.substr(program.programFolder().size() + 1) : cut;
    };
    putSlots(saves, {{1, "unmodded 1"}});
    putSlots(folders[0], {{1, "unmodded 1 before"}});
    putSlots(folders[1], {{2, "A 2"}});
    program.writeSettings(
        SettingsText()
            .game(written("SAVEFOLDER", saves), exe, written("SCRIPTS", game + "/data/script/"))
            .lastMod("0")
            .entry(0, "ORIGINAL", "about", screenshot, written("FOLDER0", folders[0]),
                   written("SAVEGAME0", folders[0]))
            .entry(1, "A", "about A", screenshot, written("FOLDER1", folders[1]),
                   written("SAVEGAME1", folders[1])));
    form = program.start();
    ASSERT_EQ(partsOf(*form).modList->count(), 2);

    doubleClick(1);
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
    EXPECT_EQ(shell->started, gameStarted(1));
    EXPECT_EQ(slotsIn(folders[0]), (Slots{{1, "unmodded 1"}}));
    EXPECT_EQ(slotsIn(saves), (Slots{{2, "A 2"}}));
    EXPECT_EQ(installed("main.scm"), "main A");
    EXPECT_EQ(installed("script.img"), "img A");
    EXPECT_EQ(settingsLastMod(), "1");
    for (const auto& [path, bytes] : filesUnder(program.programFolder())) {
        const std::string name = path.substr(path.rfind('/') + 1);
        for (const std::string file : {"GTASAsf1.b", "GTASAsf2.b", "main.scm", "script.img"})
            EXPECT_FALSE(name != file && name.ends_with(file)) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(, LaunchWithAHandWrittenFolder,
                         ::testing::Values(HandWrittenFolder{"SAVEFOLDER", "SAVEFOLDER", false},
                                           HandWrittenFolder{"SCRIPTS", "SCRIPTS", false},
                                           HandWrittenFolder{"FOLDER1", "FOLDER1", false},
                                           HandWrittenFolder{"SAVEGAME0", "SAVEGAME0", false},
                                           HandWrittenFolder{"SAVEGAME1", "SAVEGAME1", false},
                                           HandWrittenFolder{"relativeSAVEGAME0", "SAVEGAME0", true},
                                           HandWrittenFolder{"relativeSAVEGAME1", "SAVEGAME1", true},
                                           HandWrittenFolder{"relativeFOLDER1", "FOLDER1", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The game's script files that no entry holds a copy of (SCRIPTS edited by
// hand to name another folder, a game never backed up) are kept before a
// launch replaces them, and the player is told where; those an entry holds
// are replaced without a copy.
struct UnknownScripts {
    const char* name;
    std::string main, img; // in the game's script folder before the launch
    std::map<std::string, std::string> kept;
};

class LaunchOverUnknownScripts : public Launch, public ::testing::WithParamInterface<UnknownScripts> { };

TEST_P(LaunchOverUnknownScripts, KeepsThemFirst)
{
    const UnknownScripts& row = GetParam();
    program.dir.write("game/data/script/main.scm", row.main);
    program.dir.write("game/data/script/script.img", row.img);
    begin("0");

    doubleClick(1);
    EXPECT_EQ(installed("main.scm"), "main A");
    EXPECT_EQ(installed("script.img"), "img A");
    EXPECT_EQ(shell->started, gameStarted(1));
    const QStringList keptFolders = QDir(QString::fromStdString(program.dir / "kept scripts"))
                                        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (row.kept.empty()) {
        EXPECT_TRUE(keptFolders.isEmpty());
        EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
        return;
    }
    ASSERT_EQ(keptFolders.size(), 1);
    const std::string kept = program.dir / ("kept scripts/" + keptFolders[0].toStdString());
    std::map<std::string, std::string> keptFiles;
    for (const auto& [path, bytes] : filesUnder(kept))
        keptFiles[path.substr(kept.size() + 1)] = bytes;
    EXPECT_EQ(keptFiles, row.kept);
    EXPECT_EQ(program.dialogs->shown,
              std::vector<std::string>{"message: The game's script files in " + game +
                                       "/data/script/ were those of no MOD in the list: they are kept in " +
                                       kept + "."});

    program.dialogs->shown.clear();
    doubleClick(2);
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{}) << "A's files are a copy the program holds";
    EXPECT_EQ(QDir(QString::fromStdString(program.dir / "kept scripts"))
                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              keptFolders);
}

INSTANTIATE_TEST_SUITE_P(
    , LaunchOverUnknownScripts,
    ::testing::Values(UnknownScripts{"anotherFoldersFiles",
                                     "main elsewhere",
                                     "img elsewhere",
                                     {{"main.scm", "main elsewhere"}, {"script.img", "img elsewhere"}}},
                      UnknownScripts{"aMainScmNeverBackedUp",
                                     "main never backed up",
                                     "img unmodded",
                                     {{"main.scm", "main never backed up"}}},
                      UnknownScripts{"anotherEntrysFiles", "main B", "img unmodded", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Where the game's files cannot be kept, they are not replaced: the launch
// stops with its record, as for any failed install.
TEST_F(Launch, UnknownScriptsThatCannotBeKeptAreNotReplaced)
{
    program.dir.write("game/data/script/main.scm", "main elsewhere");
    program.dir.write("kept scripts", "a file where the folder would go");
    begin("0");

    doubleClick(1);
    EXPECT_EQ(installed("main.scm"), "main elsewhere");
    EXPECT_EQ(shell->started, std::vector<std::string>{});
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{"message: Unable to create directory " +
                                                               program.dir / "kept scripts"});
    EXPECT_TRUE(program.dir.exists("Quorvane.LAUNCH"));
}

// An install that fails part-way starts no game, which would show a slot of
// the entry's missing and let the player save over it; the launch's record
// stays, and the next start installs the entry whole.
class FailedInstall : public Launch, public ::testing::WithParamInterface<const char*> { };

TEST_P(FailedInstall, StartsNoGameAndTheNextStartFinishesIt)
{
    const std::string lastMod = GetParam();
    putSlots(saves, {{1, lastMod == "2" ? "b1" : "o1"}});
    putSlots(folders[2], {{1, "b1"}, {3, "b3"}});
    begin(lastMod);
    QFile::remove(QString::fromStdString(folders[2] + "main.scm"));

    doubleClick(2);
    std::vector<std::string> shown = program.dialogs->shown;
    // B's main.scm, installed, is now no entry's: it is kept before it is replaced.
    if (lastMod == "2" && !shown.empty() && shown.front().starts_with("message: The game's script files in "))
        shown.erase(shown.begin());
    EXPECT_EQ(shown, std::vector<std::string>{"message: Couldn't copy file " + folders[2] +
                                              "main.scm\nNo such file or directory"});
    EXPECT_EQ(shell->started, std::vector<std::string>{});
    EXPECT_EQ(settingsLastMod(), "2");
    // A launch's record stays at its first step, which LASTMOD now carries on.
    EXPECT_EQ(program.dir.read("Quorvane.LAUNCH"),
              std::string("[LAUNCH]\r\nENTRY=2\r\nSTEP=") + (lastMod == "2" ? "INSTALL" : "EMPTY") + "\r\n");
    EXPECT_EQ(markedEntry(*form), 2);

    program.dir.write("B/main.scm", "main B");
    form.reset();
    program.dialogs->shown.clear();
    program.restart();
    form = program.start();
    EXPECT_EQ(program.dialogs->shown,
              std::vector<std::string>{"message: The last launch was cut short and has now been finished: B "
                                       "is installed."});
    EXPECT_EQ(installed("main.scm"), "main B");
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "b1"}, {3, "b3"}}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(program.dir / "Quorvane.LAUNCH")));
}

// The walk's case: a folder stood where the game's slot 4 goes. A folder is
// no slot to back up: the launch is refused, naming it, and changes nothing.
// Once it is gone, B is launched whole, and the game's later save into slot
// 4 goes home keeping B's stored one as a version.
TEST_F(Launch, AFolderWhereASlotGoesRefusesTheLaunchUntilItIsGone)
{
    putSlots(saves, {{1, "o1"}});
    putSlots(folders[0], {{1, "o1"}});
    putSlots(folders[2], {{1, "b1"}, {4, "b4"}});
    begin("0");
    const std::string blocked = saves + "GTASAsf4.b";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(blocked)));
    doubleClick(2);
    EXPECT_EQ(program.dialogs->shown,
              std::vector<std::string>{"message: Couldn't copy file " + blocked + "\nIs a directory"});
    EXPECT_EQ(shell->started, std::vector<std::string>{});
    EXPECT_EQ(settingsLastMod(), "0");
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "o1"}}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(program.dir / "Quorvane.LAUNCH")));

    ASSERT_TRUE(QDir().rmdir(QString::fromStdString(blocked)));
    program.dialogs->shown.clear();
    doubleClick(2);
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "b1"}, {4, "b4"}}));
    putSlots(saves, {{4, "b4 played"}});
    doubleClick(1);
    EXPECT_EQ(slotsIn(folders[2]), (Slots{{1, "b1"}, {4, "b4 played"}}));
    const std::vector<std::string> kept = slotVersions(folders[2], 4);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFileBytes(kept[0]), "b4");
    EXPECT_EQ(shell->started, gameStarted(2));
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// The parameter is a plain C string, so it is turned into std::string before the comparison; == on
// the pointers would compare addresses.
INSTANTIATE_TEST_SUITE_P(, FailedInstall, ::testing::Values("0", "2"), [](const auto& row) {
    return std::string(row.param) == "2" ? "OfARelaunch" : "OfALaunch";
});

// The game under Wine finds a slot whatever its letter case: one saved as
// gtasasf3.b goes home with its entry, and the switch leaves no file of any
// case in the save folder for the next entry's game to take as its own.
TEST_F(Launch, ASlotUnderAnotherLetterCaseGoesHomeAndNothingIsLeftBehind)
{
    putSlots(folders[1], {{3, "a3 stored"}});
    program.dir.write("saves/gtasasf3.b", "a3 played");
    putSlots(folders[2], {{1, "b1"}});
    begin("1");

    doubleClick(2);
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
    EXPECT_EQ(slotsIn(folders[1]), (Slots{{3, "a3 played"}}));
    EXPECT_EQ(QDir(QString::fromStdString(saves)).entryList(QDir::Files | QDir::Hidden),
              QStringList{"GTASAsf1.b"});
}

// A copy cut short by a kill leaves its temporary: in the half-made folder
// of an import, which no entry names, or in an entry's folder or a slot's
// versions folder after a bring-back. The next start takes them away.
TEST_F(Launch, TheStartRemovesWhatCopiesCutShortLeftInTheEntriesFolders)
{
    const std::vector<std::string> left = {
        program.dir.write("mod3/.quorvane-copy-aB3dE9", "half an import"),
        program.dir.write("B/.quorvane-copy-Q9w8E7", "half a bring-back"),
        program.dir.write("A/versions/GTASAsf2.b/.quorvane-copy-x1Y2z3", "half a version")};

    begin("0");
    for (const std::string& file : left)
        EXPECT_FALSE(QFile::exists(QString::fromStdString(file))) << file;
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

TEST_F(Launch, AGameThatCannotStartIsReportedOnceWithEverythingInstalled)
{
    putSlots(folders[1], {{2, "a2"}});
    begin("0");
    shell->answer = false;

    doubleClick(1);

    EXPECT_EQ(program.dialogs->shown,
              std::vector<std::string>{"message: The game could not be started: " + exe +
                                       "\nInstall Wine to start a Windows game."});
    EXPECT_EQ(shell->started, gameStarted(1));
    EXPECT_EQ(installed("main.scm"), "main A");
    EXPECT_EQ(slotsIn(saves), (Slots{{2, "a2"}}));
    EXPECT_EQ(settingsLastMod(), "1");
}

// The real start: the stand-in game, a Linux program, started through a
// stand-in wine that runs it.
class LaunchTheGame : public Launch {
protected:
    // Runs before SetUp and so before any Begin; the program then starts a process instead of
    // writing to a record.
    LaunchTheGame() { shell.reset(); }

    void installFakeGame() const
    {
        const char* fakeGame = std::getenv("QUORVANE_FAKE_GAME");
        ASSERT_NE(fakeGame, nullptr);
        ASSERT_TRUE(QFile::copy(fakeGame, QString::fromStdString(exe)));
        programs.addRunner("wine");
    }

    // What the game found at its `start`-th start, once it ran: "<working
    // folder> <main.scm> <script.img>".
    std::string waitForGameRun(int start = 1) const
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return gameRunsIn(game).size() >= static_cast<std::size_t>(start); }, 10000))
            << "the game was not started";
        const std::vector<GameRun> runs = gameRunsIn(game);
        if (runs.size() < static_cast<std::size_t>(start))
            return "";
        const GameRun& run = runs[static_cast<std::size_t>(start - 1)];
        return canonical(run.folder) + " " + run.mainScm + " " + run.scriptImg;
    }

    StandInPrograms programs;
};

TEST_F(LaunchTheGame, AGamePathWithShellCharactersStartsThatFileInItsFolder)
{
    makeGame("a b;'q\"");
    installFakeGame();
    begin("0");

    doubleClick(1);

    EXPECT_EQ(waitForGameRun(), canonical(game) + " main A img A");
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// How the game's file is started, told by its name and its executable bit.
struct Start {
    const char* name;
    std::string exeName;
    bool executable;
    const char* content; // nullptr: a program that records how it was started
    std::vector<std::string> onPath;
    std::string startedBy; // "game" when run directly, "" when nothing starts
};

void PrintTo(const Start& s, std::ostream* os)
{
    *os << s.name;
}

class LaunchStart : public Launch, public ::testing::WithParamInterface<Start> {
protected:
    // As in LaunchTheGame, the recording shell goes before the program starts, so the choice of
    // starter is really made.
    LaunchStart() { shell.reset(); }
};

TEST_P(LaunchStart, TakesTheGamesFileToWhatCanStartIt)
{
    const Start& c = GetParam();
    StandInPrograms alone(true);
    for (const std::string& name : c.onPath)
        alone.addRecorder(name);
    const std::string exeName = c.exeName;
    makeGame("game", exeName);
    const std::string gameRecord = game + "/game.started";
    if (c.content == nullptr)
        writeRecorder(exe, gameRecord);
    else
        program.dir.write("game/" + exeName, c.content);
    QFile::setPermissions(QString::fromStdString(exe),
                          c.executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                       : QFile::ReadOwner | QFile::WriteOwner);
    begin("0");

    doubleClick(1);

    if (c.startedBy.empty()) {
        EXPECT_EQ(program.dialogs->shown,
                  std::vector<std::string>{"message: The game could not be started: " + exe +
                                           "\nInstall Wine to start a Windows game."});
    } else {
        StartRecord expected{canonical(game), std::nullopt, {}};
        if (c.startedBy != "game")
            expected.arguments.push_back(exe);
        EXPECT_EQ(waitForRecord(c.startedBy == "game" ? gameRecord : alone.recordOf(c.startedBy)), expected);
        EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
    }
    EXPECT_EQ(installed("main.scm"), "main A");
}

// The rows give the order of choice. A name ending in .exe, in either case, goes to wine whatever
// its executable bit, and to xdg-open if there is no wine. Another name runs directly if the bit
// is set, with no second try through wine or xdg-open when that fails; without the bit it goes to
// xdg-open, and wine is not used even if it is the only one there.
INSTANTIATE_TEST_SUITE_P(
    , LaunchStart,
    ::testing::Values(
        Start{"exeWithTheBitGoesToWine", "gta_sa.exe", true, nullptr, {"wine", "xdg-open"}, "wine"},
        Start{"upperCaseExeWithoutTheBitGoesToWine", "GTA_SA.EXE", false, nullptr, {"wine"}, "wine"},
        Start{"exeWithoutWineGoesToXdgOpen", "gta_sa.exe", true, nullptr, {"xdg-open"}, "xdg-open"},
        Start{"exeWithNeitherIsReported", "gta_sa.exe", true, nullptr, {}, ""},
        Start{"executableRunsDirectly", "gta_sa", true, nullptr, {"wine", "xdg-open"}, "game"},
        Start{"executableThatCannotRunIsReported", "gta_sa", true, "no program", {"wine", "xdg-open"}, ""},
        Start{"otherFileGoesToXdgOpen", "gta_sa", false, nullptr, {"wine", "xdg-open"}, "xdg-open"},
        Start{"otherFileWithoutXdgOpenIsReported", "gta_sa", false, nullptr, {"wine"}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Launch, ADoubleClickOnTheBlankPartAfterASelectionLaunchesNothing)
{
    putSlots(saves, {{1, "o1"}});
    begin("0");
    const std::string settings = program.settings();
    ListBox& list = *partsOf(*form).modList;
    const QPoint blank(10, list.visualItemRect(list.item(2)).bottom() + 20);
    ASSERT_EQ(list.indexAt(blank).row(), -1);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, blank);
    EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem*>{}) << "the click removed the highlight";
    EXPECT_EQ(list.itemIndex(), -1);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, blank);

    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
    EXPECT_EQ(program.settings(), settings);
    EXPECT_EQ(settingsLastMod(), "0");
    expectNothingInstalled({{1, "o1"}});
}

// Entry A is selected; a click and then a double-click on entry B follow.
struct Button {
    const char* name;
    Qt::MouseButton button;
    bool acts; // selects and launches B
};

void PrintTo(const Button& b, std::ostream* os)
{
    *os << b.name;
}

class LaunchByButton : public Launch, public ::testing::WithParamInterface<Button> { };

TEST_P(LaunchByButton, OnlyTheLeftButtonSelectsAndLaunches)
{
    begin("0");
    ListBox& list = *partsOf(*form).modList;
    const QPoint b = list.visualItemRect(list.item(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    const std::string settings = program.settings();

    QTest::mouseClick(list.viewport(), GetParam().button, {}, b);
    EXPECT_EQ(partsOf(*form).description->text(), GetParam().acts ? "about B\r\n" : "about A\r\n");
    EXPECT_EQ(list.itemIndex(), GetParam().acts ? 2 : 1);
    QTest::mouseDClick(list.viewport(), GetParam().button, {}, b);

    if (GetParam().acts) {
        EXPECT_EQ(shell->started, gameStarted(1));
        EXPECT_EQ(installed("main.scm"), "main B");
        EXPECT_EQ(settingsLastMod(), "2");
    } else {
        EXPECT_EQ(list.itemIndex(), 1);
        EXPECT_EQ(program.settings(), settings);
        expectNothingInstalled({});
    }
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, LaunchByButton,
                         ::testing::Values(Button{"Left", Qt::LeftButton, true},
                                           Button{"Right", Qt::RightButton, false},
                                           Button{"Middle", Qt::MiddleButton, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// A launch refused before anything is recorded, installed or started, and a
// double-click on no entry at all.
enum class Refusal {
    NoSelection,      // the blank part of the list is double-clicked, nothing selected
    ReadOnlySettings, // the settings file cannot take LASTMOD
    ReadOnlySlotOfA,  // A's slot 2 cannot be replaced by the newer one in the save folder
    LastModNoInteger, // the entry launched last is known by a text that is no number
    SaveFolderGone,   // the save folder is not there: its disk is not mounted
};

// One row: the obstacle, the state before, the entry clicked and the state after. `clicked` is -1
// for the blank part of the list. The three fields for the state after differ from those before
// where the launch stopped late.
struct Refused {
    const char* name;
    Refusal refusal;
    std::string lastMod;
    Slots saveFolder;
    Slots ofA; // the slots in A's folder
    int clicked;
    std::vector<std::string> shown; // {ini} and {saves} stand for the settings file and the save folder
    Slots ofOriginalAfter;
    Slots ofAAfter;
    Slots saveFolderAfter;
};

void PrintTo(const Refused& r, std::ostream* os)
{
    *os << r.name;
}

class LaunchRefused : public Launch, public ::testing::WithParamInterface<Refused> { };

TEST_P(LaunchRefused, TouchesNothing)
{
    const Refused& r = GetParam();
    putSlots(saves, r.saveFolder);
    putSlots(folders[1], r.ofA);
    begin(r.lastMod);
    switch (r.refusal) {
    case Refusal::NoSelection:
        ASSERT_EQ(partsOf(*form).modList->itemIndex(), -1);
        break;
    case Refusal::ReadOnlySettings:
        makeReadOnly(program.settingsPath());
        break;
    case Refusal::ReadOnlySlotOfA:
        makeReadOnly(folders[1] + "GTASAsf2.b");
        break;
    case Refusal::LastModNoInteger:
        IniFile(program.settingsPath()).writeString("DESCRIPTION", "LASTMOD", "abc");
        break;
    case Refusal::SaveFolderGone:
        ASSERT_TRUE(QDir(QString::fromStdString(saves)).removeRecursively());
        break;
    }
    const std::string settings = program.settings();

    if (r.clicked < 0)
        QTest::mouseDClick(partsOf(*form).modList->viewport(), Qt::LeftButton, {}, QPoint(10, 250));
    else
        doubleClick(r.clicked);

    if (r.refusal == Refusal::NoSelection) {
        EXPECT_EQ(partsOf(*form).modList->itemIndex(), -1) << "the blank part of the list was clicked";
    }
    std::vector<std::string> shown;
    for (std::string text : r.shown) {
        for (const auto& [name, value] :
             {std::pair{"{ini}", program.settingsPath()}, std::pair{"{saves}", saves}})
            if (const auto at = text.find(name); at != std::string::npos)
                text.replace(at, std::string(name).size(), value);
        shown.push_back(text);
    }
    EXPECT_EQ(program.dialogs->shown, shown);
    EXPECT_EQ(program.settings(), settings);
    EXPECT_EQ(settingsLastMod(), r.refusal == Refusal::LastModNoInteger ? "abc" : r.lastMod);
    EXPECT_EQ(slotsIn(folders[0]), r.ofOriginalAfter);
    EXPECT_EQ(slotsIn(folders[1]), r.ofAAfter) << "the slots that could be copied are";
    expectNothingInstalled(r.saveFolderAfter);
    if (r.refusal != Refusal::ReadOnlySettings) {
        EXPECT_FALSE(QFile::exists(QString::fromStdString(program.dir / "Quorvane.LAUNCH")));
    }
}

// The failed backup shows how far a refusal may reach: slot 1 is copied to A, slot 2 cannot be, so
// A ends with "a1 newer" beside the old a2. Since not every slot got home, both stay in the save
// folder and LASTMOD stays 1.
INSTANTIATE_TEST_SUITE_P(
    , LaunchRefused,
    ::testing::Values(Refused{"ADoubleClickWithoutASelectionDoesNothing",
                              Refusal::NoSelection,
                              "0",
                              {{1, "o1"}},
                              {},
                              -1,
                              {},
                              {},
                              {},
                              {{1, "o1"}}},
                      // The save folder was emptied before the write, its slots safe with ORIGINAL.
                      Refused{"AReadOnlySettingsFileStopsAtTheLastModWriteAfterTheBackup",
                              Refusal::ReadOnlySettings,
                              "0",
                              {{1, "o1"}},
                              {},
                              1,
                              {"error: Unable to write to {ini}."},
                              {{1, "o1"}},
                              {},
                              {}},
                      Refused{"AFailedBackupStopsBeforeAnythingIsRecordedOrMoved",
                              Refusal::ReadOnlySlotOfA,
                              "1",
                              {{1, "a1 newer"}, {2, "a2 newer"}},
                              {{2, "a2"}},
                              2,
                              {"message: Couldn't copy file {saves}GTASAsf2.b\nPermission denied"},
                              {},
                              {{1, "a1 newer"}, {2, "a2"}},
                              {{1, "a1 newer"}, {2, "a2 newer"}}},
                      Refused{"ARelaunchWithoutItsSaveFolderTouchesNothing",
                              Refusal::SaveFolderGone,
                              "1",
                              {},
                              {{2, "a2"}},
                              1,
                              {"message: The folder {saves} cannot be found: its disk may not be mounted. "
                               "Bring it back, then launch again.\nCan\u00B4t go further, sorry..."},
                              {},
                              {{2, "a2"}},
                              {}},
                      Refused{"ALastModThatIsNoIntegerTouchesNothing",
                              Refusal::LastModNoInteger,
                              "0",
                              {{1, "o1"}},
                              {},
                              1,
                              {"error: 'abc' is not a valid integer value."},
                              {},
                              {},
                              {{1, "o1"}}}),
    [](const auto& row) { return std::string(row.param.name); });

// LASTMOD names an entry the list does not hold: entry 4 lies beyond the gap
// at 3 where the loading stops, entry 7 is not in the settings at all.
struct Unlisted {
    const char* name;
    std::string lastMod;
    Slots saveFolder;
    bool withCleoState; // slot 1's CLEO state file in the game, without its slot
    bool launched;
    std::vector<std::string> shown;
};

void PrintTo(const Unlisted& u, std::ostream* os)
{
    *os << u.name;
}

class LaunchAfterAnUnlistedEntry : public Launch, public ::testing::WithParamInterface<Unlisted> { };

TEST_P(LaunchAfterAnUnlistedEntry, KeepsItsSlots)
{
    const Unlisted& u = GetParam();
    const std::string unlisted = program.dir.makeFolder("unlisted") + "/";
    putSlots(saves, u.saveFolder);
    if (u.withCleoState)
        program.dir.write("game/cleo/cleo_saves/cs0.sav", "u1 state");
    begin(u.lastMod, unlisted);
    const std::string settings = program.settings();

    doubleClick(1);
    if (u.withCleoState) {
        EXPECT_EQ(program.dir.read("game/cleo/cleo_saves/cs0.sav"), "u1 state") << "deleted unkept";
    }

    EXPECT_EQ(program.dialogs->shown, u.shown);
    if (u.launched) {
        EXPECT_EQ(shell->started, gameStarted(1));
        EXPECT_EQ(installed("main.scm"), "main A");
        EXPECT_EQ(settingsLastMod(), "1");
        EXPECT_EQ(slotsIn(saves), Slots{});
    } else {
        EXPECT_EQ(program.settings(), settings);
        EXPECT_EQ(settingsLastMod(), u.lastMod);
        expectNothingInstalled(u.saveFolder);
    }
    EXPECT_EQ(slotsIn(unlisted), u.lastMod == "4" ? u.saveFolder : Slots{});
}

INSTANTIATE_TEST_SUITE_P(
    , LaunchAfterAnUnlistedEntry,
    ::testing::Values(
        Unlisted{"ItsRecordedFolderGetsTheSlots", "4", {{1, "u1"}}, false, true, {}},
        Unlisted{"NoFolderKnownAndSlotsPresentStops", "7", {{1, "u1"}}, false, false, {UnlistedModSaves}},
        Unlisted{"NoFolderKnownAndAStateFilePresentStops", "7", {}, true, false, {UnlistedModSaves}},
        Unlisted{"NoFolderKnownAndNoSlotsGoesOn", "7", {}, false, true, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// A hand edit gives entry `entry` a savegame folder that is not its own:
// A's, spelled another way, or the save folder itself. The start says so and
// goes on; a launch that would file slots there is refused, changing nothing.
struct NotItsOwn {
    const char* name;
    int entry;
    std::string saveGame; // {A} and {saves} stand for A's folder and the save folder
    std::string lastMod;
    int clicked;
    std::string atStart;
    std::string atLaunch;
};

void PrintTo(const NotItsOwn& r, std::ostream* os)
{
    *os << r.name;
}

class LaunchFromAFolderNotItsOwn : public Launch, public ::testing::WithParamInterface<NotItsOwn> { };

TEST_P(LaunchFromAFolderNotItsOwn, IsRefusedAndSaidAtTheStart)
{
    const NotItsOwn& r = GetParam();
    const auto fill = [&](std::string text) {
        for (const auto& [name, value] :
             {std::pair{"{A}", folders[1]}, std::pair{"{B}", folders[2]}, std::pair{"{saves}", saves}})
            for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
                text.replace(at, std::string(name).size(), value);
        return text;
    };
    putSlots(saves, {{1, "in the save folder"}});
    putSlots(folders[1], {{2, "a2"}});
    SettingsText settings;
    settings.game(saves, exe, game + "/data/script/").lastMod(r.lastMod);
    const std::string names[] = {"ORIGINAL", "A", "B"};
    for (int i = 0; i < 3; ++i) {
        const std::string& folder = folders[static_cast<std::size_t>(i)];
        settings.entry(i, names[i], "about", screenshot, folder, i == r.entry ? fill(r.saveGame) : folder);
    }
    program.writeSettings(settings);
    form = program.start();
    ASSERT_EQ(partsOf(*form).modList->count(), 3);
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{"message: " + fill(r.atStart)});
    program.dialogs->shown.clear();
    const auto before = filesUnder(program.programFolder());

    doubleClick(r.clicked);

    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{"message: " + fill(r.atLaunch)});
    EXPECT_EQ(filesUnder(program.programFolder()), before);
    EXPECT_EQ(shell->started, std::vector<std::string>{});
}

const std::string SharedByAAndB = "The MODs A and B keep their save games in the same folder, ";
const std::string NeitherLaunched =
    ": each would overwrite the other's. Give each its own SAVEGAME folder in "
    "the settings file; until then neither can be launched.";
const std::string TheSaveFolderItself =
    "The savegame folder of ORIGINAL is the game's save folder itself, {saves}: its save games cannot be "
    "kept apart from the game's. Give it its own SAVEGAME folder in the settings file; until then it cannot "
    "be launched.";

INSTANTIATE_TEST_SUITE_P(
    , LaunchFromAFolderNotItsOwn,
    ::testing::Values(
        NotItsOwn{"OneOfAPair", 2, "{A}./", "0", 2, SharedByAAndB + "{A}" + NeitherLaunched,
                  SharedByAAndB + "{A}./" + NeitherLaunched},
        NotItsOwn{"TheOtherOfAPair", 2, "{A}./", "0", 1, SharedByAAndB + "{A}" + NeitherLaunched,
                  SharedByAAndB + "{A}" + NeitherLaunched},
        // Its slots in the save folder would go back over B's.
        NotItsOwn{"AnotherAfterOneOfAPair", 2, "{A}", "1", 0, SharedByAAndB + "{A}" + NeitherLaunched,
                  SharedByAAndB + "{A}" + NeitherLaunched},
        NotItsOwn{"TheSaveFolderItself", 0, "{saves}", "0", 1, TheSaveFolderItself, TheSaveFolderItself}),
    [](const auto& row) { return std::string(row.param.name); });

// A save the game writes after a refused launch stays with the entry it
// belongs to.
TEST_F(LaunchTheGame, UnderTheGameItStartedChangesNothingUntilTheGameQuits)
{
    installFakeGame();
    putSlots(saves, {{1, "o1"}});
    putSlots(folders[1], {{2, "A 2"}});
    putSlots(folders[2], {{3, "B 3"}});
    begin("0");
    gameWillStay();
    doubleClick(1);
    EXPECT_EQ(waitForGameRun(), canonical(game) + " main A img A");

    expectRefused(2);
    expectRefused(1);
    putSlots(saves, {{4, "A 4 saved while running"}});
    gameQuits();
    ASSERT_TRUE(waitForGameToQuit(exe, form->startedGame()));
    doubleClick(2);

    EXPECT_EQ(slotsIn(folders[1]), (Slots{{2, "A 2"}, {4, "A 4 saved while running"}}));
    EXPECT_EQ(slotsIn(saves), (Slots{{3, "B 3"}}));
    EXPECT_EQ(settingsLastMod(), "2");
    EXPECT_EQ(waitForGameRun(2), canonical(game) + " main B img B");
    EXPECT_TRUE(waitForGameToQuit(exe, form->startedGame()));
}

TEST_F(LaunchTheGame, UnderAGameStartedElsewhereChangesNothing)
{
    const std::string prefix = program.dir / "prefix";
    makeWinePrefix(prefix);
    makeGame("prefix/drive_c/Program Files/Rockstar Games/GTA San Andreas");
    installFakeGame();
    putSlots(saves, {{1, "o1"}});
    begin("0");
    {
        // The stand-in started as a player starts the game, by its path.
        gameWillStay();
        QProcess player;
        player.setWorkingDirectory(QString::fromStdString(game));
        player.start(QString::fromStdString(exe));
        EXPECT_EQ(waitForGameRun(), canonical(game) + " main unmodded img unmodded");
        expectRefused(1);
        gameQuits();
        EXPECT_TRUE(player.waitForFinished());
    }
    {
        // Wine's own form of the process, in the prefix the game lies in.
        const RunningProcess wine("C:\\Program Files\\Rockstar Games\\GTA San Andreas\\GTA_SA.EXE", {},
                                  {"env", QString::fromStdString("WINEPREFIX=" + prefix)});
        expectRefused(1);
    }
}

TEST_F(Launch, ProgramsNamedLikeTheGameDoNotStopIt)
{
    program.dir.write("game/gta_sa.exe", "game");
    const std::string copy = program.dir.write("copy/gta_sa.exe", "game");
    begin("0");
    const RunningProcess backup(exe + ".bak");
    const RunningProcess another(copy);
    const RunningProcess decoy("decoy", {QString::fromStdString(program.dir / "Downloads/gta_sa.exe")});

    doubleClick(1);

    EXPECT_EQ(shell->started, gameStarted(1));
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// An import writes only into the program folder, where the game writes nothing.
TEST_F(Launch, AnImportGoesOnUnderARunningGame)
{
    program.dir.write("new/main.scm", "main C");
    program.dir.write("new/script.img", "img C");
    const std::string about = program.dir.write("new/about.txt", "about C\n");
    begin("0");
    program.dir.write("game/gta_sa.exe", "game");
    const RunningProcess playing(exe);
    program.dialogs->answerInput("C");
    program.dialogs->answerOpen(screenshot);
    program.dialogs->answerOpen(about);
    program.dialogs->answerOpen(program.dir / "new/main.scm");

    form->importMod();

    EXPECT_TRUE(program.dialogs->allAnswersUsed());
    EXPECT_EQ(listTexts(*form), (std::vector<std::string>{"ORIGINAL", "A", "B", "C"}));
    EXPECT_EQ(program.dir.read("mod3/main.scm"), "main C");
}

// What a launch of B, with A installed, left when it was cut short: the
// record, LASTMOD, the save folder, A's folder and the installed scripts.
struct Interrupted {
    const char* name;
    std::string record;
    std::string lastMod;
    Slots saveFolder;
    Slots ofA;
    std::string mainScm, scriptImg;
    Slots ofAAfter;
    std::vector<std::string> shown;
};

void PrintTo(const Interrupted& c, std::ostream* os)
{
    *os << c.name;
}

// STEP names the work still ahead: EMPTY to back up and clear the save folder, INSTALL to copy B
// in. These strings stand above the table that copies them because globals of one file are
// initialised in the order they are written.
const std::string EmptyNext = "[LAUNCH]\r\nENTRY=2\r\nSTEP=EMPTY\r\n";
const std::string InstallNext = "[LAUNCH]\r\nENTRY=2\r\nSTEP=INSTALL\r\n";
const Slots NewA = {{1, "a1 new"}, {2, "a2"}};
// A's folder before the backup, as NewA is after it. A row that starts with OldA shows whether the
// backup was made again.
const Slots OldA = {{1, "a1 old"}};
const std::string FinishedB =
    "message: The last launch was cut short and has now been finished: B is installed.";

const Interrupted InterruptedCases[] = {
    {"AfterTheBackup", EmptyNext, "1", NewA, NewA, "main A", "img A", NewA, {FinishedB}},
    // The game, started elsewhere, saved before the program came back.
    {"AfterTheBackupAndASave",
     EmptyNext,
     "1",
     {{1, "a1 new"}, {2, "a2 later"}},
     NewA,
     "main A",
     "img A",
     {{1, "a1 new"}, {2, "a2 later"}},
     {FinishedB}},
    {"HalfwayThroughTheDeletes", EmptyNext, "1", {{2, "a2"}}, NewA, "main A", "img A", NewA, {FinishedB}},
    {"AfterTheDeletes", EmptyNext, "1", {}, NewA, "main A", "img A", NewA, {FinishedB}},
    {"AfterLastMod", EmptyNext, "2", {}, NewA, "main A", "img A", NewA, {FinishedB}},
    {"AfterTheInstallStep", InstallNext, "2", {}, NewA, "main A", "img A", NewA, {FinishedB}},
    // LASTMOD, edited by hand, says the install step was never reached: the
    // save folder's slots are still A's and go home first.
    {"AtAnInstallStepThatLastModDeniesFromTheStart",
     InstallNext,
     "1",
     NewA,
     OldA,
     "main A",
     "img A",
     NewA,
     {FinishedB}},
    {"HalfwayThroughTheSlots", InstallNext, "2", {{1, "b1"}}, NewA, "main A", "img A", NewA, {FinishedB}},
    // A launch's record stays at its first step through the install, and the
    // install's copies and the record's removal are not flushed: a power cut
    // may leave any of them undone, each copy whole or not there.
    {"HalfwayThroughTheSlotsAtTheFirstStep",
     EmptyNext,
     "2",
     {{1, "b1"}},
     NewA,
     "main A",
     "img A",
     NewA,
     {FinishedB}},
    {"AfterTheSlotsWithTheScriptsUndoneAtTheFirstStep",
     EmptyNext,
     "2",
     {{1, "b1"}, {3, "b3"}},
     NewA,
     "main A",
     "img B",
     NewA,
     {FinishedB}},
    {"AfterTheInstallAtTheFirstStep",
     EmptyNext,
     "2",
     {{1, "b1"}, {3, "b3"}},
     NewA,
     "main B",
     "img B",
     NewA,
     {FinishedB}},
    {"BetweenTheScriptFiles",
     InstallNext,
     "2",
     {{1, "b1"}, {3, "b3"}},
     NewA,
     "main B",
     "img A",
     NewA,
     {FinishedB}},
    {"UnreadableRecord",
     "[LAUNCH]\r\nENTRY=two\r\nSTEP=EMPTY\r\n",
     "1",
     NewA,
     OldA,
     "main A",
     "img A",
     OldA,
     {"message: The record of an interrupted launch, {record}, cannot be read.\nCan\u00B4t go further, "
      "sorry..."}},
    {"RecordOfAnUnlistedEntry",
     "[LAUNCH]\r\nENTRY=7\r\nSTEP=INSTALL\r\n",
     "1",
     NewA,
     OldA,
     "main A",
     "img A",
     OldA,
     {"message: The record of an interrupted launch, {record}, names a MOD that is not listed.\nCan\u00B4t "
      "go "
      "further, sorry..."}},
};

class InterruptedLaunch : public Launch, public ::testing::WithParamInterface<Interrupted> { };

TEST_P(InterruptedLaunch, IsFinishedAtTheNextStartWithoutStartingTheGame)
{
    const Interrupted& c = GetParam();
    const std::string recordFile = program.dir / "Quorvane.LAUNCH";
    putSlots(saves, c.saveFolder);
    putSlots(folders[1], c.ofA);
    putSlots(folders[2], {{1, "b1"}, {3, "b3"}});
    program.dir.write("game/data/script/main.scm", c.mainScm);
    program.dir.write("game/data/script/script.img", c.scriptImg);
    program.dir.write("Quorvane.LAUNCH", c.record);
    begin(c.lastMod);

    std::vector<std::string> shown = c.shown;
    for (std::string& text : shown)
        if (const auto at = text.find("{record}"); at != std::string::npos)
            text.replace(at, 8, recordFile);
    EXPECT_EQ(program.dialogs->shown, shown);
    EXPECT_EQ(shell->started, std::vector<std::string>{});
    EXPECT_EQ(markedEntry(*form), std::stoi(settingsLastMod())) << "the entry installed now";
    EXPECT_EQ(slotsIn(folders[1]), c.ofAAfter);
    EXPECT_EQ(slotsIn(folders[2]), (Slots{{1, "b1"}, {3, "b3"}}));
    if (c.shown.front() != FinishedB) {
        EXPECT_EQ(program.dir.read("Quorvane.LAUNCH"), c.record) << "left as it was";
        EXPECT_EQ(settingsLastMod(), c.lastMod);
        EXPECT_EQ(slotsIn(saves), c.saveFolder);
        EXPECT_EQ(installed("main.scm"), c.mainScm);
        return;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(recordFile)));
    EXPECT_EQ(settingsLastMod(), "2");
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "b1"}, {3, "b3"}}));
    EXPECT_EQ(installed("main.scm"), "main B");
    EXPECT_EQ(installed("script.img"), "img B");
}

// The player started the game by hand after the launch of B was cut short in
// its install, and saved over one of B's slots; or the launch ended, the game
// saved, and a power cut took the record's removal back.
class SaveAfterACut : public Launch, public ::testing::WithParamInterface<std::string> { };

TEST_P(SaveAfterACut, IsKept)
{
    putSlots(saves, {{1, "b1 saved since"}});
    putSlots(folders[1], NewA);
    putSlots(folders[2], {{1, "b1"}, {3, "b3"}});
    program.dir.write("Quorvane.LAUNCH", GetParam());
    begin("2");

    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{FinishedB});
    EXPECT_EQ(slotsIn(folders[2]), (Slots{{1, "b1 saved since"}, {3, "b3"}}));
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "b1 saved since"}, {3, "b3"}}));
    EXPECT_EQ(slotsIn(folders[1]), NewA);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(program.dir / "Quorvane.LAUNCH")));
}

// Named by position because the values hold brackets and line breaks, which a test name cannot.
// The order must match that of the Values.
INSTANTIATE_TEST_SUITE_P(, SaveAfterACut, ::testing::Values(InstallNext, EmptyNext), [](const auto& row) {
    return row.index == 0 ? "AtTheInstallStep" : "AtTheFirstStep";
});

// ValuesIn takes the rows from the array, so a new case needs only a new row with a name of its
// own.
INSTANTIATE_TEST_SUITE_P(, InterruptedLaunch, ::testing::ValuesIn(InterruptedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The installed entry's mark, through launches by every means and a restart.
TEST_F(Launch, TheInstalledEntryIsMarkedAndTheMarkFollowsEachLaunch)
{
    begin("1");
    ListBox& list = *partsOf(*form).modList;
    EXPECT_EQ(markedEntry(*form), 1);
    list.setItemIndex(1);
    EXPECT_EQ(partsOf(*form).description->text(), TextInstalled + "\r\nabout A\r\n");

    list.setItemIndex(2);
    EXPECT_EQ(partsOf(*form).description->text(), "about B\r\n");
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(markedEntry(*form), 2);
    EXPECT_EQ(partsOf(*form).description->text(), TextInstalled + "\r\nabout B\r\n") << "shown again at once";

    doubleClick(0);
    EXPECT_EQ(markedEntry(*form), 0);
    EXPECT_EQ(shell->started, gameStarted(2));
    EXPECT_EQ(listTexts(*form), (std::vector<std::string>{"ORIGINAL", "A", "B"})) << "the names as they were";
    EXPECT_EQ(list.item(0)->text().toStdString(), "ORIGINAL");

    form.reset();
    program.restart();
    form = program.start();
    EXPECT_EQ(markedEntry(*form), 0);
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// A LASTMOD that names no listed entry marks none.
TEST_F(Launch, ALastModTheListDoesNotHoldMarksNothing)
{
    begin("7");
    EXPECT_EQ(markedEntry(*form), -1);
}

// Enter and Return on the selected entry launch it as a double-click does;
// without a selection, or held down, they launch nothing.
struct LaunchKey {
    const char* name;
    Qt::Key key;
    // Qt reports Enter on the number pad with KeypadModifier, so a handler that accepts only
    // unmodified keys would miss it.
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const LaunchKey& k, std::ostream* os)
{
    *os << k.name;
}

class LaunchByKey : public Launch, public ::testing::WithParamInterface<LaunchKey> { };

TEST_P(LaunchByKey, LaunchesTheSelectedEntryOnce)
{
    putSlots(folders[1], {{2, "a2"}});
    begin("0");
    ListBox& list = *partsOf(*form).modList;
    const std::string settings = program.settings();
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.hasFocus(); }));
    QTest::keyClick(&list, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(program.settings(), settings) << "no entry selected";

    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.itemIndex(), 1);
    QTest::keyClick(&list, GetParam().key, GetParam().modifiers);
    QKeyEvent held(QEvent::KeyPress, GetParam().key, GetParam().modifiers, QString(), true);
    QApplication::sendEvent(&list, &held);

    EXPECT_EQ(shell->started, gameStarted(1));
    EXPECT_EQ(installed("main.scm"), "main A");
    EXPECT_EQ(slotsIn(saves), (Slots{{2, "a2"}}));
    EXPECT_EQ(settingsLastMod(), "1");
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, LaunchByKey,
                         ::testing::Values(LaunchKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                           LaunchKey{"Enter", Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const auto& row) { return std::string(row.param.name); });

// The game's script files replaced behind the program's back: the save
// folder's slots may have been made with other scripts, so the player says
// where they go before any of them is filed.
struct ReplacedScripts {
    const char* name;
    std::string lastMod;
    std::string found;     // what the question says it found
    std::string main, img; // in the game's script folder at the launch
    int launched;
    std::vector<std::string> buttons;
    int answer;
    std::vector<Slots> entriesAfter; // ORIGINAL's, A's and B's folders
    Slots unsorted;                  // the folder the slots were kept aside in
};

void PrintTo(const ReplacedScripts& r, std::ostream* os)
{
    *os << r.name;
}

class LaunchOverReplacedScripts : public Launch, public ::testing::WithParamInterface<ReplacedScripts> {
protected:
    // The one folder in unsorted/, "" for none.
    std::string unsortedFolder() const
    {
        const QStringList made = QDir(QString::fromStdString(program.dir / "unsorted"))
                                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_LE(made.size(), 1);
        return made.isEmpty() ? std::string() : program.dir / ("unsorted/" + made[0].toStdString()) + "/";
    }
};

const std::string ReplacedA =
    "The game's script files are no longer those of MOD A: they were replaced since the "
    "last launch, for example by Steam's check of the game's files. Its save games may "
    "have been made with other scripts.";
const std::string WhereTheyGo = "\nWhere do the save games in the save folder go?";
const std::string Aside = "Aside, in a folder of their own";
const Slots ReplacedSlot = {{1, "made with other scripts"}};

TEST_P(LaunchOverReplacedScripts, AsksWhereTheSavesGoFirst)
{
    const ReplacedScripts& row = GetParam();
    putSlots(saves, ReplacedSlot);
    putSlots(folders[0], {{1, "o1"}});
    putSlots(folders[1], {{2, "a2"}});
    begin(row.lastMod);
    program.dir.write("game/data/script/main.scm", row.main);
    program.dir.write("game/data/script/script.img", row.img);
    program.dialogs->answerChoice(row.answer);

    doubleClick(row.launched);
    std::string question = "choose: " + row.found + WhereTheyGo;
    for (const std::string& button : row.buttons)
        question += " | " + button;
    ASSERT_FALSE(program.dialogs->shown.empty());
    EXPECT_EQ(program.dialogs->shown.front(), question);
    EXPECT_TRUE(program.dialogs->allAnswersUsed());
    if (row.answer < 0) {
        EXPECT_EQ(program.dialogs->shown.size(), 1u);
        EXPECT_EQ(slotsIn(saves), ReplacedSlot);
        EXPECT_EQ(shell->started, std::vector<std::string>{});
        EXPECT_EQ(settingsLastMod(), row.lastMod);
    } else {
        EXPECT_EQ(slotsIn(saves), slotsIn(folders[static_cast<std::size_t>(row.launched)]));
        EXPECT_EQ(shell->started, gameStarted(1));
        EXPECT_EQ(settingsLastMod(), std::to_string(row.launched));
    }
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(slotsIn(folders[i]), row.entriesAfter[i]) << "entry " << i;
    const std::string aside = unsortedFolder();
    EXPECT_EQ(aside.empty() ? Slots{} : slotsIn(aside), row.unsorted);
    if (!aside.empty()) {
        EXPECT_NE(std::find(program.dialogs->shown.begin(), program.dialogs->shown.end(),
                            "message: " + msgSavesKeptAside(aside)),
                  program.dialogs->shown.end());
    }
}

INSTANTIATE_TEST_SUITE_P(
    , LaunchOverReplacedScripts,
    ::testing::Values(ReplacedScripts{"IntoTheEntryLaunchedLast",
                                      "1",
                                      ReplacedA,
                                      "main steam",
                                      "img steam",
                                      2,
                                      {"Into A's folder", "Into ORIGINAL's folder", Aside},
                                      0,
                                      {{{1, "o1"}}, {{1, "made with other scripts"}, {2, "a2"}}, {}},
                                      {}},
                      ReplacedScripts{"IntoOriginal",
                                      "1",
                                      ReplacedA,
                                      "main steam",
                                      "img steam",
                                      2,
                                      {"Into A's folder", "Into ORIGINAL's folder", Aside},
                                      1,
                                      {ReplacedSlot, {{2, "a2"}}, {}},
                                      {}},
                      ReplacedScripts{"Aside",
                                      "1",
                                      ReplacedA,
                                      "main steam",
                                      "img steam",
                                      2,
                                      {"Into A's folder", "Into ORIGINAL's folder", Aside},
                                      2,
                                      {{{1, "o1"}}, {{2, "a2"}}, {}},
                                      ReplacedSlot},
                      ReplacedScripts{"CancelledChangesNothing",
                                      "1",
                                      ReplacedA,
                                      "main steam",
                                      "img steam",
                                      2,
                                      {"Into A's folder", "Into ORIGINAL's folder", Aside},
                                      -1,
                                      {{{1, "o1"}}, {{2, "a2"}}, {}},
                                      {}},
                      ReplacedScripts{"ARelaunchFiledElsewhereInstallsTheEntryWhole",
                                      "1",
                                      ReplacedA,
                                      "main steam",
                                      "img steam",
                                      1,
                                      {"Into A's folder", "Into ORIGINAL's folder", Aside},
                                      1,
                                      {ReplacedSlot, {{2, "a2"}}, {}},
                                      {}},
                      ReplacedScripts{"TheEntryWhoseFilesAreInstalledComesFirst",
                                      "1",
                                      ReplacedA + " They are those of MOD B.",
                                      "main B",
                                      "img B",
                                      0,
                                      {"Into B's folder", "Into A's folder", "Into ORIGINAL's folder", Aside},
                                      0,
                                      {{{1, "o1"}}, {{2, "a2"}}, ReplacedSlot},
                                      {}},
                      ReplacedScripts{"OriginalIsOfferedOnce",
                                      "0",
                                      msgScriptsReplaced("ORIGINAL") + " They are those of MOD A.",
                                      "main A",
                                      "img A",
                                      2,
                                      {"Into A's folder", "Into ORIGINAL's folder", Aside},
                                      0,
                                      {{{1, "o1"}}, {{1, "made with other scripts"}, {2, "a2"}}, {}},
                                      {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The player's own edit of the installed entry's script files is no
// replacement from outside: the next double-click installs the new files,
// the save folder's slots staying the entry's, and asks nothing.
TEST_F(Launch, AfterAnEditOfTheInstalledEntrysScriptsTheRelaunchAsksNothing)
{
    putSlots(saves, {{1, "a1 played"}});
    begin("1");
    program.dir.write("new/main.scm", "main A2");
    program.dir.write("new/script.img", "img A2");
    program.dialogs->answerOpen(program.dir / "new/main.scm");
    partsOf(*form).modList->setItemIndex(1);
    partsOf(*form).changeScriptsAction->trigger();

    doubleClick(1);

    ASSERT_FALSE(program.dialogs->shown.empty());
    EXPECT_EQ(std::vector<std::string>(program.dialogs->shown.begin() + 1, program.dialogs->shown.end()),
              std::vector<std::string>{})
        << "after the file question";
    EXPECT_EQ(installed("main.scm"), "main A2");
    EXPECT_EQ(installed("script.img"), "img A2");
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "a1 played"}}));
    EXPECT_EQ(slotsIn(folders[1]), (Slots{{1, "a1 played"}}));
    EXPECT_EQ(shell->started, gameStarted(1));
    EXPECT_FALSE(program.dir.exists("kept scripts")) << "the replaced pair is kept by the edit already";
}

// The question in the real box: its text, its answers as buttons, the first
// one preset; a click on one files the slots there.
TEST_F(Launch, TheQuestionWhereTheSavesGoIsARealBoxOfButtons)
{
    putSlots(saves, ReplacedSlot);
    begin("1");
    program.dir.write("game/data/script/main.scm", "main steam");
    QtPrompts real;
    Prompts* scripted = setPrompts(&real);
    QString text;
    QStringList buttons;
    QString preset;
    ModalDriver driver;
    driver.then([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        text = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        preset = box->defaultButton() != nullptr ? box->defaultButton()->text() : QString();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "Into ORIGINAL's folder")
                QTest::mouseClick(button, Qt::LeftButton);
    });
    // A message box follows for the script files kept.
    driver.pressOk();

    doubleClick(2);
    setPrompts(scripted);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(text.toStdString(), ReplacedA + WhereTheyGo);
    buttons.sort();
    EXPECT_EQ(buttons.join(" | ").toStdString(),
              "Aside, in a folder of their own | Cancel | Into A's folder | Into ORIGINAL's folder");
    EXPECT_EQ(preset.toStdString(), "Into A's folder");
    EXPECT_EQ(slotsIn(folders[0]), ReplacedSlot);
    EXPECT_EQ(shell->started, gameStarted(1));
}

} // namespace
