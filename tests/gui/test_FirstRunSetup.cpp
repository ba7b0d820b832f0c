// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "FirstRunSetup.h"
#include "IniFile.h"
#include "ListBox.h"
#include "ModalDriver.h"
#include "Paths.h"
#include "RunningProcess.h"
#include "SettingsText.h"
#include "TestProgram.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

using ::testing::Contains;

// A row of Dialogs->Shown for an open dialog: the title, an empty field, then the preset file
// name. A dialog that opens in a folder found beforehand would add " | in " and that folder, so
// this exact text also says that none was proposed.
const std::string AskSave = "open: Where save files are located?? |  | GTASAsf1.b";
const std::string AskExe = "open: Where EXE file is located?? |  | GTA_SA.EXE";
// C2 B4 is the UTF-8 form of the acute accent. The second escape ends at the t because t is no
// hexadecimal digit; a letter from a to f in that place would be read as part of the number.
const std::string NoSaveFolder =
    "You need to point out where savegame files are.\nCan\xC2\xB4t go further, sorry...";
const std::string NoExeFile = "You need to point out where EXE file is.\nCan\xC2\xB4t go further, sorry...";
const std::string LineBreakInPath =
    "The chosen file's path holds a line break, which the settings file cannot "
    "keep.\nCan\xC2\xB4t go further, sorry...";

std::string shippedPicture()
{
    const char* folder = std::getenv("QUORVANE_PROGRAM_DIR");
    QFile file(QString(folder == nullptr ? "" : folder) + "/original.bmp");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the build ships original.bmp beside the executable";
    return file.readAll().toStdString();
}

std::vector<std::string> fileNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

// A program folder with its shipped picture, and a game elsewhere: slots 1
// and 3 in the save folder, the executable with its two script files.
class FirstStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        picture = shippedPicture();
        program.dir.write("original.bmp", picture);
        saves = game.makeFolder("saves");
        putSlots(saves + "/", {{1, "slot 1"}, {3, "slot 3"}});
        exe = game.write("GTA San Andreas/gta_sa.exe", "exe");
        scripts = game / "GTA San Andreas/data/script/";
    }

    void writeScripts() const
    {
        game.write("GTA San Andreas/data/script/main.scm", "scm");
        game.write("GTA San Andreas/data/script/script.img", "img");
    }

    void answerBoth(const std::string& saveFile) const
    {
        program.dialogs->answerOpen(saveFile);
        program.dialogs->answerOpen(exe);
    }

    std::string backup() const { return program.dir / "original/"; }

    // The settings as a setup leaves them: the game's folders, LASTMOD 0 and,
    // after the entries in `before`, ORIGINAL with the backup.
    std::string recorded(const std::function<void(SettingsText&)>& before = {}) const
    {
        SettingsText settings;
        settings.game(saves + "/", exe, scripts).lastMod("0").section("MODS");
        if (before)
            before(settings);
        return settings.entry(0, "ORIGINAL", "Play original GTA San Andreas unmodded game",
                              backup() + "original.bmp", backup(), backup());
    }

    std::string freshSettings() const { return recorded(); }

    TestProgram program;
    TempFolder game;
    // Mind the slashes when joining: saves has none at its end, while scripts and Backup() do.
    std::string picture, saves, exe, scripts;
};

TEST_F(FirstStart, RecordsTheGameBacksItUpAndListsTheOriginal)
{
    writeScripts();
    answerBoth(saves + "/GTASAsf1.b");
    const auto form = program.start();

    EXPECT_EQ(program.dialogs->shown, (std::vector<std::string>{AskSave, AskExe}));
    EXPECT_TRUE(program.dialogs->allAnswersUsed());
    EXPECT_EQ(program.settings(), freshSettings());
    EXPECT_EQ(fileNames(backup()), (std::vector<std::string>{"GTASAsf1.b", "GTASAsf3.b", "main.scm",
                                                             "original.bmp", "script.img"}));
    EXPECT_EQ(program.dir.read("original/original.bmp"), picture);
    EXPECT_EQ(program.dir.read("original/main.scm"), "scm");
    EXPECT_EQ(program.dir.read("original/script.img"), "img");
    EXPECT_EQ(program.dir.read("original/GTASAsf3.b"), "slot 3");
    EXPECT_EQ(listTexts(*form), std::vector<std::string>{"ORIGINAL"});
    EXPECT_EQ(form->game().saveFolder, saves + "/");
    EXPECT_EQ(form->game().exeFile, exe);
    EXPECT_EQ(form->game().scriptsFolder, scripts);
    EXPECT_EQ(IniFile(program.settingsPath()).readString("DESCRIPTION", "LASTMOD", ""), "0");
    EXPECT_FALSE(application.terminated());
    EXPECT_EQ(QDir(QString::fromStdString(program.dir.path()))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"Quorvane.INI", "original", "original.bmp"}))
        << "the check that the folder can be written leaves nothing";
}

