#include "Application.h"
#include "FirstRunSetup.h"
#include "IniFile.h"
#include "ListBox.h"
#include "ModalDriver.h"
#include "Paths.h"
#include "RunningProcess.h"
#include "SettingsText.h"
#include "TestProgram.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using ::testing::Contains;

const std::string AskSave = "open: Where save files are located?? |  | GTASAsf1.b";
const std::string AskExe = "open: Where EXE file is located?? |  | GTA_SA.EXE";
const std::string NoSaveFolder =
    "You need to point out where savegame files are.\nCan\xC2\xB4t go further, sorry...";
const std::string NoExeFile = "You need to point out where EXE file is.\nCan\xC2\xB4t go further, sorry...";
const std::string LineBreakInPath =
    "The chosen file's path holds a line break, which the settings file cannot "
    "keep.\nCan\xC2\xB4t go further, sorry...";

std::string ShippedPicture()
{
    const char* folder = std::getenv("QUORVANE_PROGRAM_DIR");
    QFile file(QString(folder == nullptr ? "" : folder) + "/original.bmp");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the build ships original.bmp beside the executable";
    return file.readAll().toStdString();
}

std::vector<std::string> FileNames(const std::string& folder)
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
        picture = ShippedPicture();
        program.Dir.Write("original.bmp", picture);
        saves = game.MakeFolder("saves");
        PutSlots(saves + "/", {{1, "slot 1"}, {3, "slot 3"}});
        exe = game.Write("GTA San Andreas/gta_sa.exe", "exe");
        scripts = game / "GTA San Andreas/data/script/";
    }

    void WriteScripts() const
    {
        game.Write("GTA San Andreas/data/script/main.scm", "scm");
        game.Write("GTA San Andreas/data/script/script.img", "img");
    }

    void AnswerBoth(const std::string& saveFile) const
    {
        program.Dialogs->AnswerOpen(saveFile);
        program.Dialogs->AnswerOpen(exe);
    }

    std::string Backup() const { return program.Dir / "original/"; }

    // The settings as a setup leaves them: the game's folders, LASTMOD 0 and,
    // after the entries in `before`, ORIGINAL with the backup.
    std::string Recorded(const std::function<void(SettingsText&)>& before = {}) const
    {
        SettingsText settings;
        settings.Game(saves + "/", exe, scripts).LastMod("0").Section("MODS");
        if (before)
            before(settings);
        return settings.Entry(0, "ORIGINAL", "Play original GTA San Andreas unmodded game",
                              Backup() + "original.bmp", Backup(), Backup());
    }

    std::string FreshSettings() const { return Recorded(); }

    TestProgram program;
    TempFolder game;
    std::string picture, saves, exe, scripts;
};

TEST_F(FirstStart, RecordsTheGameBacksItUpAndListsTheOriginal)
{
    WriteScripts();
    AnswerBoth(saves + "/GTASAsf1.b");
    const auto form = program.Start();

    EXPECT_EQ(program.Dialogs->Shown, (std::vector<std::string>{AskSave, AskExe}));
    EXPECT_TRUE(program.Dialogs->AllAnswersUsed());
    EXPECT_EQ(program.Settings(), FreshSettings());
    EXPECT_EQ(FileNames(Backup()), (std::vector<std::string>{"GTASAsf1.b", "GTASAsf3.b", "main.scm",
                                                             "original.bmp", "script.img"}));
    EXPECT_EQ(program.Dir.Read("original/original.bmp"), picture);
    EXPECT_EQ(program.Dir.Read("original/main.scm"), "scm");
    EXPECT_EQ(program.Dir.Read("original/script.img"), "img");
    EXPECT_EQ(program.Dir.Read("original/GTASAsf3.b"), "slot 3");
    EXPECT_EQ(ListTexts(*form), std::vector<std::string>{"ORIGINAL"});
    EXPECT_EQ(form->Game.SaveFolder, saves + "/");
    EXPECT_EQ(form->Game.ExeFile, exe);
    EXPECT_EQ(form->Game.ScriptsFolder, scripts);
    EXPECT_EQ(TIniFile(program.SettingsPath()).ReadString("DESCRIPTION", "LASTMOD", ""), "0");
    EXPECT_FALSE(Application.Terminated());
}

// The answer at dialog `atDialog` is refused: a cancel, or a path that the
// settings file cannot keep on one line.
struct Cancel {
    const char* name;
    int atDialog;
    std::optional<std::string> answer;
    std::vector<std::string> shown;
    friend void PrintTo(const Cancel& row, std::ostream* os) { *os << row.name; }
};

class FirstStartCancelled : public FirstStart, public ::testing::WithParamInterface<Cancel> { };

