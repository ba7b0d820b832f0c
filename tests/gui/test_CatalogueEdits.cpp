// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueEntry.h"
#include "ListBox.h"
#include "ModalDriver.h"
#include "OpenDialog.h"
#include "RunningProcess.h"
#include "SettingsText.h"
#include "TestProgram.h"
#include "TextView.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

using Lines = std::vector<std::string>;

// The text before the colon is the kind of dialog, as the scripted dialogs record it, and the rest
// is what was shown.
const std::string OriginalRefused = "message: The unmodded game cannot be removed: every MOD is played over "
                                    "its script files and its save games are kept in it.";

std::string confirmation(const std::string& name, int saves, int versions)
{
    return "confirm: Remove " + name + " from the list? Its folder holds " + std::to_string(saves) +
           " save games and " + std::to_string(versions) +
           " kept versions of save games. Nothing is deleted: a folder beside the program is moved into "
           "the \u201Cremoved\u201D folder.";
}

// A catalogue of the unmodded game and three mods, A, B and C, each in its
// folder beside the program; B's holds two saves, one of them under another
// letter case, as the game under Wine may write it, and one kept version.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const std::string folder : {"original", "mod1", "mod2", "mod3"})
            program.dir.write(folder + "/sshot.bmp", bitmapBytes(4, 4, Qt::red));
        putSlots(program.dir / "mod2/", {{1, "B save 1"}});
        program.dir.write("mod2/gtasasf4.b", "B save 4");
        program.dir.write("mod2/versions/GTASAsf4.b/2026-01-01T00-00-00.b", "B save 4 before");
        program.dir.write("mod2/description.txt", "About B\r\nmore\r\n");
    }

    std::string folder(const std::string& name) const { return program.dir / name + "/"; }

    SettingsText entry(SettingsText text, int n, const std::string& name, const std::string& folderName) const
    {
        return text.entry(n, name, "About " + name, folder(folderName) + "sshot.bmp", folder(folderName),
                          folder(folderName));
    }

    // The catalogue with `names` (folder after each) from entry 1 on.
    SettingsText settings(const std::string& lastMod,
                          const std::vector<std::pair<std::string, std::string>>& mods) const
    {
        SettingsText text =
            SettingsText().game(folder("saves"), "/game/gta_sa.exe", "/game/data/script/").lastMod(lastMod);
        text = entry(text, 0, "ORIGINAL", "original");
        for (std::size_t i = 0; i < mods.size(); ++i)
            text = entry(text, static_cast<int>(i + 1), mods[i].first, mods[i].second);
        return text;
    }

    SettingsText full(const std::string& lastMod) const
    {
        return settings(lastMod, {{"A", "mod1"}, {"B", "mod2"}, {"C", "mod3"}});
    }

    void start(const std::string& settings)
    {
        program.dir.makeFolder("saves");
        program.writeSettings(settings);
        form = program.start();
        program.dialogs->shown.clear();
    }

    // The folders kept in removed/.
    QStringList removed() const
    {
        return QDir(QString::fromStdString(program.dir / "removed"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    TestProgram program;
    std::unique_ptr<MainWindow> form;
};

// The files of one folder, each named from within it.
std::map<std::string, std::string> relative(const std::map<std::string, std::string>& files)
{
    std::map<std::string, std::string> relative;
    const std::size_t prefix = files.empty() ? 0 : files.begin()->first.find("/GTASAsf1.b");
    for (const auto& [path, bytes] : files)
        relative[path.substr(prefix)] = bytes;
    return relative;
}

struct RemoveCase {
    const char* name;
    // Row in the list, where 0 is the unmodded game.
    int selected;
    std::string lastMod;
    std::optional<bool> confirm; // nothing: no confirmation is asked
    std::string shown;           // "" for the confirmation of B
    bool removed;
    // Number of the installed entry once the entries have moved up; left empty in the rows that
    // remove nothing, where it is not read.
    std::string lastModAfter;
};

class RemoveMod : public Catalogue, public ::testing::WithParamInterface<RemoveCase> { };

TEST_P(RemoveMod, MovesTheEntriesUpInOneWriteAndKeepsTheFolder)
{
    const RemoveCase& row = GetParam();
    start(full(row.lastMod));
    const auto filesBefore = filesUnder(program.dir / "mod2");
    ASSERT_EQ(filesBefore.size(), 5u);
    if (row.confirm)
        program.dialogs->answerConfirm(*row.confirm);
    partsOf(*form).modList->setItemIndex(row.selected);
    program.dialogs->shown.clear();

    QTest::keyClick(partsOf(*form).modList, Qt::Key_Delete);

    EXPECT_TRUE(program.dialogs->allAnswersUsed());
    EXPECT_EQ(program.dialogs->shown, Lines{row.shown.empty() ? confirmation("B", 2, 1) : row.shown});
    if (!row.removed) {
        EXPECT_EQ(program.settings(), full(row.lastMod).text());
        EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "A", "B", "C"}));
        EXPECT_TRUE(removed().isEmpty());
        return;
    }
    // C's keys now stand where B's stood, and entry 3's are gone.
    EXPECT_EQ(program.settings(), settings(row.lastModAfter, {{"A", "mod1"}, {"C", "mod3"}}).text());
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "A", "C"}));
    EXPECT_EQ(partsOf(*form).modList->itemIndex(), 2);
    EXPECT_EQ(partsOf(*form).modList->markedIndex(), std::stoi(row.lastModAfter))
        << "the mark follows its entry";
    const std::string installed = "Installed: the game plays this MOD, with its save games.\r\n";
    EXPECT_EQ(partsOf(*form).description->text(), (row.lastModAfter == "2" ? installed : "") + "About C\r\n");
    ASSERT_EQ(removed().size(), 1);
    EXPECT_TRUE(removed()[0].startsWith("B 2")) << removed()[0].toStdString();
    EXPECT_FALSE(program.dir.exists("mod2"));
    EXPECT_EQ(relative(filesUnder(program.dir / ("removed/" + removed()[0].toStdString()))),
              relative(filesBefore));

    program.restart();
    form = program.start();
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "A", "C"}));
}

