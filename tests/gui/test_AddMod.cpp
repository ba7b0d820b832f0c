// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueEntry.h"
#include "IniFile.h"
#include "ListBox.h"
#include "ModalDriver.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "SettingsText.h"
#include "TestProgram.h"
#include "TextView.h"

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

// The scripted dialogs record what they show as one string: the kind ("message", "input", "open"
// or "error"), a colon and the texts, parted by bars. The tests compare these strings whole, so
// wording and line breaks count.
const std::string NoFreeEntry = "message: The catalogue is full or holds mods that are not listed. To make "
                                "room, remove a MOD (Mods, Remove "
                                "a MOD).\nCan\u00B4t add a mod...";
const std::string NoOriginalEntry = "message: The unmodded game is not listed.\nCan\u00B4t add a mod...";
// The last part is the text the prompt opens with: "undefined" at first, the rejected entry when
// the name is asked for again.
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
        shot = program.dir.write("from/shot.bmp", bitmapBytes(8, 6, Qt::blue));
        readme = program.dir.write("from/readme.txt", "First line\nSecond line\nThird line\n");
        mainScm = program.dir.write("from/modded/main.scm", "new main");
        scriptImg = program.dir.write("from/modded/script.img", "new script");
        notes = program.dir.write("from/modded/notes.txt", "notes");
        program.dir.write("original/sshot.bmp", bitmapBytes(4, 4, Qt::red));
        configured = header().entry(0, "ORIGINAL", "Play original", program.dir / "original/sshot.bmp",
                                    program.dir / "original/", program.dir / "original/");
        base = configured;
    }

    // The settings up to the first entry.
    static SettingsText header()
    {
        return SettingsText()
            .game("/saves/", "/game/gta_sa.exe", "/game/data/script/")
            .lastMod("0")
            .section("MODS");
    }

    // The configured settings with the five keys an import at index n writes.
    std::string withImport(int n, const std::string& name, const std::string& description) const
    {
        const std::string folder = program.dir / ("mod" + std::to_string(n)) + "/";
        return SettingsText(configured).entry(n, name, description, folder + "sshot.bmp", folder, folder);
    }

    void start(const std::string& settings)
    {
        program.writeSettings(settings);
        form = program.start();
    }

    void restart()
    {
        form.reset();
        form = program.start();
    }

    void import(std::optional<std::string> name, std::vector<std::optional<std::string>> files)
    {
        program.dialogs->answerInput(std::move(name));
        for (auto& file : files)
            program.dialogs->answerOpen(std::move(file));
        partsOf(*form).addModAction->trigger();
        EXPECT_TRUE(program.dialogs->allAnswersUsed());
    }

    std::string from() const { return program.dir / "from"; }

    TestProgram program;
    std::unique_ptr<MainWindow> form;
    SettingsText configured;
    std::string shot, readme, mainScm, scriptImg, notes, base;
};

TEST_F(AddMod, ImportCopiesRecordsAndListsTheModLast)
{
    start(base);
    partsOf(*form).modList->setItemIndex(0);
    const std::string shownBefore = partsOf(*form).description->text();

    import("Big mod", {shot, readme, scriptImg});

    // Each file question opens where the last one ended, with no file of
    // another question preselected.
    EXPECT_EQ(program.dialogs->shown, (Lines{NamePrompt, "open: " + ScreenshotTitle + " | bmp | ",
                                             "open: " + DescriptionTitle + " | txt |  | in " + from(),
                                             "open: " + ModdedTitle + " | scm |  | in " + from()}));
    EXPECT_EQ(program.dir.read("mod1/sshot.bmp"), program.dir.read("from/shot.bmp"));
    EXPECT_EQ(program.dir.read("mod1/main.scm"), "new main");
    EXPECT_EQ(program.dir.read("mod1/script.img"), "new script");
    EXPECT_FALSE(program.dir.exists("mod1/notes.txt"));
    EXPECT_EQ(program.settings(), withImport(1, "Big mod", "First line"));

    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "Big mod"}));
    const CatalogueEntry& mod = form->catalogue().at(1);
    EXPECT_EQ(mod.descriptionText, "First line\r\nSecond line\r\nThird line\r\n");
    EXPECT_EQ(mod.modFolder, program.dir / "mod1/");
    EXPECT_EQ(mod.saveGameFolder, program.dir / "mod1/");
    EXPECT_EQ(mod.picture.bitmap().size(), QSize(8, 6));
    EXPECT_EQ(partsOf(*form).modList->itemIndex(), 0) << "the selection stays";
    EXPECT_EQ(partsOf(*form).description->text(), shownBefore);
    EXPECT_EQ(form->openDialog().title, ModdedTitle);
    EXPECT_EQ(form->openDialog().fileName, scriptImg);
    EXPECT_EQ(IniFile(program.settingsPath()).readString("DESCRIPTION", "LASTMOD", ""), "0");

    restart();
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "Big mod"}));
    EXPECT_EQ(form->catalogue().at(1).descriptionText, "First line\r\nSecond line\r\nThird line\r\n");
    EXPECT_EQ(program.dir.read("mod1/description.txt"), program.dir.read("from/readme.txt"));
}