TEST_P(FirstStartCancelled, ShowsWhyWritesNothingEndsAndAsksAgainNextStart)
{
    WriteScripts();
    if (GetParam().atDialog == 2)
        program.Dialogs->AnswerOpen(saves + "/GTASAsf1.b");
    program.Dialogs->AnswerOpen(GetParam().answer);
    {
        const auto form = program.Start();
        EXPECT_EQ(program.Dialogs->Shown, GetParam().shown);
        EXPECT_TRUE(Application.Terminated());
        EXPECT_EQ(program.Settings(), "<missing>");
        EXPECT_FALSE(program.Dir.Exists("original"));
        EXPECT_EQ(form->ModList->Count(), 0);
    }

    program.Restart();
    program.Dialogs->Shown.clear();
    AnswerBoth(saves + "/GTASAsf1.b");
    const auto form = program.Start();
    EXPECT_EQ(program.Dialogs->Shown, (std::vector<std::string>{AskSave, AskExe}));
    EXPECT_EQ(program.Settings(), FreshSettings());
    EXPECT_EQ(ListTexts(*form), std::vector<std::string>{"ORIGINAL"});
}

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

TEST_F(FirstStart, FilesAtTheRootGiveDoubledSeparators)
{
    program.Dialogs->AnswerOpen("/GTASAsf1.b");
    program.Dialogs->AnswerOpen("/GTA_SA.EXE");
    const auto form = program.Start();

    const TIniFile settings(program.SettingsPath());
    EXPECT_EQ(settings.ReadString("ORIGINAL", "SAVEFOLDER", ""), "//");
    EXPECT_EQ(settings.ReadString("ORIGINAL", "EXE", ""), "/GTA_SA.EXE");
    EXPECT_EQ(settings.ReadString("ORIGINAL", "SCRIPTS", ""), "//data/script/");
    EXPECT_THAT(program.Dialogs->Shown, Contains("message: Couldn't copy file //data/script/main.scm"));
    EXPECT_EQ(ListTexts(*form), std::vector<std::string>{"ORIGINAL"});
}

TEST_F(FirstStart, GameWithoutScriptsOrSlotsStillCompletes)
{
    saves = game.MakeFolder("empty saves");
    const std::string readme = game.Write("empty saves/readme.txt", "any file there serves");
    AnswerBoth(readme);
    const auto form = program.Start();

    EXPECT_EQ(
        program.Dialogs->Shown,
        (std::vector<std::string>{AskSave, AskExe, "message: Couldn't copy file " + scripts + "main.scm",
                                  "message: Couldn't copy file " + scripts + "script.img"}));
    EXPECT_EQ(program.Settings(), FreshSettings());
    EXPECT_EQ(FileNames(Backup()), std::vector<std::string>{"original.bmp"});
    EXPECT_EQ(ListTexts(*form), std::vector<std::string>{"ORIGINAL"});
}

// An earlier setup stopped after recording the save folder; the backup
// folder and another entry are already there.
TEST_F(FirstStart, HalfFinishedSetupRunsAgainOverTheExistingBackup)
{
    WriteScripts();
    const std::string shot = program.Dir.Write("other.bmp", BitmapBytes(4, 4, Qt::blue));
    const auto other = [&](SettingsText& settings) {
        settings.Entry(1, "Other", "d", shot, "/m/1/", "/m/1/");
    };
    SettingsText earlier;
    other(earlier.Key("ORIGINAL", "SAVEFOLDER", "/old saves/").LastMod("1"));
    program.WriteSettings(earlier);
    PutSlots(program.Dir.MakeFolder("original") + "/", {{1, "old 1"}, {5, "old 5"}});
    program.Dir.Write("original/main.scm", "old scm");
    AnswerBoth(saves + "/GTASAsf1.b");
    const auto form = program.Start();

    EXPECT_EQ(program.Dialogs->Shown, (std::vector<std::string>{AskSave, AskExe}));
    EXPECT_EQ(program.Settings(), Recorded(other));
    EXPECT_EQ(program.Dir.Read("original/GTASAsf1.b"), "slot 1");
    EXPECT_EQ(program.Dir.Read("original/GTASAsf3.b"), "slot 3");
    EXPECT_EQ(program.Dir.Read("original/GTASAsf5.b"), "old 5") << "a slot the save folder lacks remains";
    EXPECT_EQ(program.Dir.Read("original/main.scm"), "scm");
    EXPECT_EQ(ListTexts(*form), (std::vector<std::string>{"ORIGINAL", "Other"}));
}

