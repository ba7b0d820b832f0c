#include "ListBox.h"
#include "Memo.h"
#include "ModalDriver.h"
#include "OpenDialog.h"
#include "RunningProcess.h"
#include "SettingsText.h"
#include "StartMod.h"
#include "TGTAMod.h"
#include "TestProgram.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

using Lines = std::vector<std::string>;

const std::string OriginalRefused = "message: The unmodded game cannot be removed: every MOD is played over "
                                    "its script files and its save games are kept in it.";

std::string Confirmation(const std::string& name, int saves, int versions)
{
    return "confirm: Remove " + name + " from the list? Its folder holds " + std::to_string(saves) +
           " save games and " + std::to_string(versions) +
           " kept versions of save games. Nothing is deleted: a folder beside the program is moved into "
           "the folder removed.";
}

// A catalogue of the unmodded game and three mods, A, B and C, each in its
// folder beside the program; B's holds two saves, one of them under another
// letter case, as the game under Wine may write it, and one kept version.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const std::string folder : {"original", "mod1", "mod2", "mod3"})
            program.Dir.Write(folder + "/sshot.bmp", BitmapBytes(4, 4, Qt::red));
        PutSlots(program.Dir / "mod2/", {{1, "B save 1"}});
        program.Dir.Write("mod2/gtasasf4.b", "B save 4");
        program.Dir.Write("mod2/versions/GTASAsf4.b/2026-01-01T00-00-00.b", "B save 4 before");
        program.Dir.Write("mod2/description.txt", "About B\r\nmore\r\n");
    }

    std::string Folder(const std::string& name) const { return program.Dir / name + "/"; }

    SettingsText Entry(SettingsText text, int n, const std::string& name, const std::string& folder) const
    {
        return text.Entry(n, name, "About " + name, Folder(folder) + "sshot.bmp", Folder(folder),
                          Folder(folder));
    }

    // The catalogue with `names` (folder after each) from entry 1 on.
    SettingsText Settings(const std::string& lastMod,
                          const std::vector<std::pair<std::string, std::string>>& mods) const
    {
        SettingsText text =
            SettingsText().Game(Folder("saves"), "/game/gta_sa.exe", "/game/data/script/").LastMod(lastMod);
        text = Entry(text, 0, "ORIGINAL", "original");
        for (std::size_t i = 0; i < mods.size(); ++i)
            text = Entry(text, static_cast<int>(i + 1), mods[i].first, mods[i].second);
        return text;
    }

    SettingsText Full(const std::string& lastMod) const
    {
        return Settings(lastMod, {{"A", "mod1"}, {"B", "mod2"}, {"C", "mod3"}});
    }

    void Start(const std::string& settings)
    {
        program.Dir.MakeFolder("saves");
        program.WriteSettings(settings);
        form = program.Start();
        program.Dialogs->Shown.clear();
    }

    // The folders kept in removed/.
    QStringList Removed() const
    {
        return QDir(QString::fromStdString(program.Dir / "removed"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    TestProgram program;
    std::unique_ptr<TForm1> form;
};

// The files of one folder, each named from within it.
std::map<std::string, std::string> Relative(const std::map<std::string, std::string>& files)
{
    std::map<std::string, std::string> relative;
    const std::size_t prefix = files.empty() ? 0 : files.begin()->first.find("/GTASAsf1.b");
    for (const auto& [path, bytes] : files)
        relative[path.substr(prefix)] = bytes;
    return relative;
}

struct RemoveCase {
    const char* name;
    int selected;
    std::string lastMod;
    std::optional<bool> confirm; // nothing: no confirmation is asked
    std::string shown;           // "" for the confirmation of B
    bool removed;
    std::string lastModAfter;
};

class RemoveMod : public Catalogue, public ::testing::WithParamInterface<RemoveCase> { };

TEST_P(RemoveMod, MovesTheEntriesUpInOneWriteAndKeepsTheFolder)
{
    const RemoveCase& row = GetParam();
    Start(Full(row.lastMod));
    const auto filesBefore = FilesUnder(program.Dir / "mod2");
    ASSERT_EQ(filesBefore.size(), 5u);
    if (row.confirm)
        program.Dialogs->AnswerConfirm(*row.confirm);
    form->ModList->SetItemIndex(row.selected);
    program.Dialogs->Shown.clear();

    QTest::keyClick(form->ModList, Qt::Key_Delete);

    EXPECT_TRUE(program.Dialogs->AllAnswersUsed());
    EXPECT_EQ(program.Dialogs->Shown, Lines{row.shown.empty() ? Confirmation("B", 2, 1) : row.shown});
    if (!row.removed) {
        EXPECT_EQ(program.Settings(), Full(row.lastMod).Text());
        EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "A", "B", "C"}));
        EXPECT_TRUE(Removed().isEmpty());
        return;
    }
    // C's keys now stand where B's stood, and entry 3's are gone.
    EXPECT_EQ(program.Settings(), Settings(row.lastModAfter, {{"A", "mod1"}, {"C", "mod3"}}).Text());
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "A", "C"}));
    EXPECT_EQ(form->ModList->ItemIndex(), 2);
    EXPECT_EQ(form->ModList->MarkedIndex(), std::stoi(row.lastModAfter)) << "the mark follows its entry";
    const std::string installed = "Installed: the game plays this MOD, with its save games.\r\n";
    EXPECT_EQ(form->Description->Text(), (row.lastModAfter == "2" ? installed : "") + "About C\r\n");
    ASSERT_EQ(Removed().size(), 1);
    EXPECT_TRUE(Removed()[0].startsWith("B 2")) << Removed()[0].toStdString();
    EXPECT_FALSE(program.Dir.Exists("mod2"));
    EXPECT_EQ(Relative(FilesUnder(program.Dir / ("removed/" + Removed()[0].toStdString()))),
              Relative(filesBefore));

    program.Restart();
    form = program.Start();
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "A", "C"}));
}