struct Cancel {
    const char* name;
    std::size_t answered; // prompts answered before the cancelled one
    std::string message;  // "" for none
};

class AddModCancel : public AddMod, public ::testing::WithParamInterface<Cancel> { };

TEST_P(AddModCancel, EndsWithItsMessageHavingMadeNothing)
{
    start(base);
    const std::vector<std::optional<std::string>> files{shot, readme, scriptImg};
    std::vector<std::optional<std::string>> answers;
    for (std::size_t i = 1; i < GetParam().answered; ++i)
        answers.push_back(files[i - 1]);
    if (GetParam().answered > 0)
        answers.push_back(std::nullopt);
    import(GetParam().answered > 0 ? std::optional<std::string>("M") : std::nullopt, answers);

    const Lines prompts{NamePrompt, "open: " + ScreenshotTitle + " | bmp | ",
                        "open: " + DescriptionTitle + " | txt |  | in " + from(),
                        "open: " + ModdedTitle + " | scm |  | in " + from()};
    Lines expected(prompts.begin(), prompts.begin() + static_cast<long>(GetParam().answered) + 1);
    if (!GetParam().message.empty())
        expected.push_back("message: " + GetParam().message);
    EXPECT_EQ(program.dialogs->shown, expected);
    EXPECT_EQ(program.settings(), base);
    EXPECT_FALSE(program.dir.exists("mod1"));
    EXPECT_EQ(partsOf(*form).modList->count(), 1);
    if (GetParam().answered == 0) {
        EXPECT_EQ(form->openDialog().title, ScreenshotTitle) << "set before the name prompt";
    }
}

// The last argument names the tests after their rows; GoogleTest wants these names unique and made
// of letters, digits and underscores. The first argument is left empty, so the names get no
// prefix.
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
    start(base);
    const std::string name = GetParam().askedAgain ? "Named at last" : GetParam().entered;
    if (GetParam().askedAgain)
        program.dialogs->answerInput(GetParam().entered);
    import(name, {shot, readme, mainScm});

    Lines prompts{NamePrompt};
    if (!GetParam().refusal.empty())
        prompts.push_back(GetParam().refusal);
    if (GetParam().askedAgain)
        prompts.push_back("input: Add a new MOD | MOD name | " + GetParam().entered);
    EXPECT_EQ(Lines(program.dialogs->shown.begin(), program.dialogs->shown.end() - 3), prompts);
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", name}));
    EXPECT_EQ(program.settings(), withImport(1, name, "First line"));
    restart();
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", name}));
}

INSTANTIATE_TEST_SUITE_P(
    , AddModName,
    ::testing::Values(Name{"preset", "undefined", "", false}, Name{"empty", "", "", true},
                      Name{"blanks", "   ", "", true}, Name{"quotesAroundNothing", "\"\"", "", true},
                      // It would end the list at the next start.
                      Name{"vazio", "VAZIO", NameVazio, true},
                      Name{"vazioInOtherCase", "AbsentValue", "", false},
                      Name{"anotherEntrys", "ORIGINAL", NamedOriginal, true},
                      Name{"anotherEntrysInOtherCase", "original", NamedOriginal, true},
                      Name{"anotherEntrysWithBlanks", "  Original ", NamedOriginal, true},
                      Name{"anotherEntrysAndMore", "ORIGINAL 2", "", false}),
    [](const auto& row) { return std::string(row.param.name); });