// The installed entry is placed after B, before B and on B itself, since its number has to drop by
// one, stay, or block the removal. The last argument names each case after its first field.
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
    start(full("2"));
    const std::string record = program.dir.write("Quorvane.LAUNCH", row.record);
    if (row.removed)
        program.dialogs->answerConfirm(true);
    partsOf(*form).modList->setItemIndex(row.selected);
    const std::string name = listTexts(*form)[static_cast<std::size_t>(row.selected)];

    partsOf(*form).removeModAction->trigger();

    EXPECT_TRUE(program.dialogs->allAnswersUsed());
    EXPECT_EQ(program.dir.read("Quorvane.LAUNCH"), row.record);
    if (row.removed) {
        EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "A", "B"}));
        return;
    }
    EXPECT_EQ(
        program.dialogs->shown,
        Lines{"message: A launch that was cut short is not finished yet, and removing " + name +
              " would change which MOD it installs. Launch a MOD, or start Quorvane again, to finish it "
              "first, then remove it."});
    EXPECT_EQ(program.settings(), full("2").text());
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "A", "B", "C"}));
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
    program.dir.write("elsewhere/B/sshot.bmp", bitmapBytes(4, 4, Qt::red));
    const std::string elsewhere = program.dir / "elsewhere/B/";
    start(SettingsText(settings("0", {{"A", "mod1"}}))
              .entry(2, "B", "About B", elsewhere + "sshot.bmp", elsewhere, elsewhere)
              .entry(3, "A again", "x", folder("mod1") + "sshot.bmp", folder("mod1"), folder("mod1")));
    for (const int selected : {2, 1}) {
        program.dialogs->answerConfirm(true);
        partsOf(*form).modList->setItemIndex(selected);
        partsOf(*form).removeModAction->trigger();
    }
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "A again"}));
    EXPECT_TRUE(program.dir.exists("elsewhere/B/sshot.bmp"));
    EXPECT_TRUE(program.dir.exists("mod1/sshot.bmp"));
    EXPECT_TRUE(removed().isEmpty());
}

// The removal is one replacement of the settings file, made before its
// folder moves: a write that fails, like a crash during it, leaves the entry
// recorded and its folder in place.
TEST_F(Catalogue, AFailedSettingsWriteChangesNothing)
{
    start(full("0"));
    ASSERT_EQ(::chmod(program.settingsPath().c_str(), 0444), 0);
    program.dialogs->answerConfirm(true);
    partsOf(*form).modList->setItemIndex(2);
    partsOf(*form).removeModAction->trigger();
    EXPECT_EQ(program.dialogs->shown,
              (Lines{confirmation("B", 2, 1), "error: Unable to write to " + program.settingsPath() + "."}));
    EXPECT_EQ(program.settings(), full("0").text());
    EXPECT_TRUE(program.dir.exists("mod2/gtasasf4.b"));
    EXPECT_TRUE(removed().isEmpty());
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "A", "B", "C"}));
}

