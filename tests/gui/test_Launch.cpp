#include "Application.h"
#include "IniFile.h"
#include "ListBox.h"
#include "Memo.h"
#include "RecordingShell.h"
#include "StandInPrograms.h"
#include "TestProgram.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

const std::string UnlistedModSaves =
    "message: The save games in the save folder belong to a MOD that is not listed.\nCan\u00B4t go further, sorry...";

std::string Canonical(const std::string& folder)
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
        saves = program.Dir.MakeFolder("saves") + "/";
        for (const std::string name : {"original", "A", "B"}) {
            folders.push_back(program.Dir.MakeFolder(name) + "/");
            program.Dir.Write(name + "/main.scm", "main " + name);
            program.Dir.Write(name + "/script.img", "img " + name);
        }
        screenshot = program.Dir.Write("sshot.bmp", BitmapBytes(4, 4, Qt::blue));
        MakeGame("game");
    }

    // The game's folder with its script files; its executable is left to the test.
    void MakeGame(const std::string& folderName, const std::string& exeName = "gta_sa.exe")
    {
        game = program.Dir.MakeFolder(folderName);
        exe = game + "/" + exeName;
        program.Dir.Write(folderName + "/data/script/main.scm", "main unmodded");
        program.Dir.Write(folderName + "/data/script/script.img", "img unmodded");
    }

    // Writes the settings and starts the program with the list loaded.
    void Begin(const std::string& lastMod, const std::string& moreMods = "")
    {
        std::string mods = "[MODS]\r\n";
        const char* names[] = {"ORIGINAL", "A", "B"};
        for (int i = 0; i < 3; ++i)
            mods += Entry(i, names[i], folders[static_cast<std::size_t>(i)]);
        program.WriteSettings("[ORIGINAL]\r\nSAVEFOLDER=" + saves + "\r\nEXE=" + exe + "\r\nSCRIPTS=" +
                              game + "/data/script/\r\n[DESCRIPTION]\r\nLASTMOD=" + lastMod + "\r\n" + mods +
                              moreMods);
        form = program.Start();
        ASSERT_EQ(form->ModList->Count(), 3) << ::testing::PrintToString(program.Dialogs->Shown);
    }

    std::string Entry(int i, const std::string& name, const std::string& folder) const
    {
        const std::string n = std::to_string(i);
        return "NAME" + n + "=" + name + "\r\nDESCRIPTION" + n + "=about " + name + "\r\nSCREENSHOT" + n + "=" +
               screenshot + "\r\nFOLDER" + n + "=" + folder + "\r\nSAVEGAME" + n + "=" + folder + "\r\n";
    }

    // Double-clicks entry k as the user does.
    void DoubleClick(int k) const
    {
        TListBox& list = *form->ModList;
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(k)).center());
    }

    // The shell's record of `count` starts of the game.
    std::vector<std::string> GameStarted(std::size_t count) const
    {
        return std::vector<std::string>(count, "started " + exe + " in " + game);
    }

    static void PutSlots(const std::string& folder, const Slots& contents)
    {
        for (const auto& [n, content] : contents) {
            QFile file(QString::fromStdString(folder + "GTASAsf" + std::to_string(n) + ".b"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(content));
        }
    }

    std::string Installed(const std::string& file) const
    {
        QFile installed(QString::fromStdString(game + "/data/script/" + file));
        return installed.open(QIODevice::ReadOnly) ? installed.readAll().toStdString() : "<missing>";
    }

    // No write permission bit at all: read-only for every user, root included.
    static void MakeReadOnly(const std::string& path)
    {
        ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(path),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }

    std::string SettingsLastMod() const
    {
        const std::string settings = program.Settings();
        const auto at = settings.find("LASTMOD=");
        return settings.substr(at + 8, settings.find('\r', at) - at - 8);
    }

    // Nothing of the game's was changed and the game was not started.
    void ExpectNothingInstalled(const Slots& saveFolder) const
    {
        EXPECT_EQ(SlotsIn(saves), saveFolder);
        EXPECT_EQ(Installed("main.scm"), "main unmodded");
        EXPECT_EQ(Installed("script.img"), "img unmodded");
        EXPECT_EQ(shell->Started, std::vector<std::string>{});
    }

    TestProgram program;
    std::optional<RecordingShell> shell{std::in_place};
    std::unique_ptr<TForm1> form;
    std::string saves, game, exe, screenshot;
    std::vector<std::string> folders; // ORIGINAL, A, B
};