class AddModScriptChoice : public AddMod, public ::testing::WithParamInterface<const char*> { };

TEST_P(AddModScriptChoice, AnyFileOfTheFolderImportsBothScripts)
{
    start(base);
    import("M", {shot, readme, program.dir / "from/modded/" + GetParam()});

    EXPECT_EQ(program.dialogs->shown.size(), 4u) << ::testing::PrintToString(program.dialogs->shown);
    EXPECT_EQ(program.dir.read("mod1/main.scm"), "new main");
    EXPECT_EQ(program.dir.read("mod1/script.img"), "new script");
    EXPECT_EQ(partsOf(*form).modList->count(), 2);
}

INSTANTIATE_TEST_SUITE_P(, AddModScriptChoice, ::testing::Values("script.img", "main.scm", "notes.txt"),
                         [](const auto& row) {
                             // A test name may not hold a dot, so "script.img" becomes "script".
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
    program.dir.write("half/main.scm", "half main");
    program.dir.write("half/readme.txt", "x");
    program.dir.write("other/script.img", "other script");
    const std::string wrong = program.dir / row.answer;
    if (row.imageFormat != nullptr) {
        ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(QString::fromStdString(wrong), row.imageFormat));
    }
    start(base);
    std::vector<std::optional<std::string>> answers{shot, readme, scriptImg};
    answers.insert(answers.begin() + static_cast<long>(row.question), wrong);
    import("M", answers);

    std::string refusal = row.refusal;
    if (const auto at = refusal.find("%p"); at != std::string::npos)
        refusal.replace(at, 2, program.dir.path());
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
            opened(folderOf(wrong));
        }
    }
    EXPECT_EQ(program.dialogs->shown, expected);
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "M"}));
    EXPECT_EQ(program.settings(), withImport(1, "M", "First line"));
    EXPECT_EQ(program.dir.read("mod1/main.scm"), "new main");
    EXPECT_EQ(program.dir.read("mod1/script.img"), "new script");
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

// A description file's bytes and the two forms they take: the whole text in the record and one
// line in the settings.
struct Description {
    const char* name;
    std::string bytes;
    std::string text;      // the record's description
    std::string firstLine; // the value written
};

class AddModDescription : public AddMod, public ::testing::WithParamInterface<Description> { };

TEST_P(AddModDescription, RecordHoldsTheWholeTextAndTheSettingsOnlyTheFirstLine)
{
    const std::string file = program.dir.write("from/description.txt", GetParam().bytes);
    start(base);
    import("M", {shot, file, scriptImg});

    EXPECT_EQ(form->catalogue().at(1).descriptionText, GetParam().text);
    EXPECT_EQ(program.settings(), withImport(1, "M", GetParam().firstLine));

    restart();
    EXPECT_EQ(program.dialogs->shown.size(), 4u) << ::testing::PrintToString(program.dialogs->shown);
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "M"}));
    EXPECT_EQ(form->catalogue().at(1).descriptionText, GetParam().text) << "kept whole beside the mod";
    EXPECT_EQ(form->catalogue().at(0).modFolder, program.dir / "original/");
    EXPECT_EQ(form->game().saveFolder, "/saves/");
}

// The nulByte row needs the s suffix: a plain literal turned into a string would end at its NUL,
// and the test would never see the bytes after it. The reading stops at that NUL, so "after" and
// "more" do not appear.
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
    program.dir.write("mod1/notes.txt", "the user's");
    program.dir.write("mod1/main.scm", "earlier main");
    const auto before = filesUnder(program.dir / "mod1");
    const std::string png = program.dir / "from/shot.png";
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(QString::fromStdString(png), "PNG"));
    start(base);
    import("M", {png, std::nullopt});

    EXPECT_EQ(program.dialogs->shown.back(),
              "message: You need to point out where screenshot is.\nCan\u00B4t add a mod...");
    EXPECT_EQ(filesUnder(program.dir / "mod1"), before);
    EXPECT_FALSE(program.dir.exists("mod2"));
    EXPECT_EQ(program.settings(), base);

    import("M", {shot, readme, scriptImg});
    EXPECT_EQ(form->catalogue().at(1).modFolder, program.dir / "mod2/");
    EXPECT_EQ(filesUnder(program.dir / "mod1"), before);
}

