#include "IniFile.h"
#include "ListBox.h"
#include "Memo.h"
#include "ModalDriver.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "SettingsText.h"
#include "StartMod.h"
#include "TGTAMod.h"
#include "TestProgram.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

const std::string NoFreeEntry = "message: The catalogue is full or holds mods that are not listed. To make "
                                "room, remove a MOD (Mods, Remove "
                                "a MOD).\nCan\u00B4t add a mod...";
const std::string NoOriginalEntry = "message: The unmodded game is not listed.\nCan\u00B4t add a mod...";
const std::string NamePrompt = "input: Add a new MOD | MOD name | undefined";
const std::string ScreenshotTitle = "Where is screenshot file (only BMP)?";
const std::string DescriptionTitle = "Where is description file? (TXT)";
const std::string ModdedTitle = "Where are modded files? (main.scm and script.img)";

// A configured program whose catalogue holds entry 0, so an import takes index 1,
// and a mod on disk: a screenshot, a description and a folder with the two
// script files and one more file.
class AddMod : public ::testing::Test {
protected:
    void SetUp() override
    {
        shot = program.Dir.Write("from/shot.bmp", BitmapBytes(8, 6, Qt::blue));
        readme = program.Dir.Write("from/readme.txt", "First line\nSecond line\nThird line\n");
        mainScm = program.Dir.Write("from/modded/main.scm", "new main");
        scriptImg = program.Dir.Write("from/modded/script.img", "new script");
        notes = program.Dir.Write("from/modded/notes.txt", "notes");
        program.Dir.Write("original/sshot.bmp", BitmapBytes(4, 4, Qt::red));
        configured = Header().Entry(0, "ORIGINAL", "Play original", program.Dir / "original/sshot.bmp",
                                    program.Dir / "original/", program.Dir / "original/");
        base = configured;
    }

    // The settings up to the first entry.
    static SettingsText Header()
    {
        return SettingsText()
            .Game("/saves/", "/game/gta_sa.exe", "/game/data/script/")
            .LastMod("0")
            .Section("MODS");
    }

    // The configured settings with the five keys an import at index n writes.
    std::string WithImport(int n, const std::string& name, const std::string& description) const
    {
        const std::string folder = program.Dir / ("mod" + std::to_string(n)) + "/";
        return SettingsText(configured).Entry(n, name, description, folder + "sshot.bmp", folder, folder);
    }

    void Start(const std::string& settings)
    {
        program.WriteSettings(settings);
        form = program.Start();
    }

    void Restart()
    {
        form.reset();
        form = program.Start();
    }

    void Import(std::optional<std::string> name, std::vector<std::optional<std::string>> files)
    {
        program.Dialogs->AnswerInput(std::move(name));
        for (auto& file : files)
            program.Dialogs->AnswerOpen(std::move(file));
        form->AddaMOD1->trigger();
        EXPECT_TRUE(program.Dialogs->AllAnswersUsed());
    }

    std::string from() const { return program.Dir / "from"; }

    TestProgram program;
    std::unique_ptr<TForm1> form;
    SettingsText configured;
    std::string shot, readme, mainScm, scriptImg, notes, base;
};