// After B's removal the next import takes entry 3, whose folder mod3 is C's.
TEST_F(Catalogue, AnImportAfterARemovalTakesAFolderNothingUses)
{
    const std::string shot = program.dir.write("from/shot.bmp", bitmapBytes(8, 6, Qt::blue));
    const std::string readme = program.dir.write("from/readme.txt", "New\nmod\n");
    program.dir.write("from/modded/main.scm", "new main");
    const std::string script = program.dir.write("from/modded/script.img", "new script");
    program.dir.write("mod4/GTASAsf1.b", "left by an entry taken out by hand");
    start(full("0"));
    program.dialogs->answerConfirm(true);
    partsOf(*form).modList->setItemIndex(2);
    partsOf(*form).removeModAction->trigger();
    program.dialogs->answerInput("D");
    program.dialogs->answerOpen(shot);
    program.dialogs->answerOpen(readme);
    program.dialogs->answerOpen(script);

    partsOf(*form).addModAction->trigger();

    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "A", "C", "D"}));
    EXPECT_EQ(form->catalogue().at(3).modFolder, folder("mod5"));
    EXPECT_EQ(program.dir.read("mod5/main.scm"), "new main");
    EXPECT_EQ(program.dir.read("mod5/description.txt"), "New\nmod\n");
    EXPECT_EQ(program.dir.read("mod3/sshot.bmp"), program.dir.read("mod1/sshot.bmp")) << "C's own";
    EXPECT_FALSE(program.dir.exists("mod3/main.scm"));
}

TEST_F(Catalogue, TheWholeDescriptionShowsAfterARestart)
{
    start(full("0"));
    program.restart();
    form = program.start();
    partsOf(*form).modList->setItemIndex(2);
    EXPECT_EQ(partsOf(*form).description->text(), "About B\r\nmore\r\n\r\n");
    partsOf(*form).modList->setItemIndex(1);
    EXPECT_EQ(partsOf(*form).description->text(), "About A\r\n") << "recorded only in the settings";
}

// Each edit: what it asks, the key it records, and the file it keeps.
struct EditCase {
    const char* name;
    std::function<void(ScriptedPrompts&, const TempFolder&)> answer;
    std::function<QAction*(MainWindow&)> command;
    std::string key;     // "" for none
    std::string value;   // with %d for the program folder
    std::string file;    // the file replaced in mod2, with its new content
    std::string content; // "@" and a file name: that file's content
    std::string kept;    // the content kept as file.<time>.previous, as above
};

class EditMod : public Catalogue, public ::testing::WithParamInterface<EditCase> { };

std::string withFolder(std::string text, const std::string& folder)
{
    if (const auto at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, folder);
    return text;
}