// LASTMOD names entry 1, whose keys were taken out by hand; its saves may
// still be in the save folder.
class AddModAtTheLastModsIndex : public AddMod, public ::testing::WithParamInterface<bool> { };

TEST_P(AddModAtTheLastModsIndex, RefusedWhileTheSaveFolderHoldsThatEntrysSaves)
{
    const std::string saves = program.dir.makeFolder("saves") + "/";
    if (GetParam())
        putSlots(saves, {{2, "entry 1's save"}});
    const std::string settings =
        SettingsText()
            .game(saves, "/game/gta_sa.exe", "/game/data/script/")
            .lastMod("1")
            .entry(0, "ORIGINAL", "Play original", program.dir / "original/sshot.bmp",
                   program.dir / "original/", program.dir / "original/");
    start(settings);
    program.dialogs->answerInput("M");
    for (const std::string& file : {shot, readme, scriptImg})
        program.dialogs->answerOpen(file);
    partsOf(*form).addModAction->trigger();

    if (GetParam()) {
        EXPECT_EQ(program.dialogs->shown,
                  Lines{"message: The save games in the save folder belong to a MOD that is not "
                        "listed.\nCan\u00B4t add a mod..."});
        EXPECT_EQ(program.settings(), settings);
        EXPECT_FALSE(program.dir.exists("mod1"));
        EXPECT_EQ(slotsIn(saves), (Slots{{2, "entry 1's save"}}));
    } else {
        EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "M"}));
    }
}

INSTANTIATE_TEST_SUITE_P(, AddModAtTheLastModsIndex, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "savesThere" : "noSaves"; });

// One settings file, and how far loading gets in it. The value of listed is both the number of
// mods in the list and the index the import would take next.
struct Refusal {
    const char* name;
    int entries;       // entries in the settings file, 0 to entries - 1
    int badScreenshot; // -1 for none
    int namedVazio;    // -1 for none
    int listed;
    bool modFolder;    // the folder of entry `listed` is there, with a mod's files and saves
    std::string shown; // "%f" stands for that folder
};

// GoogleTest finds this by the argument's type and prints the row's name; without it a failure
// would print the raw bytes of the struct.
void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

// Every file in `folder`, by name, with its bytes.
std::map<std::string, std::string> filesIn(const std::string& folder)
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
    program.dir.write("bad.bmp", "this is no bitmap at all");
    SettingsText entries = header();
    for (int n = 0; n < GetParam().entries; ++n) {
        const std::string folder = program.dir / ("mod" + std::to_string(n)) + "/";
        const std::string picture = n == GetParam().badScreenshot ? program.dir / "bad.bmp" : shot;
        const std::string name = n == GetParam().namedVazio ? "VAZIO" : "M" + std::to_string(n);
        entries.entry(n, name, "d", picture, folder, folder);
    }
    const std::string settings = entries;
    const std::string modFolder = "mod" + std::to_string(GetParam().listed);
    if (GetParam().modFolder) {
        program.dir.write(modFolder + "/sshot.bmp", bitmapBytes(4, 4, Qt::green));
        program.dir.write(modFolder + "/main.scm", "earlier main");
        program.dir.write(modFolder + "/script.img", "earlier script");
        putSlots(program.dir / modFolder + "/", {{1, "earlier save 1"}, {8, "earlier save 8"}});
    }
    const auto filesBefore = filesIn(program.dir / modFolder);
    start(settings);
    ASSERT_EQ(partsOf(*form).modList->count(), GetParam().listed);
    program.dialogs->shown.clear();

    // Answers for an import that goes on, left unused when it is refused.
    program.dialogs->answerInput("M");
    for (const std::string& file : {shot, readme, scriptImg})
        program.dialogs->answerOpen(file);

    partsOf(*form).addModAction->trigger();

    std::string shown = GetParam().shown;
    if (const auto at = shown.find("%f"); at != std::string::npos)
        shown.replace(at, 2, program.dir / modFolder);
    EXPECT_EQ(program.dialogs->shown, Lines{shown});
    EXPECT_EQ(program.settings(), settings);
    EXPECT_EQ(program.dir.exists(modFolder), GetParam().modFolder);
    EXPECT_EQ(filesIn(program.dir / modFolder), filesBefore);
    EXPECT_EQ(partsOf(*form).modList->count(), GetParam().listed);
}