INSTANTIATE_TEST_SUITE_P(
    , RemoveMod,
    ::testing::Values(
        RemoveCase{"confirmedWithTheInstalledEntryAfterIt", 2, "3", true, "", true, "2"},
        RemoveCase{"confirmedWithTheInstalledEntryBeforeIt", 2, "1", true, "", true, "1"},
        RemoveCase{"cancelled", 2, "3", false, "", false, ""},
        RemoveCase{"theUnmoddedGameRefused", 0, "3", std::nullopt, OriginalRefused, false, ""},
        RemoveCase{
            "theInstalledEntryRefused", 2, "2", std::nullopt,
            "message: B is installed: the save games in the save folder are its own. Launch another MOD "
            "first, then remove it.",
            false, ""}),
    [](const auto& row) { return std::string(row.param.name); });

// B's install failed and its launch record waits: a removal before B would
// hand the record's number to C, one after it shifts nothing.
struct WaitingLaunchCase {
    const char* name;
    std::string record;
    int selected;
    bool removed;
};

class RemoveWhileALaunchWaits : public Catalogue, public ::testing::WithParamInterface<WaitingLaunchCase> { };

TEST_P(RemoveWhileALaunchWaits, NeverMovesTheEntryUnderTheRecord)
{
    const WaitingLaunchCase& row = GetParam();
    Start(Full("2"));
    const std::string record = program.Dir.Write("Quorvane.LAUNCH", row.record);
    if (row.removed)
        program.Dialogs->AnswerConfirm(true);
    form->ModList->SetItemIndex(row.selected);
    const std::string name = ListTexts(*form)[static_cast<std::size_t>(row.selected)];

    form->RemoveaMOD1->trigger();

    EXPECT_TRUE(program.Dialogs->AllAnswersUsed());
    EXPECT_EQ(program.Dir.Read("Quorvane.LAUNCH"), row.record);
    if (row.removed) {
        EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "A", "B"}));
        return;
    }
    EXPECT_EQ(
        program.Dialogs->Shown,
        Lines{"message: A launch that was cut short is not finished yet, and removing " + name +
              " would change which MOD it installs. Launch a MOD, or start Quorvane again, to finish it "
              "first, then remove it."});
    EXPECT_EQ(program.Settings(), Full("2").Text());
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "A", "B", "C"}));
}

const std::string WaitsForB = "[LAUNCH]\r\nENTRY=2\r\nSTEP=INSTALL\r\n";

INSTANTIATE_TEST_SUITE_P(, RemoveWhileALaunchWaits,
                         ::testing::Values(WaitingLaunchCase{"anEntryBeforeItsRefused", WaitsForB, 1, false},
                                           WaitingLaunchCase{"anEntryAfterItsRemoved", WaitsForB, 3, true},
                                           WaitingLaunchCase{"anyWithAnUnreadableRecordRefused",
                                                             "[LAUNCH]\r\nENTRY=two\r\n", 3, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Catalogue, AFolderElsewhereAndAFolderAnotherEntryNamesStay)
{
    program.Dir.Write("elsewhere/B/sshot.bmp", BitmapBytes(4, 4, Qt::red));
    const std::string elsewhere = program.Dir / "elsewhere/B/";
    Start(SettingsText(Settings("0", {{"A", "mod1"}}))
              .Entry(2, "B", "About B", elsewhere + "sshot.bmp", elsewhere, elsewhere)
              .Entry(3, "A again", "x", Folder("mod1") + "sshot.bmp", Folder("mod1"), Folder("mod1")));
    for (const int selected : {2, 1}) {
        program.Dialogs->AnswerConfirm(true);
        form->ModList->SetItemIndex(selected);
        form->RemoveaMOD1->trigger();
    }
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "A again"}));
    EXPECT_TRUE(program.Dir.Exists("elsewhere/B/sshot.bmp"));
    EXPECT_TRUE(program.Dir.Exists("mod1/sshot.bmp"));
    EXPECT_TRUE(Removed().isEmpty());
}