TEST_F(FirstStart, UnwritableProgramFolderShowsTheWriteErrorAfterBothQuestionsAndTheBackup)
{
    WriteScripts();
    program.Dir.Write("plain file", "");
    Application.SetExeName(program.Dir / "plain file/Quorvane");
    AnswerBoth(saves + "/GTASAsf1.b");
    const auto form = program.Start();

    const std::string copy = "message: Couldn't copy file ";
    EXPECT_EQ(
        program.Dialogs->Shown,
        (std::vector<std::string>{
            AskSave, AskExe, copy + program.Dir / "plain file/original.bmp", copy + scripts + "main.scm",
            copy + scripts + "script.img", copy + saves + "/GTASAsf1.b", copy + saves + "/GTASAsf3.b",
            "error: Unable to write to " + program.Dir / "plain file/Quorvane.INI" + "."}));
    EXPECT_FALSE(Application.Terminated());
    EXPECT_EQ(form->ModList->Count(), 0);
}

struct Trigger {
    const char* name;
    std::optional<std::string> settings;
    bool needed;
    friend void PrintTo(const Trigger& row, std::ostream* os) { *os << row.name; }
};

class SetupTrigger : public ::testing::TestWithParam<Trigger> { };

TEST_P(SetupTrigger, RunsUntilBothSaveFolderAndExeAreRecorded)
{
    TempFolder dir;
    const std::string path = dir / "Quorvane.INI";
    if (GetParam().settings)
        dir.Write("Quorvane.INI", *GetParam().settings);
    EXPECT_EQ(SetupNeeded(ReadGameFolders(TIniFile(path))), GetParam().needed);
}

INSTANTIATE_TEST_SUITE_P(
    , SetupTrigger,
    ::testing::Values(
        Trigger{"noFile", std::nullopt, true},
        Trigger{"saveFolderOnly", "[ORIGINAL]\r\nSAVEFOLDER=/s/\r\n", true},
        Trigger{"saveFolderVazio", "[ORIGINAL]\r\nSAVEFOLDER=VAZIO\r\nEXE=/g/gta_sa.exe\r\n", true},
        Trigger{"exeVazio", "[ORIGINAL]\r\nSAVEFOLDER=/s/\r\nEXE=VAZIO\r\n", true},
        Trigger{"recorded", "[ORIGINAL]\r\nSAVEFOLDER=/s/\r\nEXE=/g/gta_sa.exe\r\n", false},
        Trigger{"lowerCaseVazioIsAFolder", "[ORIGINAL]\r\nSAVEFOLDER=vazio\r\nEXE=/g/gta_sa.exe\r\n", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FirstStart, QtFileDialogsAskWithTitlesAndPresetsAndAnySaveFileServes)
{
    WriteScripts();
    program.Dialogs.reset();
    QString first, second;
    ModalDriver driver;
    driver.ChooseFile(QString::fromStdString(saves + "/GTASAsf3.b"), &first)
        .ChooseFile(QString::fromStdString(exe), &second);
    const auto form = program.Start();

    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(first.toStdString(), "Where save files are located?? | GTASAsf1.b");
    EXPECT_EQ(second.toStdString(), "Where EXE file is located?? | GTA_SA.EXE");
    EXPECT_EQ(program.Settings(), FreshSettings());
    EXPECT_EQ(ListTexts(*form), std::vector<std::string>{"ORIGINAL"});
}

TEST_F(FirstStart, QtFileDialogCancelledShowsTheMessageBoxAndEnds)
{
    program.Dialogs.reset();
    QString message;
    ModalDriver driver;
    driver.CancelDialog().ReadMessage(&message);
    const auto form = program.Start();

    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(message.toStdString(), "Quorvane | " + NoSaveFolder);
    EXPECT_TRUE(Application.Terminated());
    EXPECT_EQ(program.Settings(), "<missing>");
}

// The backup would copy slots that the running game may be writing.
TEST_F(FirstStart, UnderARunningGameShowsWhyWritesNothingAndEnds)
{
    exe = game.Write("GTA San Andreas/gta_sa.exe", "exe");
    WriteScripts();
    AnswerBoth(saves + "/GTASAsf1.b");
    const RunningProcess playing(exe);

    const auto form = program.Start();

    EXPECT_EQ(
        program.Dialogs->Shown,
        (std::vector<std::string>{AskSave, AskExe,
                                  "message: The game is still running. Close it before its save games are "
                                  "backed up.\nCan\xC2\xB4t go further, sorry..."}));
    EXPECT_TRUE(Application.Terminated());
    EXPECT_EQ(program.Settings(), "<missing>");
    EXPECT_FALSE(program.Dir.Exists("original"));
    EXPECT_EQ(form->ModList->Count(), 0);
}

} // namespace