// With six entries and loading ended at 3, the next index is 3, which the file already uses, so
// importing would overwrite an entry. Fifty listed mods take indexes 0 to 49 and leave no room.
// When entry 0 itself is not listed, the message speaks of the unmodded game instead.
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
QString q(const std::string& path)
{
    return QString::fromStdString(path);
}

TEST(AddModRealDialogs, ImportsThroughTheMenuAndTheQtDialogs)
{
    TestProgram program("Quorvane", false);
    const std::string shot = program.dir.write("from/shot.bmp", bitmapBytes(8, 6, Qt::blue));
    const std::string readme = program.dir.write("from/readme.txt", "About\nit\n");
    const std::string mainScm = program.dir.write("from/modded/main.scm", "new main");
    const std::string scriptImg = program.dir.write("from/modded/script.img", "new script");
    program.writeSettings(SettingsText()
                              .game("/saves/", "/game/gta_sa.exe")
                              .key("MODS", "NAME0", "ORIGINAL")
                              .key("MODS", "SCREENSHOT0", shot));
    const auto form = program.start();
    const auto clickAddaMod = [&] {
        clickMenu(*form, *partsOf(*form).modsMenu, *partsOf(*form).addModAction);
    };
    const std::string png = program.dir / "from/shot.png";
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(q(png), "PNG"));
    // A PNG is refused at its question, which comes back; no question opens
    // with another's file preselected, and each opens where the last ended.
    QString seen[4], folder, refusal;
    ModalDriver first;
    first.pressOk()
        .chooseFile(q(png), &seen[0])
        .readMessage(&refusal)
        .chooseFile(q(shot), &seen[1])
        .chooseFile(q(readme), &seen[2], &folder)
        .chooseFile(q(scriptImg), &seen[3]);
    clickAddaMod();
    // The later dialogs would not be the ones the next drivers wait for.
    ASSERT_TRUE(first.done());
    EXPECT_EQ(refusal.toStdString(), "Quorvane | Bitmap image is not valid.");
    EXPECT_EQ(seen[1].toStdString(), "Where is screenshot file (only BMP)? | ");
    EXPECT_EQ(seen[2].toStdString(), "Where is description file? (TXT) | ");
    EXPECT_EQ(seen[3].toStdString(), "Where are modded files? (main.scm and script.img) | ");
    EXPECT_EQ(folder.toStdString(), program.dir / "from");

    // A name another entry has, in another letter case, is asked for again.
    QString typed, taken;
    for (int i = 0; i < 30; ++i)
        typed += "0123456789";
    ModalDriver second;
    second.typeAndAccept("UNDEFINED")
        .readMessage(&taken)
        .typeAndAccept(typed)
        .chooseFile(q(shot))
        .chooseFile(q(readme))
        .chooseFile(q(mainScm));
    clickAddaMod();
    ASSERT_TRUE(second.done());
    EXPECT_EQ(taken.toStdString(),
              "Quorvane | Another entry of the list is already named undefined (letter case "
              "aside). Choose another name.");

    const std::string capped = typed.left(255).toStdString();
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "undefined", capped}));
    EXPECT_EQ(form->catalogue().at(2).descriptionText, "About\r\nit\r\n");
    EXPECT_EQ(program.dir.read("mod2/script.img"), "new script");
    const std::string settings = program.settings();
    EXPECT_NE(settings.find("\r\nNAME1=undefined\r\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("\r\nNAME2=" + capped + "\r\n"), std::string::npos) << settings;

    QString message;
    ModalDriver third;
    third.typeAndAccept("Third").cancelDialog().readMessage(&message);
    clickAddaMod();
    EXPECT_TRUE(third.done());
    EXPECT_EQ(message.toStdString(),
              "Quorvane | You need to point out where screenshot is.\nCan\u00B4t add a mod...");
    EXPECT_EQ(partsOf(*form).modList->count(), 3);
    EXPECT_FALSE(program.dir.exists("mod3"));
}

} // namespace