TEST_F(Launch, AThenBWithTheGameSavingInBetween)
{
    PutSlots(saves, {{1, "unmodded 1"}});
    PutSlots(folders[1], {{2, "A 2"}});
    PutSlots(folders[2], {{3, "B 3"}});
    Begin("0");

    DoubleClick(1);
    EXPECT_EQ(shell->Started, GameStarted(1));
    EXPECT_EQ(Installed("main.scm"), "main A");
    EXPECT_EQ(Installed("script.img"), "img A");
    EXPECT_EQ(SlotsIn(folders[0]), (Slots{{1, "unmodded 1"}})) << "the unmodded game's saves stay with ORIGINAL";
    EXPECT_EQ(SettingsLastMod(), "1");
    PutSlots(saves, {{1, "A saved 1"}}); // the player saves while A is installed

    DoubleClick(2);
    EXPECT_EQ(shell->Started, GameStarted(2));
    EXPECT_EQ(SlotsIn(folders[1]), (Slots{{1, "A saved 1"}, {2, "A 2"}}));
    EXPECT_EQ(SlotsIn(saves), (Slots{{3, "B 3"}}));
    EXPECT_EQ(Installed("main.scm"), "main B");
    EXPECT_EQ(Installed("script.img"), "img B");
    EXPECT_EQ(SettingsLastMod(), "2");
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
}

struct Sequence {
    const char* name;
    std::string lastMod;
    Slots saveFolder;
    std::vector<Slots> entries; // the slots in ORIGINAL's, A's and B's folders
    std::vector<int> launches;
    Slots saveFolderAfter;
    std::vector<Slots> entriesAfter;
};

void PrintTo(const Sequence& s, std::ostream* os)
{
    *os << s.name;
}

class LaunchSequence : public Launch, public ::testing::WithParamInterface<Sequence> {};