// The answer at dialog `atDialog` is refused: a cancel, or a path that the
// settings file cannot keep on one line.
struct Cancel {
    const char* name;
    // 1 for the save file, 2 for the executable.
    int atDialog;
    // Without a value the dialog is cancelled; with one, that path is chosen.
    std::optional<std::string> answer;
    // The whole of Dialogs->Shown after the refused start: the questions up to the refusal, then
    // the message.
    std::vector<std::string> shown;
    // GoogleTest finds this through the argument's type and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const Cancel& row, std::ostream* os) { *os << row.name; }
};

class FirstStartCancelled : public FirstStart, public ::testing::WithParamInterface<Cancel> { };

TEST_P(FirstStartCancelled, ShowsWhyWritesNothingEndsAndAsksAgainNextStart)
{
    writeScripts();
    if (GetParam().atDialog == 2)
        program.dialogs->answerOpen(saves + "/GTASAsf1.b");
    program.dialogs->answerOpen(GetParam().answer);
    {
        const auto form = program.start();
        EXPECT_EQ(program.dialogs->shown, GetParam().shown);
        EXPECT_TRUE(application.terminated());
        EXPECT_EQ(program.settings(), "<missing>");
        EXPECT_FALSE(program.dir.exists("original"));
        EXPECT_EQ(partsOf(*form).modList->count(), 0);
    }

    program.restart();
    program.dialogs->shown.clear();
    answerBoth(saves + "/GTASAsf1.b");
    const auto form = program.start();
    EXPECT_EQ(program.dialogs->shown, (std::vector<std::string>{AskSave, AskExe}));
    EXPECT_EQ(program.settings(), freshSettings());
    EXPECT_EQ(listTexts(*form), std::vector<std::string>{"ORIGINAL"});
}