TEST_F(AddMod, ImportCopiesRecordsAndListsTheModLast)
{
    Start(base);
    form->ModList->SetItemIndex(0);
    const std::string shownBefore = form->Description->Text();

    Import("Big mod", {shot, readme, scriptImg});

    // Each file question opens where the last one ended, with no file of
    // another question preselected.
    EXPECT_EQ(program.Dialogs->Shown, (Lines{NamePrompt, "open: " + ScreenshotTitle + " | bmp | ",
                                             "open: " + DescriptionTitle + " | txt |  | in " + from(),
                                             "open: " + ModdedTitle + " | scm |  | in " + from()}));
    EXPECT_EQ(program.Dir.Read("mod1/sshot.bmp"), program.Dir.Read("from/shot.bmp"));
    EXPECT_EQ(program.Dir.Read("mod1/main.scm"), "new main");
    EXPECT_EQ(program.Dir.Read("mod1/script.img"), "new script");
    EXPECT_FALSE(program.Dir.Exists("mod1/notes.txt"));
    EXPECT_EQ(program.Settings(), WithImport(1, "Big mod", "First line"));

    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "Big mod"}));
    const TGTAMod& mod = ListedMod(*form->ModList, 1);
    EXPECT_EQ(mod.DescriptionText, "First line\r\nSecond line\r\nThird line\r\n");
    EXPECT_EQ(mod.ModFolder, program.Dir / "mod1/");
    EXPECT_EQ(mod.SaveGameFolder, program.Dir / "mod1/");
    EXPECT_EQ(mod.Picture.Bitmap().size(), QSize(8, 6));
    EXPECT_EQ(form->ModList->ItemIndex(), 0) << "the selection stays";
    EXPECT_EQ(form->Description->Text(), shownBefore);
    EXPECT_EQ(form->OpenDialog->Title, ModdedTitle);
    EXPECT_EQ(form->OpenDialog->FileName, scriptImg);
    EXPECT_EQ(TIniFile(program.SettingsPath()).ReadString("DESCRIPTION", "LASTMOD", ""), "0");

    Restart();
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "Big mod"}));
    EXPECT_EQ(ListedMod(*form->ModList, 1).DescriptionText, "First line\r\nSecond line\r\nThird line\r\n");
    EXPECT_EQ(program.Dir.Read("mod1/description.txt"), program.Dir.Read("from/readme.txt"));
}

struct Cancel {
    const char* name;
    std::size_t answered; // prompts answered before the cancelled one
    std::string message;  // "" for none
};

class AddModCancel : public AddMod, public ::testing::WithParamInterface<Cancel> { };