TEST_P(LaunchSequence, EverySlotEndsWithItsEntry)
{
    const Sequence& s = GetParam();
    PutSlots(saves, s.saveFolder);
    for (std::size_t i = 0; i < 3; ++i)
        PutSlots(folders[i], s.entries[i]);
    Begin(s.lastMod);

    for (const int k : s.launches)
        DoubleClick(k);

    EXPECT_EQ(SlotsIn(saves), s.saveFolderAfter);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(SlotsIn(folders[i]), s.entriesAfter[i]) << "entry " << i;
    const char* names[] = {"original", "A", "B"};
    EXPECT_EQ(Installed("main.scm"), std::string("main ") + names[s.launches.back()]);
    EXPECT_EQ(Installed("script.img"), std::string("img ") + names[s.launches.back()]);
    EXPECT_EQ(shell->Started, GameStarted(s.launches.size()));
    EXPECT_EQ(SettingsLastMod(), std::to_string(s.launches.back()));
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    , LaunchSequence,
    ::testing::Values(
        Sequence{"RelaunchOfTheLastLeavesEverythingAsItWas",
                 "1", {{1, "s1"}, {4, "s4"}}, {{}, {{1, "older s1"}}, {}}, {1},
                 {{1, "s1"}, {4, "s4"}}, {{}, {{1, "s1"}, {4, "s4"}}, {}}},
        Sequence{"AnEntryWithoutSlotsEmptiesTheSaveFolder",
                 "0", {{1, "o1"}, {2, "o2"}}, {{}, {}, {}}, {2},
                 {}, {{{1, "o1"}, {2, "o2"}}, {}, {}}},
        Sequence{"ASlotThePlayerDeletedComesBackAtTheNextLaunch",
                 "1", {{1, "a1 newer"}}, {{}, {{1, "a1"}, {2, "a2"}}, {{3, "b3"}}}, {2, 1},
                 {{1, "a1 newer"}, {2, "a2"}}, {{}, {{1, "a1 newer"}, {2, "a2"}}, {{3, "b3"}}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Launch, LastModNamesTheEntryEvenWhenItsCopiesFail)
{
    folders[2] = program.Dir / "gone/";
    PutSlots(saves, {{5, "o5"}});
    Begin("0");

    DoubleClick(2);

    EXPECT_EQ(shell->Started, GameStarted(1)) << "the game starts with whatever is installed";
    EXPECT_EQ(Installed("main.scm"), "main unmodded");
    EXPECT_EQ(program.Dialogs->Shown,
              (std::vector<std::string>{"message: Couldn't copy file " + folders[2] + "/main.scm",
                                        "message: Couldn't copy file " + folders[2] + "/script.img"}));
    EXPECT_EQ(SettingsLastMod(), "2");
    EXPECT_EQ(SlotsIn(folders[0]), (Slots{{5, "o5"}}));
    EXPECT_EQ(SlotsIn(saves), Slots{});
}

TEST_F(Launch, AGameThatCannotStartIsReportedOnceWithEverythingInstalled)
{
    PutSlots(folders[1], {{2, "a2"}});
    Begin("0");
    shell->Answer = false;

    DoubleClick(1);

    EXPECT_EQ(program.Dialogs->Shown,
              std::vector<std::string>{"message: The game could not be started: " + exe +
                                       "\nInstall Wine to start a Windows game."});
    EXPECT_EQ(shell->Started, GameStarted(1));
    EXPECT_EQ(Installed("main.scm"), "main A");
    EXPECT_EQ(SlotsIn(saves), (Slots{{2, "a2"}}));
    EXPECT_EQ(SettingsLastMod(), "1");
}

// The real start: the stand-in game, a Linux program, started through a
// stand-in wine that runs it.
class LaunchTheGame : public Launch {
protected:
    LaunchTheGame() { shell.reset(); }

    void InstallFakeGame() const
    {
        const char* fakeGame = std::getenv("QUORVANE_FAKE_GAME");
        ASSERT_NE(fakeGame, nullptr);
        ASSERT_TRUE(QFile::copy(fakeGame, QString::fromStdString(exe)));
        programs.AddRunner("wine");
    }

    // What the game found when it started, once it ran: "<working folder>
    // <main.scm> <script.img>".
    std::string WaitForGameRun() const
    {
        QByteArray line;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QFile log(QString::fromStdString(game + "/fakegame.log"));
                line = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
                return line.endsWith('\n');
            },
            10000))
            << "the game was not started";
        const QList<QByteArray> parts = line.trimmed().split('\t');
        return parts.size() == 3 ? Canonical(parts[0].toStdString()) + " " + (parts[1] + " " + parts[2]).toStdString()
                                 : line.toStdString();
    }

    StandInPrograms programs;
};

TEST_F(LaunchTheGame, AGamePathWithShellCharactersStartsThatFileInItsFolder)
{
    MakeGame("a b;'q\"");
    InstallFakeGame();
    Begin("0");

    DoubleClick(1);

    EXPECT_EQ(WaitForGameRun(), Canonical(game) + " main A img A");
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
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
    LaunchStart() { shell.reset(); }
};