// The removal is one replacement of the settings file, made before its
// folder moves: a write that fails, like a crash during it, leaves the entry
// recorded and its folder in place.
TEST_F(Catalogue, AFailedSettingsWriteChangesNothing)
{
    Start(Full("0"));
    ASSERT_EQ(::chmod(program.SettingsPath().c_str(), 0444), 0);
    program.Dialogs->AnswerConfirm(true);
    form->ModList->SetItemIndex(2);
    form->RemoveaMOD1->trigger();
    EXPECT_EQ(program.Dialogs->Shown,
              (Lines{Confirmation("B", 2, 1), "error: Unable to write to " + program.SettingsPath() + "."}));
    EXPECT_EQ(program.Settings(), Full("0").Text());
    EXPECT_TRUE(program.Dir.Exists("mod2/gtasasf4.b"));
    EXPECT_TRUE(Removed().isEmpty());
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "A", "B", "C"}));
}

// After B's removal the next import takes entry 3, whose folder mod3 is C's.
TEST_F(Catalogue, AnImportAfterARemovalTakesAFolderNothingUses)
{
    const std::string shot = program.Dir.Write("from/shot.bmp", BitmapBytes(8, 6, Qt::blue));
    const std::string readme = program.Dir.Write("from/readme.txt", "New\nmod\n");
    program.Dir.Write("from/modded/main.scm", "new main");
    const std::string script = program.Dir.Write("from/modded/script.img", "new script");
    program.Dir.Write("mod4/GTASAsf1.b", "left by an entry taken out by hand");
    Start(Full("0"));
    program.Dialogs->AnswerConfirm(true);
    form->ModList->SetItemIndex(2);
    form->RemoveaMOD1->trigger();
    program.Dialogs->AnswerInput("D");
    program.Dialogs->AnswerOpen(shot);
    program.Dialogs->AnswerOpen(readme);
    program.Dialogs->AnswerOpen(script);

    form->AddaMOD1->trigger();

    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "A", "C", "D"}));
    EXPECT_EQ(ListedMod(*form->ModList, 3).ModFolder, Folder("mod5"));
    EXPECT_EQ(program.Dir.Read("mod5/main.scm"), "new main");
    EXPECT_EQ(program.Dir.Read("mod5/description.txt"), "New\nmod\n");
    EXPECT_EQ(program.Dir.Read("mod3/sshot.bmp"), program.Dir.Read("mod1/sshot.bmp")) << "C's own";
    EXPECT_FALSE(program.Dir.Exists("mod3/main.scm"));
}

TEST_F(Catalogue, TheWholeDescriptionShowsAfterARestart)
{
    Start(Full("0"));
    program.Restart();
    form = program.Start();
    form->ModList->SetItemIndex(2);
    EXPECT_EQ(form->Description->Text(), "About B\r\nmore\r\n\r\n");
    form->ModList->SetItemIndex(1);
    EXPECT_EQ(form->Description->Text(), "About A\r\n") << "recorded only in the settings";
}

// Each edit: what it asks, the key it records, and the file it keeps.
struct EditCase {
    const char* name;
    std::function<void(ScriptedDialogs&, const TempFolder&)> answer;
    std::function<QAction*(TForm1&)> command;
    std::string key;     // "" for none
    std::string value;   // with %d for the program folder
    std::string file;    // the file replaced in mod2, with its new content
    std::string content; // "@" and a file name: that file's content
    std::string kept;    // the content kept as file.<time>.previous, as above
};

class EditMod : public Catalogue, public ::testing::WithParamInterface<EditCase> { };

std::string WithFolder(std::string text, const std::string& folder)
{
    if (const auto at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, folder);
    return text;
}