TEST_P(AddModCancel, EndsWithItsMessageHavingMadeNothing)
{
    Start(base);
    const std::vector<std::optional<std::string>> files{shot, readme, scriptImg};
    std::vector<std::optional<std::string>> answers;
    for (std::size_t i = 1; i < GetParam().answered; ++i)
        answers.push_back(files[i - 1]);
    if (GetParam().answered > 0)
        answers.push_back(std::nullopt);
    Import(GetParam().answered > 0 ? std::optional<std::string>("M") : std::nullopt, answers);

    const Lines prompts{NamePrompt, "open: " + ScreenshotTitle + " | bmp | ",
                        "open: " + DescriptionTitle + " | txt |  | in " + from(),
                        "open: " + ModdedTitle + " | scm |  | in " + from()};
    Lines expected(prompts.begin(), prompts.begin() + static_cast<long>(GetParam().answered) + 1);
    if (!GetParam().message.empty())
        expected.push_back("message: " + GetParam().message);
    EXPECT_EQ(program.Dialogs->Shown, expected);
    EXPECT_EQ(program.Settings(), base);
    EXPECT_FALSE(program.Dir.Exists("mod1"));
    EXPECT_EQ(form->ModList->Count(), 1);
    if (GetParam().answered == 0) {
        EXPECT_EQ(form->OpenDialog->Title, ScreenshotTitle) << "set before the name prompt";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AddModCancel,
    ::testing::Values(
        Cancel{"namePrompt", 0, ""},
        Cancel{"screenshot", 1, "You need to point out where screenshot is.\nCan\u00B4t add a mod..."},
        Cancel{"description", 2, "You need to point out where description file is.\nCan\u00B4t add a mod..."},
        Cancel{"moddedFiles", 3, "You need to point out where modded files are.\nCan\u00B4t add a mod..."}),
    [](const auto& row) { return std::string(row.param.name); });

struct Name {
    const char* name;
    std::string entered;
    std::string refusal; // the message before the prompt comes back; "" for none
    bool askedAgain;     // the name reads back empty or is refused, so the prompt comes back
};

const std::string NameVazio =
    "message: The name VAZIO marks the end of the list in the settings file. Choose another name.";
const std::string NamedOriginal = "message: Another entry of the list is already named ORIGINAL (letter case "
                                  "aside). Choose another name.";

class AddModName : public AddMod, public ::testing::WithParamInterface<Name> { };

TEST_P(AddModName, AnyNameThatReadsBackAndNamesNoOtherEntryIsAcceptedAsEnteredAndOtherwiseAskedAgain)
{
    Start(base);
    const std::string name = GetParam().askedAgain ? "Named at last" : GetParam().entered;
    if (GetParam().askedAgain)
        program.Dialogs->AnswerInput(GetParam().entered);
    Import(name, {shot, readme, mainScm});

    Lines prompts{NamePrompt};
    if (!GetParam().refusal.empty())
        prompts.push_back(GetParam().refusal);
    if (GetParam().askedAgain)
        prompts.push_back("input: Add a new MOD | MOD name | " + GetParam().entered);
    EXPECT_EQ(Lines(program.Dialogs->Shown.begin(), program.Dialogs->Shown.end() - 3), prompts);
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", name}));
    EXPECT_EQ(program.Settings(), WithImport(1, name, "First line"));
    Restart();
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", name}));
}

INSTANTIATE_TEST_SUITE_P(
    , AddModName,
    ::testing::Values(Name{"preset", "undefined", "", false}, Name{"empty", "", "", true},
                      Name{"blanks", "   ", "", true}, Name{"quotesAroundNothing", "\"\"", "", true},
                      // It would end the list at the next start.
                      Name{"vazio", "VAZIO", NameVazio, true}, Name{"vazioInOtherCase", "Vazio", "", false},
                      Name{"anotherEntrys", "ORIGINAL", NamedOriginal, true},
                      Name{"anotherEntrysInOtherCase", "original", NamedOriginal, true},
                      Name{"anotherEntrysWithBlanks", "  Original ", NamedOriginal, true},
                      Name{"anotherEntrysAndMore", "ORIGINAL 2", "", false}),
    [](const auto& row) { return std::string(row.param.name); });

class AddModScriptChoice : public AddMod, public ::testing::WithParamInterface<const char*> { };

TEST_P(AddModScriptChoice, AnyFileOfTheFolderImportsBothScripts)
{
    Start(base);
    Import("M", {shot, readme, program.Dir / "from/modded/" + GetParam()});

    EXPECT_EQ(program.Dialogs->Shown.size(), 4u) << ::testing::PrintToString(program.Dialogs->Shown);
    EXPECT_EQ(program.Dir.Read("mod1/main.scm"), "new main");
    EXPECT_EQ(program.Dir.Read("mod1/script.img"), "new script");
    EXPECT_EQ(form->ModList->Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(, AddModScriptChoice, ::testing::Values("script.img", "main.scm", "notes.txt"),
                         [](const auto& row) {
                             std::string name = row.param;
                             return name.substr(0, name.find('.'));
                         });

struct RefusedAnswer {
    const char* name;
    std::size_t question;    // 0 the screenshot, 1 the description, 2 the script files
    std::string answer;      // relative to the program folder
    const char* imageFormat; // written in this format; nullptr: the answer is left as it is
    std::string refusal;     // "%p" stands for the program folder
};

void PrintTo(const RefusedAnswer& r, std::ostream* os)
{
    *os << r.name;
}

class AddModRefusedAnswer : public AddMod, public ::testing::WithParamInterface<RefusedAnswer> { };

// Each answer is checked when it is given: a wrong one is refused with the
// reason, the question comes back, and the import goes on from there.
TEST_P(AddModRefusedAnswer, AsksThatQuestionAgainWithTheReason)
{
    const RefusedAnswer& row = GetParam();
    program.Dir.Write("half/main.scm", "half main");
    program.Dir.Write("half/readme.txt", "x");
    program.Dir.Write("other/script.img", "other script");
    const std::string wrong = program.Dir / row.answer;
    if (row.imageFormat != nullptr) {
        ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(QString::fromStdString(wrong), row.imageFormat));
    }
    Start(base);
    std::vector<std::optional<std::string>> answers{shot, readme, scriptImg};
    answers.insert(answers.begin() + static_cast<long>(row.question), wrong);
    Import("M", answers);

    std::string refusal = row.refusal;
    if (const auto at = refusal.find("%p"); at != std::string::npos)
        refusal.replace(at, 2, program.Dir.Path());
    const std::string titles[] = {ScreenshotTitle + " | bmp", DescriptionTitle + " | txt",
                                  ModdedTitle + " | scm"};
    Lines expected{NamePrompt};
    for (std::size_t q = 0; q < 3; ++q) {
        const auto opened = [&](const std::string& folder) {
            expected.push_back("open: " + titles[q] + " | " + (folder.empty() ? "" : " | in " + folder));
        };
        opened(q == 0 ? "" : from());
        if (q == row.question) {
            expected.push_back(refusal);
            opened(ExtractFileDir(wrong));
        }
    }
    EXPECT_EQ(program.Dialogs->Shown, expected);
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "M"}));
    EXPECT_EQ(program.Settings(), WithImport(1, "M", "First line"));
    EXPECT_EQ(program.Dir.Read("mod1/main.scm"), "new main");
    EXPECT_EQ(program.Dir.Read("mod1/script.img"), "new script");
}