TEST_P(LaunchStart, TakesTheGamesFileToWhatCanStartIt)
{
    const Start& c = GetParam();
    StandInPrograms alone(true);
    for (const std::string& name : c.onPath)
        alone.AddRecorder(name);
    MakeGame("game", c.exeName);
    const std::string gameRecord = game + "/game.started";
    if (c.content == nullptr)
        WriteRecorder(exe, gameRecord);
    else
        program.Dir.Write("game/" + c.exeName, c.content);
    QFile::setPermissions(QString::fromStdString(exe),
                          c.executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                       : QFile::ReadOwner | QFile::WriteOwner);
    Begin("0");

    DoubleClick(1);

    if (c.startedBy.empty()) {
        EXPECT_EQ(program.Dialogs->Shown,
                  std::vector<std::string>{"message: The game could not be started: " + exe +
                                           "\nInstall Wine to start a Windows game."});
    } else {
        std::vector<std::string> expected{Canonical(game)};
        if (c.startedBy != "game")
            expected.push_back(exe);
        EXPECT_EQ(WaitForRecord(c.startedBy == "game" ? gameRecord : alone.RecordOf(c.startedBy)), expected);
        EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
    }
    EXPECT_EQ(Installed("main.scm"), "main A");
}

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

TEST_F(Launch, AReadOnlySettingsFileStopsAtTheLastModWriteAfterTheBackup)
{
    PutSlots(saves, {{1, "o1"}});
    Begin("0");
    const std::string settings = program.Settings();
    MakeReadOnly(program.SettingsPath());

    DoubleClick(1);

    EXPECT_EQ(program.Dialogs->Shown,
              std::vector<std::string>{"error: Unable to write to " + program.SettingsPath() + "."});
    EXPECT_EQ(SlotsIn(folders[0]), (Slots{{1, "o1"}}));
    EXPECT_EQ(program.Settings(), settings);
    EXPECT_EQ(SettingsLastMod(), "0");
    // The save folder was emptied before the write, its slots safe with ORIGINAL.
    ExpectNothingInstalled({});
}

TEST_F(Launch, ADoubleClickWithoutASelectionDoesNothing)
{
    PutSlots(saves, {{1, "o1"}});
    Begin("0");
    const std::string settings = program.Settings();
    ASSERT_EQ(form->ModList->ItemIndex(), -1);

    QTest::mouseDClick(form->ModList->viewport(), Qt::LeftButton, {}, QPoint(10, 250));

    EXPECT_EQ(form->ModList->ItemIndex(), -1) << "the blank part of the list was clicked";
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
    EXPECT_EQ(program.Settings(), settings);
    EXPECT_EQ(SettingsLastMod(), "0");
    EXPECT_EQ(SlotsIn(folders[0]), Slots{});
    ExpectNothingInstalled({{1, "o1"}});
}

TEST_F(Launch, ADoubleClickOnTheBlankPartAfterASelectionLaunchesNothing)
{
    PutSlots(saves, {{1, "o1"}});
    Begin("0");
    const std::string settings = program.Settings();
    TListBox& list = *form->ModList;
    const QPoint blank(10, list.visualItemRect(list.item(2)).bottom() + 20);
    ASSERT_EQ(list.indexAt(blank).row(), -1);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, blank);
    EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem*>{}) << "the click removed the highlight";
    EXPECT_EQ(list.ItemIndex(), -1);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, blank);

    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
    EXPECT_EQ(program.Settings(), settings);
    EXPECT_EQ(SettingsLastMod(), "0");
    ExpectNothingInstalled({{1, "o1"}});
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

class LaunchByButton : public Launch, public ::testing::WithParamInterface<Button> {};