// The line feed row shows what is at stake: the folder part is "/saves", a line feed and
// "SAVEGAME2=/x/", so its second half would stand in the settings file as a key of its own. A
// carriage return alone is refused in the same way. The empty first argument leaves the suite
// without a prefix, and the row names serve as test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    , FirstStartCancelled,
    ::testing::Values(Cancel{"atSaveFolder", 1, std::nullopt, {AskSave, "message: " + NoSaveFolder}},
                      Cancel{"atExe", 2, std::nullopt, {AskSave, AskExe, "message: " + NoExeFile}},
                      Cancel{"lineFeedInSaveFile",
                             1,
                             "/saves\nSAVEGAME2=/x/GTASAsf1.b",
                             {AskSave, "message: " + LineBreakInPath}},
                      Cancel{"carriageReturnInExe",
                             2,
                             "/game\r/gta_sa.exe",
                             {AskSave, AskExe, "message: " + LineBreakInPath}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FirstStart, SaveFileAtTheRootGivesADoubledSeparator)
{
    writeScripts();
    answerBoth("/GTASAsf1.b");
    const auto form = program.start();

    EXPECT_EQ(IniFile(program.settingsPath()).readString("ORIGINAL", "SAVEFOLDER", ""), "//");
    EXPECT_EQ(listTexts(*form), std::vector<std::string>{"ORIGINAL"});
}

// What keeps the backup from being whole.
enum class Missing { Scripts, ScriptsAtTheRoot, Picture, Slot };

// A start with two acceptable answers, where one of the files to be copied is missing or cannot be
// read.
struct NotWhole {
    const char* name;
    Missing missing;
    bool earlierBackup; // original/ holds an earlier setup's backup
    friend void PrintTo(const NotWhole& row, std::ostream* os) { *os << row.name; }
};

class FirstStartBackupNotWhole : public FirstStart, public ::testing::WithParamInterface<NotWhole> { };

TEST_P(FirstStartBackupNotWhole, SaysWhatFailedOnceRecordsNothingAndAsksAgainNextStart)
{
    const NotWhole& row = GetParam();
    std::vector<std::string> failed; // each source, then the reason on a line of its own
    std::string exeChosen = exe;
    writeScripts();
    switch (row.missing) {
    case Missing::Scripts:
        QDir(QString::fromStdString(scripts)).removeRecursively();
        failed = {scripts + "main.scm\nNo such file or directory",
                  scripts + "script.img\nNo such file or directory"};
        break;
    case Missing::ScriptsAtTheRoot:
        exeChosen = "/GTA_SA.EXE";
        failed = {"//data/script/main.scm\nNo such file or directory",
                  "//data/script/script.img\nNo such file or directory"};
        break;
    case Missing::Picture:
        QFile::remove(QString::fromStdString(program.dir / "original.bmp"));
        failed = {program.dir / "original.bmp\nNo such file or directory"};
        break;
    case Missing::Slot:
        ASSERT_TRUE(QFile::remove(QString::fromStdString(saves + "/GTASAsf3.b")));
        if (!makeUnreadableFile(saves + "/GTASAsf3.b"))
            GTEST_SKIP() << "needs a file that cannot be read, which this system does not offer";
        failed = {saves + "/GTASAsf3.b\nPermission denied"};
        break;
    }
    if (row.earlierBackup) {
        putSlots(program.dir.makeFolder("original") + "/", {{2, "old 2"}});
        program.dir.write("original/main.scm", "old scm");
    }
    const auto earlier = filesUnder(program.dir.path());
    program.dialogs->answerOpen(saves + "/GTASAsf1.b");
    program.dialogs->answerOpen(exeChosen);
    {
        const auto form = program.start();
        std::string lines;
        for (const std::string& file : failed)
            lines += "Couldn't copy file " + file + "\n";
        EXPECT_EQ(program.dialogs->shown,
                  (std::vector<std::string>{AskSave, AskExe,
                                            "message: The unmodded game could not be backed up into " +
                                                program.dir / "original. Nothing was recorded.\n" + lines +
                                                "Can\xC2\xB4t go further, sorry..."}));
        EXPECT_TRUE(application.terminated());
        EXPECT_EQ(program.settings(), "<missing>");
        EXPECT_EQ(filesUnder(program.dir.path()), earlier) << "the program folder as it was";
        EXPECT_EQ(partsOf(*form).modList->count(), 0);
    }

    writeScripts();
    program.dir.write("original.bmp", picture);
    QFile::remove(QString::fromStdString(saves + "/GTASAsf3.b"));
    program.restart();
    program.dialogs->shown.clear();
    answerBoth(saves + "/GTASAsf1.b");
    const auto form = program.start();
    EXPECT_EQ(program.dialogs->shown.front(), AskSave);
    EXPECT_EQ(program.settings(), freshSettings());
    EXPECT_EQ(program.dir.read("original/main.scm"), "scm");
    EXPECT_EQ(listTexts(*form), std::vector<std::string>{"ORIGINAL"});
}

// The two rows with an earlier backup check that a failed setup leaves it where it was, which rows
// without one cannot tell.
INSTANTIATE_TEST_SUITE_P(, FirstStartBackupNotWhole,
                         ::testing::Values(NotWhole{"noScripts", Missing::Scripts, false},
                                           NotWhole{"noScriptsOverAnEarlierBackup", Missing::Scripts, true},
                                           NotWhole{"gameAtTheRoot", Missing::ScriptsAtTheRoot, false},
                                           NotWhole{"noPicture", Missing::Picture, false},
                                           NotWhole{"unreadableSlot", Missing::Slot, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FirstStart, SaveFolderWithoutSlotsCompletes)
{
    writeScripts();
    saves = game.makeFolder("empty saves");
    answerBoth(game.write("empty saves/readme.txt", "any file there serves"));
    const auto form = program.start();

    EXPECT_EQ(program.dialogs->shown, (std::vector<std::string>{AskSave, AskExe}));
    EXPECT_EQ(program.settings(), freshSettings());
    EXPECT_EQ(fileNames(backup()), (std::vector<std::string>{"main.scm", "original.bmp", "script.img"}));
}

// A setup run again, as the README tells how, by taking out the SAVEFOLDER
// line: the backup folder holds an earlier backup, and another entry is
// recorded. Where `taken`, folders of
// the dated name the earlier backup would get are there already, empty.
class FirstStartAgain : public FirstStart, public ::testing::WithParamInterface<bool> { };

TEST_P(FirstStartAgain, KeepsTheEarlierBackupInADatedFolderBesideAndSaysWhere)
{
    writeScripts();
    const std::string shot = program.dir.write("other.bmp", bitmapBytes(4, 4, Qt::blue));
    const auto other = [&](SettingsText& settings) {
        settings.entry(1, "Other", "d", shot, "/m/1/", "/m/1/");
    };
    const auto configured = [&](const char* lastMod) {
        return SettingsText()
            .key("ORIGINAL", "EXE", exe)
            .key("ORIGINAL", "SCRIPTS", scripts)
            .lastMod(lastMod);
    };
    SettingsText earlier = configured("1");
    other(earlier);
    program.writeSettings(earlier);
    putSlots(program.dir.makeFolder("original") + "/", {{1, "old 1"}, {5, "old 5"}});
    program.dir.write("original/main.scm", "old scm");
    const auto earlierBackup = filesUnder(backup());
    // Every name the next two minutes give: a rename over an empty folder
    // would pass unnoticed.
    QStringList taken;
    if (GetParam())
        for (int s = -1; s < 120; ++s) {
            taken << "original-" + QDateTime::currentDateTime().addSecs(s).toString("yyyy-MM-ddTHH-mm-ss");
            ASSERT_TRUE(QDir(QString::fromStdString(program.dir.path())).mkdir(taken.back()));
        }
    answerBoth(saves + "/GTASAsf1.b");
    const auto form = program.start();

    QStringList kept = QDir(QString::fromStdString(program.dir.path()))
                           .entryList({"original-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : taken)
        kept.removeOne(name);
    ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression(GetParam() ? "^original-\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d-\\d+$"
                                              : "^original-\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d$")
                    .match(kept.front())
                    .hasMatch())
        << kept.front().toStdString();
    const std::string keptFolder = program.dir / kept.front().toStdString();
    std::map<std::string, std::string> moved;
    for (const auto& [file, content] : earlierBackup)
        moved[keptFolder + file.substr(backup().size() - 1)] = content;
    EXPECT_EQ(filesUnder(keptFolder), moved) << "the earlier backup whole";
    for (const QString& name : taken)
        EXPECT_TRUE(QDir(QString::fromStdString(program.dir / name.toStdString())).isEmpty());
    EXPECT_EQ(program.dialogs->shown,
              (std::vector<std::string>{AskSave, AskExe,
                                        "message: The earlier backup of the unmodded game is kept in " +
                                            keptFolder + "."}));
    SettingsText recorded = configured("0");
    other(recorded);
    recorded.entry(0, "ORIGINAL", "Play original GTA San Andreas unmodded game", backup() + "original.bmp",
                   backup(), backup());
    std::string expected = recorded;
    const std::string scriptsLine = "SCRIPTS=" + scripts + "\r\n";
    expected.insert(expected.find(scriptsLine) + scriptsLine.size(), "SAVEFOLDER=" + saves + "/\r\n");
    EXPECT_EQ(program.settings(), expected);
    EXPECT_EQ(fileNames(backup()), (std::vector<std::string>{"GTASAsf1.b", "GTASAsf3.b", "main.scm",
                                                             "original.bmp", "script.img"}));
    EXPECT_EQ(program.dir.read("original/main.scm"), "scm");
    EXPECT_EQ(listTexts(*form), (std::vector<std::string>{"ORIGINAL", "Other"}));
}

INSTANTIATE_TEST_SUITE_P(, FirstStartAgain, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "datedNameTaken" : "datedNameFree"; });

// Nothing can be made in the program folder: a plain file stands in its
// place, which the system refuses for root too.
TEST_F(FirstStart, UnwritableProgramFolderSaysSoBeforeAnyQuestionAndEnds)
{
    writeScripts();
    program.dir.write("plain file", "");
    application.setExeName(program.dir / "plain file/Quorvane");
    const auto form = program.start();

    EXPECT_EQ(program.dialogs->shown,
              std::vector<std::string>{"message: The program's folder " + program.dir / "plain file" +
                                       " cannot be written to. Copy the folder to a place you can write "
                                       "to, or install the package.\n" +
                                       std::strerror(ENOTDIR) + "\nCan\xC2\xB4t go further, sorry..."});
    EXPECT_TRUE(application.terminated());
    EXPECT_EQ(fileNames(program.dir.path()), (std::vector<std::string>{"original.bmp", "plain file"}));
    EXPECT_EQ(partsOf(*form).modList->count(), 0);
}

struct Trigger {
    const char* name;
    // Without a value no file is written at all, which is not the same as an empty file.
    std::optional<std::string> settings;
    bool needed;
    friend void PrintTo(const Trigger& row, std::ostream* os) { *os << row.name; }
};

class SetupTrigger : public ::testing::TestWithParam<Trigger> { };

// An EXE line taken out by hand is no reason to back the game up anew over
// the backup made before.
TEST_P(SetupTrigger, RunsUntilTheSaveFolderIsRecorded)
{
    TempFolder dir;
    const std::string path = dir / "Quorvane.INI";
    if (GetParam().settings)
        dir.write("Quorvane.INI", *GetParam().settings);
    EXPECT_EQ(setupNeeded(readGameFolders(IniFile(path))), GetParam().needed);
}

// SAVEFOLDER alone decides. VAZIO in capitals counts as not recorded, while the same word in lower
// case is taken for a folder's name. A missing or VAZIO executable does not bring the setup back.
INSTANTIATE_TEST_SUITE_P(
    , SetupTrigger,
    ::testing::Values(
        Trigger{"noFile", std::nullopt, true},
        Trigger{"saveFolderOnly", "[ORIGINAL]\r\nSAVEFOLDER=/s/\r\n", false},
        Trigger{"saveFolderVazio", "[ORIGINAL]\r\nSAVEFOLDER=VAZIO\r\nEXE=/g/gta_sa.exe\r\n", true},
        Trigger{"exeVazio", "[ORIGINAL]\r\nSAVEFOLDER=/s/\r\nEXE=VAZIO\r\n", false},
        Trigger{"recorded", "[ORIGINAL]\r\nSAVEFOLDER=/s/\r\nEXE=/g/gta_sa.exe\r\n", false},
        Trigger{"lowerCaseVazioIsAFolder", "[ORIGINAL]\r\nSAVEFOLDER=vazio\r\nEXE=/g/gta_sa.exe\r\n", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FirstStart, QtFileDialogsAskWithTitlesAndPresetsAndAnySaveFileServes)
{
    writeScripts();
    program.dialogs.reset();
    QString first, second;
    ModalDriver driver;
    driver.chooseFile(QString::fromStdString(saves + "/GTASAsf3.b"), &first)
        .chooseFile(QString::fromStdString(exe), &second);
    const auto form = program.start();

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(first.toStdString(), "Where save files are located?? | GTASAsf1.b");
    EXPECT_EQ(second.toStdString(), "Where EXE file is located?? | GTA_SA.EXE");
    EXPECT_EQ(program.settings(), freshSettings());
    EXPECT_EQ(listTexts(*form), std::vector<std::string>{"ORIGINAL"});
}

TEST_F(FirstStart, QtFileDialogCancelledShowsTheMessageBoxAndEnds)
{
    program.dialogs.reset();
    QString message;
    ModalDriver driver;
    driver.cancelDialog().readMessage(&message);
    const auto form = program.start();

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(message.toStdString(), "Quorvane | " + NoSaveFolder);
    EXPECT_TRUE(application.terminated());
    EXPECT_EQ(program.settings(), "<missing>");
}

// The backup would copy slots that the running game may be writing.
TEST_F(FirstStart, UnderARunningGameShowsWhyWritesNothingAndEnds)
{
    exe = game.write("GTA San Andreas/gta_sa.exe", "exe");
    writeScripts();
    answerBoth(saves + "/GTASAsf1.b");
    const RunningProcess playing(exe);

    const auto form = program.start();

    EXPECT_EQ(
        program.dialogs->shown,
        (std::vector<std::string>{AskSave, AskExe,
                                  "message: The game is still running. Close it before its save games are "
                                  "backed up.\nCan\xC2\xB4t go further, sorry..."}));
    EXPECT_TRUE(application.terminated());
    EXPECT_EQ(program.settings(), "<missing>");
    EXPECT_FALSE(program.dir.exists("original"));
    EXPECT_EQ(partsOf(*form).modList->count(), 0);
}

// The game plays a MOD this program folder still holds (a catalogue whose
// settings file was deleted): the setup says so before it files anything as
// ORIGINAL, and a No records nothing.
class FirstStartOverAMod : public FirstStart, public ::testing::WithParamInterface<bool> { };

TEST_P(FirstStartOverAMod, AsksBeforeBackingItUpAsTheOriginal)
{
    const bool yes = GetParam();
    writeScripts();
    program.dir.write("mod1/main.scm", "scm");
    program.dir.write("mod1/script.img", "img");
    answerBoth(saves + "/GTASAsf1.b");
    program.dialogs->answerConfirm(yes);
    const auto form = program.start();

    EXPECT_EQ(program.dialogs->shown,
              (std::vector<std::string>{AskSave, AskExe,
                                        "confirm: The game's script files in " + scripts +
                                            " are those of the MOD kept in " + program.dir / "mod1/" +
                                            ": the game may not be unmodded now. Back them up as ORIGINAL "
                                            "all the same?"}));
    EXPECT_EQ(program.dir.exists("Quorvane.INI"), yes);
    EXPECT_EQ(program.dir.exists("original/main.scm"), yes);
    EXPECT_EQ(application.terminated(), !yes);
}

INSTANTIATE_TEST_SUITE_P(, FirstStartOverAMod, ::testing::Values(true, false),
                         [](const auto& row) { return row.param ? "Yes" : "No"; });

} // namespace