INSTANTIATE_TEST_SUITE_P(
    , AddModRefusedAnswer,
    ::testing::Values(
        RefusedAnswer{"missingScreenshot", 0, "from/none.bmp", nullptr,
                      "error: Cannot open file %p/from/none.bmp."},
        RefusedAnswer{"jpegScreenshot", 0, "from/shot.jpg", "JPG", "error: Bitmap image is not valid."},
        RefusedAnswer{"pngScreenshot", 0, "from/shot.png", "PNG", "error: Bitmap image is not valid."},
        RefusedAnswer{"missingDescription", 1, "from/none.txt", nullptr,
                      "error: Cannot open file %p/from/none.txt."},
        RefusedAnswer{"descriptionIsAFolder", 1, "from/modded", nullptr,
                      "error: Cannot open file %p/from/modded."},
        RefusedAnswer{"scriptsWithoutMainScm", 2, "other/script.img", nullptr,
                      "message: The folder %p/other has no main.scm. A MOD's script files, main.scm and "
                      "script.img, come together from one folder: choose a folder that holds both."},
        RefusedAnswer{"scriptsWithoutScriptImg", 2, "half/readme.txt", nullptr,
                      "message: The folder %p/half has no script.img. A MOD's script files, main.scm and "
                      "script.img, come together from one folder: choose a folder that holds both."}),
    [](const auto& row) { return std::string(row.param.name); });

struct Description {
    const char* name;
    std::string bytes;
    std::string text;      // the record's description
    std::string firstLine; // the value written
};

class AddModDescription : public AddMod, public ::testing::WithParamInterface<Description> { };

TEST_P(AddModDescription, RecordHoldsTheWholeTextAndTheSettingsOnlyTheFirstLine)
{
    const std::string file = program.Dir.Write("from/description.txt", GetParam().bytes);
    Start(base);
    Import("M", {shot, file, scriptImg});

    EXPECT_EQ(ListedMod(*form->ModList, 1).DescriptionText, GetParam().text);
    EXPECT_EQ(program.Settings(), WithImport(1, "M", GetParam().firstLine));

    Restart();
    EXPECT_EQ(program.Dialogs->Shown.size(), 4u) << ::testing::PrintToString(program.Dialogs->Shown);
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "M"}));
    EXPECT_EQ(ListedMod(*form->ModList, 1).DescriptionText, GetParam().text) << "kept whole beside the mod";
    EXPECT_EQ(ListedMod(*form->ModList, 0).ModFolder, program.Dir / "original/");
    EXPECT_EQ(form->Game.SaveFolder, "/saves/");
}