TEST_P(LaunchByButton, OnlyTheLeftButtonSelectsAndLaunches)
{
    Begin("0");
    TListBox& list = *form->ModList;
    const QPoint b = list.visualItemRect(list.item(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    const std::string settings = program.Settings();

    QTest::mouseClick(list.viewport(), GetParam().button, {}, b);
    EXPECT_EQ(form->Description->Text(), GetParam().acts ? "about B\r\n" : "about A\r\n");
    EXPECT_EQ(list.ItemIndex(), GetParam().acts ? 2 : 1);
    QTest::mouseDClick(list.viewport(), GetParam().button, {}, b);

    if (GetParam().acts) {
        EXPECT_EQ(shell->Started, GameStarted(1));
        EXPECT_EQ(Installed("main.scm"), "main B");
        EXPECT_EQ(SettingsLastMod(), "2");
    } else {
        EXPECT_EQ(list.ItemIndex(), 1);
        EXPECT_EQ(program.Settings(), settings);
        ExpectNothingInstalled({});
    }
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, LaunchByButton,
                         ::testing::Values(Button{"Left", Qt::LeftButton, true},
                                           Button{"Right", Qt::RightButton, false},
                                           Button{"Middle", Qt::MiddleButton, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Launch, AFailedBackupStopsBeforeAnythingIsRecordedOrMoved)
{
    PutSlots(saves, {{1, "a1 newer"}, {2, "a2 newer"}});
    PutSlots(folders[1], {{2, "a2"}});
    Begin("1");
    const std::string settings = program.Settings();
    MakeReadOnly(folders[1] + "GTASAsf2.b");

    DoubleClick(2);

    EXPECT_EQ(program.Dialogs->Shown,
              std::vector<std::string>{"message: Couldn't copy file " + saves + "GTASAsf2.b"});
    EXPECT_EQ(program.Settings(), settings);
    EXPECT_EQ(SettingsLastMod(), "1");
    EXPECT_EQ(SlotsIn(folders[1]), (Slots{{1, "a1 newer"}, {2, "a2"}})) << "the slots that could be copied are";
    ExpectNothingInstalled({{1, "a1 newer"}, {2, "a2 newer"}});
}

TEST_F(Launch, ALastModThatIsNoIntegerTouchesNothing)
{
    PutSlots(saves, {{1, "o1"}});
    Begin("0");
    TIniFile(program.SettingsPath()).WriteString("DESCRIPTION", "LASTMOD", "abc");
    const std::string settings = program.Settings();

    DoubleClick(1);

    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{"error: 'abc' is not a valid integer value."});
    EXPECT_EQ(program.Settings(), settings);
    EXPECT_EQ(SlotsIn(folders[0]), Slots{});
    ExpectNothingInstalled({{1, "o1"}});
}

// LASTMOD names an entry the list does not hold: entry 4 lies beyond the gap
// at 3 where the loading stops, entry 7 is not in the settings at all.
struct Unlisted {
    const char* name;
    std::string lastMod;
    Slots saveFolder;
    bool launched;
    std::vector<std::string> shown;
};

void PrintTo(const Unlisted& u, std::ostream* os)
{
    *os << u.name;
}

class LaunchAfterAnUnlistedEntry : public Launch, public ::testing::WithParamInterface<Unlisted> {};

TEST_P(LaunchAfterAnUnlistedEntry, KeepsItsSlots)
{
    const Unlisted& u = GetParam();
    const std::string unlisted = program.Dir.MakeFolder("unlisted") + "/";
    PutSlots(saves, u.saveFolder);
    Begin(u.lastMod, Entry(4, "Unlisted", unlisted));
    const std::string settings = program.Settings();

    DoubleClick(1);

    EXPECT_EQ(program.Dialogs->Shown, u.shown);
    if (u.launched) {
        EXPECT_EQ(shell->Started, GameStarted(1));
        EXPECT_EQ(Installed("main.scm"), "main A");
        EXPECT_EQ(SettingsLastMod(), "1");
        EXPECT_EQ(SlotsIn(saves), Slots{});
    } else {
        EXPECT_EQ(program.Settings(), settings);
        EXPECT_EQ(SettingsLastMod(), u.lastMod);
        ExpectNothingInstalled(u.saveFolder);
    }
    EXPECT_EQ(SlotsIn(unlisted), u.lastMod == "4" ? u.saveFolder : Slots{});
}

INSTANTIATE_TEST_SUITE_P(, LaunchAfterAnUnlistedEntry,
                         ::testing::Values(Unlisted{"ItsRecordedFolderGetsTheSlots", "4", {{1, "u1"}}, true, {}},
                                           Unlisted{"NoFolderKnownAndSlotsPresentStops", "7", {{1, "u1"}}, false,
                                                    {UnlistedModSaves}},
                                           Unlisted{"NoFolderKnownAndNoSlotsGoesOn", "7", {}, true, {}}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