TEST_P(EditMod, RecordsOneKeyAndKeepsWhatItReplaces)
{
    const EditCase& row = GetParam();
    program.dir.write("mod2/main.scm", "old main");
    program.dir.write("mod2/script.img", "old script");
    start(full("0"));
    partsOf(*form).modList->setItemIndex(2);
    row.answer(*program.dialogs, program.dir);

    row.command(*form)->trigger();

    EXPECT_TRUE(program.dialogs->allAnswersUsed());
    std::string expected = full("0").text();
    if (!row.key.empty()) {
        const std::string line = "\r\n" + row.key + "=";
        const std::size_t at = expected.find(line) + line.size();
        expected.replace(at, expected.find("\r\n", at) - at, withFolder(row.value, program.dir.path()));
    }
    EXPECT_EQ(program.settings(), expected);
    const auto bytes = [&](const std::string& content) {
        return content.starts_with("@") ? program.dir.read(content.substr(1)) : content;
    };
    EXPECT_EQ(program.dir.read("mod2/" + row.file), bytes(row.content));
    const QStringList kept = QDir(QString::fromStdString(program.dir / "mod2"))
                                 .entryList({QString::fromStdString(row.file) + ".*.previous"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(program.dir.read("mod2/" + kept[0].toStdString()), bytes(row.kept));
    EXPECT_EQ(partsOf(*form).modList->itemIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    , EditMod,
    ::testing::Values(EditCase{"descriptionFromAFile",
                               [](ScriptedPrompts& d, const TempFolder& dir) {
                                   d.answerOpen(dir.write("new.txt", "New B\nsecond\n"));
                               },
                               [](MainWindow& f) { return partsOf(f).descriptionFromFileAction; },
                               "DESCRIPTION2", "New B", "description.txt", "New B\nsecond\n",
                               "About B\r\nmore\r\n"},
                      EditCase{"descriptionTyped",
                               [](ScriptedPrompts& d, const TempFolder&) { d.answerText("Typed\nlines"); },
                               [](MainWindow& f) { return partsOf(f).typeDescriptionAction; }, "DESCRIPTION2",
                               "Typed", "description.txt", "Typed\r\nlines\r\n", "About B\r\nmore\r\n"},
                      EditCase{"screenshot",
                               [](ScriptedPrompts& d, const TempFolder& dir) {
                                   d.answerOpen(dir.write("new.bmp", bitmapBytes(2, 2, Qt::green)));
                               },
                               [](MainWindow& f) { return partsOf(f).changeScreenshotAction; }, "SCREENSHOT2",
                               "%d/mod2/sshot.bmp", "sshot.bmp", "@new.bmp", "@original/sshot.bmp"},
                      EditCase{"scripts",
                               [](ScriptedPrompts& d, const TempFolder& dir) {
                                   dir.write("new/script.img", "new script");
                                   d.answerOpen(dir.write("new/main.scm", "new main"));
                               },
                               [](MainWindow& f) { return partsOf(f).changeScriptsAction; }, "", "",
                               "main.scm", "new main", "old main"}),
    [](const auto& row) { return std::string(row.param.name); });

// Asked again for a name that reads back empty, that would end the list, or
// that another entry has as the list shows it; its own in another case is taken.
TEST_F(Catalogue, RenameAsksAgainForANameThatWouldEndTheListOrNamesAnotherEntry)
{
    start(full("0"));
    partsOf(*form).modList->setItemIndex(2);
    for (const std::string name : {"", "VAZIO", "a", " C ", "b"})
        program.dialogs->answerInput(name);
    QTest::keyClick(partsOf(*form).modList, Qt::Key_F2);
    const auto taken = [](const std::string& name) {
        return "message: Another entry of the list is already named " + name +
               " (letter case aside). Choose another name.";
    };
    EXPECT_EQ(
        program.dialogs->shown,
        (Lines{"input: Rename a MOD | MOD name | B", "input: Rename a MOD | MOD name | ",
               "message: The name VAZIO marks the end of the list in the settings file. Choose another name.",
               "input: Rename a MOD | MOD name | VAZIO", taken("A"), "input: Rename a MOD | MOD name | a",
               taken("C"), "input: Rename a MOD | MOD name |  C "}));
    EXPECT_EQ(listTexts(*form), (Lines{"ORIGINAL", "A", "b", "C"}));
    std::string expected = full("0").text();
    expected.replace(expected.find("NAME2=B"), 7, "NAME2=b");
    EXPECT_EQ(program.settings(), expected);
}

// Removed with a name longer than a folder's name may be, in letters of two
// bytes each: the name is cut before the letter the cut would split.
TEST_F(Catalogue, ALongNameIsCutOnALetterForTheRemovedFolder)
{
    std::string name = "a";
    for (int i = 0; i < 150; ++i)
        name += "\u00E9";
    std::string settings = full("0").text();
    settings.replace(settings.find("NAME2=B"), 7, "NAME2=" + name);
    start(settings);
    program.dialogs->answerConfirm(true);
    partsOf(*form).modList->setItemIndex(2);
    partsOf(*form).removeModAction->trigger();

    ASSERT_EQ(removed().size(), 1);
    const std::string kept = removed()[0].toStdString();
    EXPECT_EQ(kept.substr(0, 200), name.substr(0, 199) + " ") << "199 bytes: 'a' and 99 letters";
    EXPECT_TRUE(program.dir.exists("removed/" + kept + "/gtasasf4.b"));
}

TEST_F(Catalogue, AnEditThatCannotBeMadeChangesNothing)
{
    const std::string png = program.dir.write("shot.png", "\x89PNG\r\n\x1a\n not a bitmap at all");
    const std::string game = program.dir.write("gta_sa.exe", "");
    const std::string script = program.dir.write("new/main.scm", "new main");
    program.dir.write("new/script.img", "new script");
    const std::string lonely = program.dir.write("lonely/main.scm", "lonely main");
    std::string settings = full("2").text();
    settings.replace(settings.find("/game/gta_sa.exe"), 16, game);
    start(settings);
    program.dir.write("mod2/main.scm", "old main");
    const auto before = filesUnder(program.dir / "mod2");
    partsOf(*form).modList->setItemIndex(2);

    program.dialogs->answerOpen(png);
    partsOf(*form).changeScreenshotAction->trigger();
    // A pair half replaced would not fit together.
    program.dialogs->answerOpen(lonely);
    partsOf(*form).changeScriptsAction->trigger();
    const RunningProcess running(game);
    program.dialogs->answerOpen(script);
    partsOf(*form).changeScriptsAction->trigger();

    EXPECT_EQ(
        program.dialogs->shown,
        (Lines{
            "open: Where is screenshot file (only BMP)? | bmp | ", "error: Bitmap image is not valid.",
            "open: Where are modded files? (main.scm and script.img) | scm |  | in " + program.dir.path(),
            "message: The folder " + program.dir / "lonely" +
                " has no script.img. A MOD's script files, main.scm and script.img, come together from one "
                "folder: choose a folder that holds both.",
            "open: Where are modded files? (main.scm and script.img) | scm |  | in " + program.dir / "lonely",
            "message: The game is still running. Close it before you change the script files of the MOD "
            "installed.\nCan\u00B4t go further, sorry..."}));
    EXPECT_EQ(program.settings(), settings);
    EXPECT_EQ(filesUnder(program.dir / "mod2"), before);
}

// A pair is replaced whole or not at all: where the second file cannot be
// put in (here a folder stands at its name), the first goes back.
TEST_F(Catalogue, ScriptFilesHalfReplacedGoBack)
{
    start(full("0").text());
    program.dir.write("mod2/main.scm", "old main");
    program.dir.makeFolder("mod2/script.img");
    program.dir.write("new/main.scm", "new main");
    program.dir.write("new/script.img", "new script");
    partsOf(*form).modList->setItemIndex(2);
    program.dialogs->answerOpen(program.dir / "new/main.scm");

    partsOf(*form).changeScriptsAction->trigger();

    ASSERT_EQ(program.dialogs->shown.size(), 2U);
    EXPECT_TRUE(program.dialogs->shown[1].starts_with("message: Couldn't copy file " +
                                                      program.dir / "new/script.img"))
        << program.dialogs->shown[1];
    EXPECT_EQ(program.dir.read("mod2/main.scm"), "old main");
}

// The real prompts, by keyboard only: Delete and "Y" remove, F2 renames.
TEST(CatalogueRealDialogs, RemovesAndRenamesByKeyboard)
{
    TestProgram program("Quorvane", false);
    for (const std::string folder : {"original", "mod1", "mod2"})
        program.dir.write(folder + "/sshot.bmp", bitmapBytes(4, 4, Qt::red));
    SettingsText settings = SettingsText().game(program.dir / "saves/", "/game/gta_sa.exe").lastMod("0");
    int n = 0;
    for (const std::string folder : {"original", "mod1", "mod2"}) {
        const std::string path = program.dir / folder + "/";
        settings.entry(n++, folder, "x", path + "sshot.bmp", path, path);
    }
    program.dir.makeFolder("saves");
    program.writeSettings(settings);
    const auto form = program.start();
    partsOf(*form).modList->setItemIndex(1);

    QString question;
    ModalDriver remove;
    remove.then([&](QWidget* box) {
        question = box->windowTitle();
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key_Y);
    });
    QTest::keyClick(partsOf(*form).modList, Qt::Key_Delete);
    EXPECT_TRUE(remove.done());
    EXPECT_EQ(question.toStdString(), "Quorvane");
    EXPECT_EQ(listTexts(*form), (Lines{"original", "mod2"}));

    ModalDriver rename;
    rename.typeAndAccept("Second");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(partsOf(*form).modList, Qt::Key_F2);
    EXPECT_TRUE(rename.done());
    EXPECT_EQ(listTexts(*form), (Lines{"original", "Second"}));

    ModalDriver kept;
    kept.cancelDialog();
    partsOf(*form).modList->setItemIndex(1);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(partsOf(*form).modList, Qt::Key_Delete);
    EXPECT_TRUE(kept.done());
    EXPECT_EQ(listTexts(*form), (Lines{"original", "Second"}));
}

} // namespace