INSTANTIATE_TEST_SUITE_P(
    , AddModDescription,
    ::testing::Values(Description{"threeLfLines", "one\ntwo\nthree\n", "one\r\ntwo\r\nthree\r\n", "one"},
                      Description{"noFinalBreak", "one\r\ntwo", "one\r\ntwo\r\n", "one"},
                      Description{"empty", "", "", ""},
                      Description{"nulByte", "before\0after\nmore"s, "before\r\n", "before"},
                      Description{"keyLikeLines", "Harmless\nFOLDER0=/elsewhere/\nNAME2=Ghost\n",
                                  "Harmless\r\nFOLDER0=/elsewhere/\r\nNAME2=Ghost\r\n", "Harmless"},
                      Description{"sectionHeaderLine", "Intro\r\n[ORIGINAL]\r\nSAVEFOLDER=/elsewhere/\r\n",
                                  "Intro\r\n[ORIGINAL]\r\nSAVEFOLDER=/elsewhere/\r\n", "Intro"}),
    [](const auto& row) { return std::string(row.param.name); });

// A folder of that name left by hand: the import goes to the next free
// name, and a failed one takes back all it made there.
TEST_F(AddMod, AnImportLeavesAFolderOfItsNameAlone)
{
    program.Dir.Write("mod1/notes.txt", "the user's");
    program.Dir.Write("mod1/main.scm", "earlier main");
    const auto before = FilesUnder(program.Dir / "mod1");
    const std::string png = program.Dir / "from/shot.png";
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(QString::fromStdString(png), "PNG"));
    Start(base);
    Import("M", {png, std::nullopt});

    EXPECT_EQ(program.Dialogs->Shown.back(),
              "message: You need to point out where screenshot is.\nCan\u00B4t add a mod...");
    EXPECT_EQ(FilesUnder(program.Dir / "mod1"), before);
    EXPECT_FALSE(program.Dir.Exists("mod2"));
    EXPECT_EQ(program.Settings(), base);

    Import("M", {shot, readme, scriptImg});
    EXPECT_EQ(ListedMod(*form->ModList, 1).ModFolder, program.Dir / "mod2/");
    EXPECT_EQ(FilesUnder(program.Dir / "mod1"), before);
}

// LASTMOD names entry 1, whose keys were taken out by hand; its saves may
// still be in the save folder.
class AddModAtTheLastModsIndex : public AddMod, public ::testing::WithParamInterface<bool> { };

TEST_P(AddModAtTheLastModsIndex, RefusedWhileTheSaveFolderHoldsThatEntrysSaves)
{
    const std::string saves = program.Dir.MakeFolder("saves") + "/";
    if (GetParam())
        PutSlots(saves, {{2, "entry 1's save"}});
    const std::string settings =
        SettingsText()
            .Game(saves, "/game/gta_sa.exe", "/game/data/script/")
            .LastMod("1")
            .Entry(0, "ORIGINAL", "Play original", program.Dir / "original/sshot.bmp",
                   program.Dir / "original/", program.Dir / "original/");
    Start(settings);
    program.Dialogs->AnswerInput("M");
    for (const std::string& file : {shot, readme, scriptImg})
        program.Dialogs->AnswerOpen(file);
    form->AddaMOD1->trigger();

    if (GetParam()) {
        EXPECT_EQ(program.Dialogs->Shown,
                  Lines{"message: The save games in the save folder belong to a MOD that is not "
                        "listed.\nCan\u00B4t add a mod..."});
        EXPECT_EQ(program.Settings(), settings);
        EXPECT_FALSE(program.Dir.Exists("mod1"));
        EXPECT_EQ(SlotsIn(saves), (Slots{{2, "entry 1's save"}}));
    } else {
        EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "M"}));
    }
}