TEST_P(EditMod, RecordsOneKeyAndKeepsWhatItReplaces)
{
    const EditCase& row = GetParam();
    program.Dir.Write("mod2/main.scm", "old main");
    program.Dir.Write("mod2/script.img", "old script");
    Start(Full("0"));
    form->ModList->SetItemIndex(2);
    row.answer(*program.Dialogs, program.Dir);

    row.command(*form)->trigger();

    EXPECT_TRUE(program.Dialogs->AllAnswersUsed());
    std::string expected = Full("0").Text();
    if (!row.key.empty()) {
        const std::string line = "\r\n" + row.key + "=";
        const std::size_t at = expected.find(line) + line.size();
        expected.replace(at, expected.find("\r\n", at) - at, WithFolder(row.value, program.Dir.Path()));
    }
    EXPECT_EQ(program.Settings(), expected);
    const auto bytes = [&](const std::string& content) {
        return content.starts_with("@") ? program.Dir.Read(content.substr(1)) : content;
    };
    EXPECT_EQ(program.Dir.Read("mod2/" + row.file), bytes(row.content));
    const QStringList kept = QDir(QString::fromStdString(program.Dir / "mod2"))
                                 .entryList({QString::fromStdString(row.file) + ".*.previous"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(program.Dir.Read("mod2/" + kept[0].toStdString()), bytes(row.kept));
    EXPECT_EQ(form->ModList->ItemIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    , EditMod,
    ::testing::Values(EditCase{"descriptionFromAFile",
                               [](ScriptedDialogs& d, const TempFolder& dir) {
                                   d.AnswerOpen(dir.Write("new.txt", "New B\nsecond\n"));
                               },
                               [](TForm1& f) { return f.DescriptionFromFile1; }, "DESCRIPTION2", "New B",
                               "description.txt", "New B\nsecond\n", "About B\r\nmore\r\n"},
                      EditCase{"descriptionTyped",
                               [](ScriptedDialogs& d, const TempFolder&) { d.AnswerText("Typed\nlines"); },
                               [](TForm1& f) { return f.TypeDescription1; }, "DESCRIPTION2", "Typed",
                               "description.txt", "Typed\r\nlines\r\n", "About B\r\nmore\r\n"},
                      EditCase{"screenshot",
                               [](ScriptedDialogs& d, const TempFolder& dir) {
                                   d.AnswerOpen(dir.Write("new.bmp", BitmapBytes(2, 2, Qt::green)));
                               },
                               [](TForm1& f) { return f.ChangeScreenshot1; }, "SCREENSHOT2",
                               "%d/mod2/sshot.bmp", "sshot.bmp", "@new.bmp", "@original/sshot.bmp"},
                      EditCase{"scripts",
                               [](ScriptedDialogs& d, const TempFolder& dir) {
                                   dir.Write("new/script.img", "new script");
                                   d.AnswerOpen(dir.Write("new/main.scm", "new main"));
                               },
                               [](TForm1& f) { return f.ChangeScripts1; }, "", "", "main.scm", "new main",
                               "old main"}),
    [](const auto& row) { return std::string(row.param.name); });

// Asked again for a name that reads back empty, that would end the list, or
// that another entry has as the list shows it; its own in another case is taken.
TEST_F(Catalogue, RenameAsksAgainForANameThatWouldEndTheListOrNamesAnotherEntry)
{
    Start(Full("0"));
    form->ModList->SetItemIndex(2);
    for (const std::string name : {"", "VAZIO", "a", " C ", "b"})
        program.Dialogs->AnswerInput(name);
    QTest::keyClick(form->ModList, Qt::Key_F2);
    const auto taken = [](const std::string& name) {
        return "message: Another entry of the list is already named " + name +
               " (letter case aside). Choose another name.";
    };
    EXPECT_EQ(
        program.Dialogs->Shown,
        (Lines{"input: Rename a MOD | MOD name | B", "input: Rename a MOD | MOD name | ",
               "message: The name VAZIO marks the end of the list in the settings file. Choose another name.",
               "input: Rename a MOD | MOD name | VAZIO", taken("A"), "input: Rename a MOD | MOD name | a",
               taken("C"), "input: Rename a MOD | MOD name |  C "}));
    EXPECT_EQ(ListTexts(*form), (Lines{"ORIGINAL", "A", "b", "C"}));
    std::string expected = Full("0").Text();
    expected.replace(expected.find("NAME2=B"), 7, "NAME2=b");
    EXPECT_EQ(program.Settings(), expected);
}

// Removed with a name longer than a folder's name may be, in letters of two
// bytes each: the name is cut before the letter the cut would split.
TEST_F(Catalogue, ALongNameIsCutOnALetterForTheRemovedFolder)
{
    std::string name = "a";
    for (int i = 0; i < 150; ++i)
        name += "\u00E9";
    std::string settings = Full("0").Text();
    settings.replace(settings.find("NAME2=B"), 7, "NAME2=" + name);
    Start(settings);
    program.Dialogs->AnswerConfirm(true);
    form->ModList->SetItemIndex(2);
    form->RemoveaMOD1->trigger();

    ASSERT_EQ(Removed().size(), 1);
    const std::string kept = Removed()[0].toStdString();
    EXPECT_EQ(kept.substr(0, 200), name.substr(0, 199) + " ") << "199 bytes: 'a' and 99 letters";
    EXPECT_TRUE(program.Dir.Exists("removed/" + kept + "/gtasasf4.b"));
}

TEST_F(Catalogue, AnEditThatCannotBeMadeChangesNothing)
{
    const std::string png = program.Dir.Write("shot.png", "\x89PNG\r\n\x1a\n not a bitmap at all");
    const std::string game = program.Dir.Write("gta_sa.exe", "");
    const std::string script = program.Dir.Write("new/main.scm", "new main");
    program.Dir.Write("new/script.img", "new script");
    const std::string lonely = program.Dir.Write("lonely/main.scm", "lonely main");
    std::string settings = Full("2").Text();
    settings.replace(settings.find("/game/gta_sa.exe"), 16, game);
    Start(settings);
    program.Dir.Write("mod2/main.scm", "old main");
    const auto before = FilesUnder(program.Dir / "mod2");
    form->ModList->SetItemIndex(2);

    program.Dialogs->AnswerOpen(png);
    form->ChangeScreenshot1->trigger();
    // A pair half replaced would not fit together.
    program.Dialogs->AnswerOpen(lonely);
    form->ChangeScripts1->trigger();
    const RunningProcess running(game);
    program.Dialogs->AnswerOpen(script);
    form->ChangeScripts1->trigger();

    EXPECT_EQ(
        program.Dialogs->Shown,
        (Lines{
            "open: Where is screenshot file (only BMP)? | bmp | ", "error: Bitmap image is not valid.",
            "open: Where are modded files? (main.scm and script.img) | scm |  | in " + program.Dir.Path(),
            "message: The folder " + program.Dir / "lonely" +
                " has no script.img. A MOD's script files, main.scm and script.img, come together from one "
                "folder: choose a folder that holds both.",
            "open: Where are modded files? (main.scm and script.img) | scm |  | in " + program.Dir / "lonely",
            "message: The game is still running. Close it before you change the script files of the MOD "
            "installed.\nCan\u00B4t go further, sorry..."}));
    EXPECT_EQ(program.Settings(), settings);
    EXPECT_EQ(FilesUnder(program.Dir / "mod2"), before);
}

// The real prompts, by keyboard only: Delete and "Y" remove, F2 renames.
TEST(CatalogueRealDialogs, RemovesAndRenamesByKeyboard)
{
    TestProgram program("Quorvane", false);
    for (const std::string folder : {"original", "mod1", "mod2"})
        program.Dir.Write(folder + "/sshot.bmp", BitmapBytes(4, 4, Qt::red));
    SettingsText settings = SettingsText().Game(program.Dir / "saves/", "/game/gta_sa.exe").LastMod("0");
    int n = 0;
    for (const std::string folder : {"original", "mod1", "mod2"}) {
        const std::string path = program.Dir / folder + "/";
        settings.Entry(n++, folder, "x", path + "sshot.bmp", path, path);
    }
    program.Dir.MakeFolder("saves");
    program.WriteSettings(settings);
    const auto form = program.Start();
    form->ModList->SetItemIndex(1);

    QString question;
    ModalDriver remove;
    remove.Then([&](QWidget* box) {
        question = box->windowTitle();
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key_Y);
    });
    QTest::keyClick(form->ModList, Qt::Key_Delete);
    EXPECT_TRUE(remove.Done());
    EXPECT_EQ(question.toStdString(), "Quorvane");
    EXPECT_EQ(ListTexts(*form), (Lines{"original", "mod2"}));

    ModalDriver rename;
    rename.TypeAndAccept("Second");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->ModList, Qt::Key_F2);
    EXPECT_TRUE(rename.Done());
    EXPECT_EQ(ListTexts(*form), (Lines{"original", "Second"}));

    ModalDriver kept;
    kept.CancelDialog();
    form->ModList->SetItemIndex(1);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->ModList, Qt::Key_Delete);
    EXPECT_TRUE(kept.Done());
    EXPECT_EQ(ListTexts(*form), (Lines{"original", "Second"}));
}

} // namespace