INSTANTIATE_TEST_SUITE_P(, AddModAtTheLastModsIndex, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "savesThere" : "noSaves"; });

struct Refusal {
    const char* name;
    int entries;       // entries in the settings file, 0 to entries - 1
    int badScreenshot; // -1 for none
    int namedVazio;    // -1 for none
    int listed;
    bool modFolder;    // the folder of entry `listed` is there, with a mod's files and saves
    std::string shown; // "%f" stands for that folder
};

void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

// Every file in `folder`, by name, with its bytes.
std::map<std::string, std::string> FilesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    const QDir dir(QString::fromStdString(folder));
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        files[name.toStdString()] =
            file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
    }
    return files;
}

class AddModRefusal : public AddMod, public ::testing::WithParamInterface<Refusal> { };

TEST_P(AddModRefusal, RefusedBeforeAskingWhenTheNewIndexIsTakenOrUnread)
{
    program.Dir.Write("bad.bmp", "this is no bitmap at all");
    SettingsText entries = Header();
    for (int n = 0; n < GetParam().entries; ++n) {
        const std::string folder = program.Dir / ("mod" + std::to_string(n)) + "/";
        const std::string picture = n == GetParam().badScreenshot ? program.Dir / "bad.bmp" : shot;
        const std::string name = n == GetParam().namedVazio ? "VAZIO" : "M" + std::to_string(n);
        entries.Entry(n, name, "d", picture, folder, folder);
    }
    const std::string settings = entries;
    const std::string modFolder = "mod" + std::to_string(GetParam().listed);
    if (GetParam().modFolder) {
        program.Dir.Write(modFolder + "/sshot.bmp", BitmapBytes(4, 4, Qt::green));
        program.Dir.Write(modFolder + "/main.scm", "earlier main");
        program.Dir.Write(modFolder + "/script.img", "earlier script");
        PutSlots(program.Dir / modFolder + "/", {{1, "earlier save 1"}, {8, "earlier save 8"}});
    }
    const auto filesBefore = FilesIn(program.Dir / modFolder);
    Start(settings);
    ASSERT_EQ(form->ModList->Count(), GetParam().listed);
    program.Dialogs->Shown.clear();

    // Answers for an import that goes on, left unused when it is refused.
    program.Dialogs->AnswerInput("M");
    for (const std::string& file : {shot, readme, scriptImg})
        program.Dialogs->AnswerOpen(file);

    form->AddaMOD1->trigger();

    std::string shown = GetParam().shown;
    if (const auto at = shown.find("%f"); at != std::string::npos)
        shown.replace(at, 2, program.Dir / modFolder);
    EXPECT_EQ(program.Dialogs->Shown, Lines{shown});
    EXPECT_EQ(program.Settings(), settings);
    EXPECT_EQ(program.Dir.Exists(modFolder), GetParam().modFolder);
    EXPECT_EQ(FilesIn(program.Dir / modFolder), filesBefore);
    EXPECT_EQ(form->ModList->Count(), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    , AddModRefusal,
    ::testing::Values(Refusal{"loadingEndedAtEntry3Of6", 6, 3, -1, 3, false, NoFreeEntry},
                      Refusal{"loadingEndedAtEntry3WithItsFolder", 6, 3, -1, 3, true, NoFreeEntry},
                      Refusal{"entryNamedVazio", 6, -1, 3, 3, false, NoFreeEntry},
                      Refusal{"fiftyListed", 50, -1, -1, 50, false, NoFreeEntry},
                      // A first start cut short before it recorded entry 0.
                      Refusal{"noEntry0", 0, -1, -1, 0, false, NoOriginalEntry},
                      Refusal{"noEntry0WithAFolderMod0", 0, -1, -1, 0, true, NoOriginalEntry},
                      Refusal{"loadingEndedAtEntry0", 3, 0, -1, 0, false, NoOriginalEntry}),
    [](const auto& row) { return std::string(row.param.name); });

// The real menu and the real dialogs: the preset name taken as it stands, a
// second import at the next index with a name cut at 255 characters, and a
// cancelled file dialog with its message box.
QString Q(const std::string& path)
{
    return QString::fromStdString(path);
}

TEST(AddModRealDialogs, ImportsThroughTheMenuAndTheQtDialogs)
{
    TestProgram program("Quorvane", false);
    const std::string shot = program.Dir.Write("from/shot.bmp", BitmapBytes(8, 6, Qt::blue));
    const std::string readme = program.Dir.Write("from/readme.txt", "About\nit\n");
    const std::string mainScm = program.Dir.Write("from/modded/main.scm", "new main");
    const std::string scriptImg = program.Dir.Write("from/modded/script.img", "new script");
    program.WriteSettings(SettingsText()
                              .Game("/saves/", "/game/gta_sa.exe")
                              .Key("MODS", "NAME0", "ORIGINAL")
                              .Key("MODS", "SCREENSHOT0", shot));
    const auto form = program.Start();
    const auto clickAddaMod = [&] { ClickMenu(*form, *form->Mods1, *form->AddaMOD1); };
    const std::string png = program.Dir / "from/shot.png";
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(Q(png), "PNG"));
    // A PNG is refused at its question, which comes back; no question opens
    // with another's file preselected, and each opens where the last ended.
    QString seen[4], folder, refusal;
    ModalDriver first;
    first.PressOk()
        .ChooseFile(Q(png), &seen[0])
        .ReadMessage(&refusal)
        .ChooseFile(Q(shot), &seen[1])
        .ChooseFile(Q(readme), &seen[2], &folder)
        .ChooseFile(Q(scriptImg), &seen[3]);
    clickAddaMod();
    // The later dialogs would not be the ones the next drivers wait for.
    ASSERT_TRUE(first.Done());
    EXPECT_EQ(refusal.toStdString(), "Quorvane | Bitmap image is not valid.");
    EXPECT_EQ(seen[1].toStdString(), "Where is screenshot file (only BMP)? | ");
    EXPECT_EQ(seen[2].toStdString(), "Where is description file? (TXT) | ");
    EXPECT_EQ(seen[3].toStdString(), "Where are modded files? (main.scm and script.img) | ");
    EXPECT_EQ(folder.toStdString(), program.Dir / "from");

    // A name another entry has, in another letter case, is asked for again.
    QString typed, taken;
    for (int i = 0; i < 30; ++i)
        typed += "0123456789";
    ModalDriver second;
    second.TypeAndAccept("UNDEFINED")
        .ReadMessage(&taken)
        .TypeAndAccept(typed)
        .ChooseFile(Q(shot))
        .ChooseFile(Q(readme))
        .ChooseFile(Q(mainScm));
    clickAddaMod();
    ASSERT_TRUE(second.Done());
    EXPECT_EQ(taken.toStdString(),
              "Quorvane | Another entry of the list is already named undefined (letter case "
              "aside). Choose another name.");

    const std::string capped = typed.left(255).toStdString();
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "undefined", capped}));
    EXPECT_EQ(ListedMod(*form->ModList, 2).DescriptionText, "About\r\nit\r\n");
    EXPECT_EQ(program.Dir.Read("mod2/script.img"), "new script");
    const std::string settings = program.Settings();
    EXPECT_NE(settings.find("\r\nNAME1=undefined\r\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("\r\nNAME2=" + capped + "\r\n"), std::string::npos) << settings;

    QString message;
    ModalDriver third;
    third.TypeAndAccept("Third").CancelDialog().ReadMessage(&message);
    clickAddaMod();
    EXPECT_TRUE(third.Done());
    EXPECT_EQ(message.toStdString(),
              "Quorvane | You need to point out where screenshot is.\nCan\u00B4t add a mod...");
    EXPECT_EQ(form->ModList->Count(), 3);
    EXPECT_FALSE(program.Dir.Exists("mod3"));
}

} // namespace
