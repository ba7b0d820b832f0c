// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntrySaves.h"
#include "Exception.h"
#include "ListBox.h"
#include "ModalDriver.h"
#include "OpenFolder.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "RecordingGameStarter.h"
#include "RunningProcess.h"
#include "SaveGameBytes.h"
#include "SettingsText.h"
#include "SlotVersions.h"
#include "StandInPrograms.h"
#include "TestProgram.h"
#include "TextView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

const std::string GameStillRuns = "message: The game is still running. Close it before you launch a "
                                  "MOD.\nCan\u00B4t go further, sorry...";

// Sets the file's time of change to a local time, as the window shows it.
void setSaved(const std::string& path, const QDateTime& when)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

QDateTime savedOn(int day, int hour)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 6, 7));
}

// A whole save of that title, saved by the game on that day and hour of
// March 2026.
std::string saveOf(const std::string& title, int day, int hour)
{
    SaveGameLayout layout;
    layout.title = title;
    layout.saved = {2026, 3, 0, static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(hour), 6, 7, 0};
    return saveGameBytes(layout);
}

// A configured program with ORIGINAL and "Slots", whose folder holds slot 3
// with two kept versions, the one kept last saved by the game first, and
// slot 5 with only a kept one, not a whole save; the save folder holds the
// slots of the entry installed, slot 1 torn. The files' times say otherwise
// than the dates inside them, as copies made by hand leave them.
class Saves : public ::testing::Test {
protected:
    void SetUp() override
    {
        saves = program.dir.makeFolder("saves") + "/";
        original = program.dir.makeFolder("original") + "/";
        entry = program.dir.makeFolder("entry") + "/";
        exe = program.dir.write("game/gta_sa.exe", "");
        screenshot = program.dir.write("sshot.bmp", bitmapBytes(4, 4, Qt::blue));
        setSaved(program.dir.write("entry/GTASAsf3.b", saveOf("Entry Three", 4, 5)), savedOn(1, 5));
        setSaved(program.dir.write("entry/versions/GTASAsf3.b/2026-03-03T00-00-00.b", first), savedOn(3, 5));
        setSaved(program.dir.write("entry/versions/GTASAsf3.b/2026-03-02T00-00-00.b", second), savedOn(2, 5));
        setSaved(program.dir.write("entry/versions/GTASAsf5.b/2026-03-01T00-00-00.b", "five"), savedOn(1, 5));
        setSaved(program.dir.write("saves/GTASAsf1.b", std::string(1025, 'g')), savedOn(5, 6));
        setSaved(program.dir.write("saves/GTASAsf3.b", saveOf("Game Three", 5, 7)), savedOn(1, 7));
    }

    // Starts the program with "Slots" installed or not, and selects it.
    void begin(bool installed)
    {
        program.writeSettings(SettingsText()
                                  .game(saves, exe, program.dir / "game/data/script/")
                                  .lastMod(installed ? "1" : "0")
                                  .entry(0, "ORIGINAL", "", screenshot, original, original)
                                  .entry(1, "Slots", "", screenshot, entry, entry)
                                  .text());
        form = program.start();
        ASSERT_EQ(partsOf(*form).modList->count(), 2) << ::testing::PrintToString(program.dialogs->shown);
        ListBox& list = *partsOf(*form).modList;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    }

    void openByMenu() { clickMenu(*form, *partsOf(*form).modsMenu, *partsOf(*form).savesAction); }

    // The slot's copies in the entry's folder and the save folder, and its versions, newest first.
    std::vector<std::string> kept(int n) const
    {
        std::vector<std::string> kept;
        for (const std::string& version : slotVersions(entry, n))
            kept.push_back(program.dir.read(version.substr(program.dir.path().size() + 1)));
        return kept;
    }

    TestProgram program;
    RecordingFolders folders;
    std::string saves, original, entry, exe, screenshot;
    const std::string first = saveOf("First", 1, 5);
    const std::string second = saveOf("Second", 2, 5);
    std::unique_ptr<MainWindow> form;
};

// Each line of the window's list, a version indented below its slot.
std::vector<std::string> dialogLines(QWidget* dialog)
{
    std::vector<std::string> lines;
    auto* list = dialog->findChild<QTreeWidget*>();
    if (list == nullptr) {
        ADD_FAILURE() << "no list in " << dialog->windowTitle().toStdString();
        return lines;
    }
    const auto text = [](const QTreeWidgetItem* item) {
        return (item->text(0) + " | " + item->text(1) + " | " + item->text(2) + " | " + item->text(3))
            .toStdString();
    };
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* slot = list->topLevelItem(i);
        lines.push_back(text(slot));
        for (int k = 0; k < slot->childCount(); ++k)
            lines.push_back("  " + text(slot->child(k)));
    }
    return lines;
}

// Keys as a user presses them: to the focused widget of the dialog, made
// active first, as no window manager does it. A dialog that does not get there
// fails the test and is closed, so that the test goes on.
void press(QWidget* dialog, const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>& keys)
{
    dialog->activateWindow();
    const auto focusedInDialog = [dialog] {
        return dialog->isActiveWindow() && dialog->isAncestorOf(QApplication::focusWidget());
    };
    if (!QTest::qWaitFor(focusedInDialog)) {
        ADD_FAILURE() << "the saves window never became active with a focus";
        qobject_cast<QDialog*>(dialog)->reject();
        return;
    }
    for (const auto& [key, modifiers] : keys)
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Esc, as a user closes the window; a window that stays fails the test and is closed.
void close(QWidget* dialog)
{
    press(dialog, {{Qt::Key_Escape, {}}});
    if (!QTest::qWaitFor([dialog] { return !dialog->isVisible(); })) {
        ADD_FAILURE() << "Esc did not close the saves window";
        qobject_cast<QDialog*>(dialog)->reject();
    }
}

std::vector<std::string> listed(bool installed)
{
    const std::string current = installed ? ": in the game now" : "";
    const std::string game = ", 12%, day 3 14:05, played 13:46 | 2026-03-";
    const std::string none = installed ? " |  | no save in the game | " : " |  | no save | ";
    const std::vector<std::string> slot3 = {installed ? "Slot 3" + current + " | Game Three" + game +
                                                            "05 07:06 | 198 KiB"
                                                      : "Slot 3 | Entry Three" + game + "04 05:06 | 198 KiB",
                                            "  kept version | Second" + game + "02 05:06 | 198 KiB",
                                            "  kept version | First" + game + "01 05:06 | 198 KiB"};
    std::vector<std::string> lines = {installed ? "Slot 1" + current + " | not a whole save |  | 1.0 KiB"
                                                : "Slot 1 |  | no save | ",
                                      "Slot 2" + none};
    lines.insert(lines.end(), slot3.begin(), slot3.end());
    for (const std::string& more :
         {"Slot 4" + none, "Slot 5" + none, std::string("  kept version | not a whole save |  | 4 bytes"),
          "Slot 6" + none, "Slot 7" + none, "Slot 8" + none})
        lines.push_back(more);
    return lines;
}

// How the window is opened: the Mods menu, or the entry's context menu,
// opened with the right button or the menu key.
enum class Open { ModsMenu, RightClick, MenuKey };

struct Opening {
    const char* name;
    bool installed;
    Open by;
};

void PrintTo(const Opening& o, std::ostream* os)
{
    *os << o.name;
}

class SavesListed : public Saves, public ::testing::WithParamInterface<Opening> { };

TEST_P(SavesListed, ShowEachSlotsCurrentCopyAndItsVersionsNewestFirst)
{
    begin(GetParam().installed);
    std::vector<std::string> lines;
    QString title;
    ModalDriver driver;
    driver.then([&](QWidget* dialog) {
        lines = dialogLines(dialog);
        title = dialog->windowTitle();
        const char* output = std::getenv("QUORVANE_TEST_OUTPUT");
        if (output != nullptr && GetParam().installed) {
            QDir().mkpath(output);
            dialog->grab().save(QString(output) + "/saves-window.png");
        }
        close(dialog);
    });

    if (GetParam().by != Open::ModsMenu) {
        // Through the window, as the X server's clicks come, so that Qt makes
        // the context menu event of the right button.
        ListBox& list = *partsOf(*form).modList;
        const auto rightClick = [&](int k) {
            const QPoint at = list.viewport()->mapTo(form.get(), list.visualItemRect(list.item(k)).center());
            QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
        };
        QMenu* menu = nullptr;
        rightClick(0);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu over an entry not highlighted";
        if (GetParam().by == Open::RightClick)
            rightClick(1);
        else {
            // What the X server's menu key becomes, which no key the test
            // sends through the window turns into.
            QContextMenuEvent key(QContextMenuEvent::Keyboard, {}, QCursor::pos());
            QApplication::sendEvent(list.viewport(), &key);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        })) << "no context menu";
        EXPECT_TRUE(menu->actions().contains(partsOf(*form).savesAction));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        openByMenu();
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.done(); })) << "the saves window never opened";
    EXPECT_EQ(title.toStdString(), "Saves of Slots");
    EXPECT_EQ(lines, listed(GetParam().installed));
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, SavesListed,
                         ::testing::Values(Opening{"NotInstalledByTheModsMenu", false, Open::ModsMenu},
                                           Opening{"InstalledByTheModsMenu", true, Open::ModsMenu},
                                           Opening{"ByTheRightButton", false, Open::RightClick},
                                           Opening{"ByTheMenuKey", false, Open::MenuKey}),
                         [](const auto& row) { return std::string(row.param.name); });

class SavesBroughtBack : public Saves, public ::testing::WithParamInterface<bool> { };

// The second version of slot 3 listed, the one the game saved first, chosen
// with the arrows and brought back with Enter: it is the slot's copy, and the
// copy it replaced the newest version.
TEST_P(SavesBroughtBack, ByTheKeyboardKeepingTheCopyReplaced)
{
    const bool installed = GetParam();
    begin(installed);
    program.dialogs->answerConfirm(true);
    const std::string current = (installed ? saves : entry) + "GTASAsf3.b";
    const std::string replaced = program.dir.read(current.substr(program.dir.path().size() + 1));
    std::vector<std::string> lines;
    ModalDriver driver;
    driver.then([&](QWidget* dialog) {
        press(dialog, {{Qt::Key_Down, {}},
                       {Qt::Key_Down, {}},
                       {Qt::Key_Down, {}},
                       {Qt::Key_Down, {}},
                       {Qt::Key_Return, {}}});
        lines = dialogLines(dialog);
        close(dialog);
    });

    openByMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.done(); })) << "the saves window never opened";
    EXPECT_EQ(program.dir.read(current.substr(program.dir.path().size() + 1)), first);
    EXPECT_EQ(kept(3), (std::vector<std::string>{replaced, first, second}));
    EXPECT_EQ(lines.size(), 8 + kept(3).size() + 1) << "the list shows the versions as they are now";
    const std::string game = ", 12%, day 3 14:05, played 13:46, saved 2026-03-0";
    const std::string replacedSave =
        GetParam() ? "Game Three" + game + "5 07:06" : "Entry Three" + game + "4 05:06";
    EXPECT_EQ(program.dialogs->shown,
              std::vector<std::string>{"confirm: " +
                                       msgBringBackOlder(3, "First" + game + "1 05:06", replacedSave)});
}

INSTANTIATE_TEST_SUITE_P(, SavesBroughtBack, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? "IntoTheGame" : "IntoTheEntrysFolder"; });

// A slot a launch filed aside belongs to no entry: every entry's window
// lists it under its slot, and brings it back with its CLEO state, the copy
// aside staying where it is.
TEST_F(Saves, ACopyFiledAsideIsListedAndBroughtBackWithItsState)
{
    program.dir.makeFolder("game/cleo/cleo_saves");
    const std::string aside = saveOf("Aside Two", 6, 8);
    program.dir.write("unsorted/2026-03-06T08-07-00/GTASAsf2.b", aside);
    program.dir.write("unsorted/2026-03-06T08-07-00/GTASAsf2.cleo", "aside state");
    begin(false);
    std::vector<std::string> lines;
    ModalDriver driver;
    driver.then([&](QWidget* dialog) {
        lines = dialogLines(dialog);
        press(dialog, {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}});
        close(dialog);
    });

    openByMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.done(); })) << "the saves window never opened";
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[2], "  kept aside in unsorted/2026-03-06T08-07-00 | Aside Two, 12%, day 3 14:05, played "
                        "13:46 | 2026-03-06 08:06 | 198 KiB");
    EXPECT_EQ(program.dir.read("entry/GTASAsf2.b"), aside);
    EXPECT_EQ(program.dir.read("entry/GTASAsf2.cleo"), "aside state");
    EXPECT_EQ(program.dir.read("unsorted/2026-03-06T08-07-00/GTASAsf2.b"), aside);
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// The description pane names the newest of the entry's current copies by
// the date inside it: the save folder's for the entry installed, its own
// folder's otherwise; a torn copy or a file's later time does not count,
// and an entry without a save shows no such line.
TEST_F(Saves, DescriptionPaneShowsTheNewestSave)
{
    setSaved(program.dir.write("entry/GTASAsf6.b", saveOf("Older Six", 3, 9)), savedOn(9, 9));
    for (const bool installed : {false, true}) {
        begin(installed);
        const std::string head = installed ? TextInstalled + "\r\n" : "";
        const std::string title = installed ? "Game Three" : "Entry Three";
        EXPECT_EQ(partsOf(*form).description->text(),
                  head + "Last save: " + title + ", 12%, played 13:46\r\n\r\n");
        ListBox& list = *partsOf(*form).modList;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
        // ORIGINAL, installed or without a save.
        EXPECT_EQ(partsOf(*form).description->text(),
                  installed ? "\r\n"
                            : TextInstalled + "\r\nLast save: Game Three, 12%, played 13:46\r\n\r\n");
        form.reset();
    }
}

// Show folder opens the slot's versions, or the entry's folder for a slot
// with none, and says so when no file manager opens it.
TEST_F(Saves, ShowFolderOpensTheSlotsVersionsOrTheEntrysFolder)
{
    begin(false);
    ModalDriver driver;
    driver.then([&](QWidget* dialog) {
        press(dialog, {{Qt::Key_F, Qt::AltModifier}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return folders.opened.size() == 1; }));
        press(dialog, {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_F, Qt::AltModifier}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return folders.opened.size() == 2; }));
        folders.answer = false;
        press(dialog, {{Qt::Key_F, Qt::AltModifier}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return folders.opened.size() == 3; }));
        close(dialog);
    });

    openByMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.done(); })) << "the saves window never opened";
    const std::string versions = slotVersionsFolder(entry, 3);
    EXPECT_EQ(folders.opened, (std::vector<std::string>{entry, versions, versions}));
    EXPECT_EQ(program.dialogs->shown,
              std::vector<std::string>{"error: No file manager could open the folder " + versions + "."});
}

// While the game runs, the window does not open, and a version is not
// brought back.
TEST_F(Saves, RefusedWhileTheGameRuns)
{
    begin(true);
    const auto before = filesUnder(program.dir.path());
    {
        const RunningProcess game(exe);
        ModalDriver none;
        openByMenu();
        EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{GameStillRuns});
    }

    std::optional<RunningProcess> game;
    ModalDriver driver;
    driver.then([&](QWidget* dialog) {
        game.emplace(exe);
        press(dialog,
              {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_B, Qt::AltModifier}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.dialogs->shown.size() == 2; }))
            << "Bring back went on under the game";
        close(dialog);
    });
    openByMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.done(); })) << "the saves window never opened";
    EXPECT_EQ(program.dialogs->shown, (std::vector<std::string>{GameStillRuns, GameStillRuns}));
    EXPECT_EQ(filesUnder(program.dir.path()), before);
}

// Without a test's recorder, a folder goes to the desktop's xdg-open.
TEST(OpenFolder, HandsTheFolderToXdgOpen)
{
    StandInPrograms programs(true);
    programs.addRecorder("xdg-open");
    const std::string folder = "/nowhere/mod1/versions/GTASAsf3.b/";

    ASSERT_NO_THROW(openFolder(folder));

    EXPECT_EQ(waitForRecord(programs.recordOf("xdg-open")).arguments, std::vector<std::string>{folder});
}

// An xdg-open that is missing or fails is said, not taken for a folder shown:
// its status 3 is "no tool found", that is no file manager.
struct FailingOpener {
    const char* name;
    std::optional<int> status; // none: no xdg-open
    std::string error;
};

void PrintTo(const FailingOpener& row, std::ostream* os)
{
    *os << row.name;
}

class OpenFolderFailing : public ::testing::TestWithParam<FailingOpener> { };

TEST_P(OpenFolderFailing, SaysWhyNothingShowsTheFolder)
{
    StandInPrograms programs(true);
    if (GetParam().status)
        programs.addFailing("xdg-open", *GetParam().status);
    try {
        openFolder("/saves/");
        ADD_FAILURE() << "the failure went unsaid";
    } catch (const Exception& error) {
        EXPECT_EQ(error.message(), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , OpenFolderFailing,
    ::testing::Values(
        FailingOpener{"noXdgOpen", std::nullopt, "No file manager is installed to show the folder /saves/"},
        FailingOpener{"noToolFound", 3, "No file manager is installed to show the folder /saves/"},
        FailingOpener{"actionFailed", 4,
                      "No file manager could open the folder /saves/\nxdg-open ended with exit status 4"}),
    [](const auto& row) { return std::string(row.param.name); });

// Bringing back a version older than the copy it replaces, by the date and
// play time inside both, or one that is not a whole save, asks first.
struct Doubt {
    const char* name;
    SaveGameLayout version, current;
    bool asks;
    bool yes;
};

void PrintTo(const Doubt& d, std::ostream* os)
{
    *os << d.name;
}

class BringBackDoubt : public ::testing::TestWithParam<Doubt> { };

SaveGameLayout savedAt(std::uint16_t day, std::uint32_t playMinutes)
{
    SaveGameLayout layout;
    layout.saved[3] = day;
    layout.playTimeMs = playMinutes * 60000u;
    return layout;
}

TEST_P(BringBackDoubt, AsksBeforeAnOlderOrTornVersion)
{
    const Doubt& row = GetParam();
    TestProgram program;
    const std::string entry = program.dir.makeFolder("entry") + "/";
    const std::string saves = program.dir.makeFolder("saves") + "/";
    const std::string version = saveGameBytes(row.version);
    std::string torn = version;
    torn.resize(row.version.title == "torn" ? 100 : torn.size());
    program.dir.write("entry/versions/GTASAsf2.b/2026-03-01T00-00-00.b", torn);
    const std::string current = saveGameBytes(row.current);
    program.dir.write("entry/GTASAsf2.b", current);
    if (row.asks)
        program.dialogs->answerConfirm(row.yes);

    EntrySaves entrySaves(entry, saves, false, "");
    entrySaves.list();
    entrySaves.bringBack(2, 0);
    EXPECT_EQ(program.dialogs->shown.size(), row.asks ? 1u : 0u)
        << ::testing::PrintToString(program.dialogs->shown);
    EXPECT_EQ(program.dir.read("entry/GTASAsf2.b"), row.asks && !row.yes ? current : torn);
}

INSTANTIATE_TEST_SUITE_P(
    , BringBackDoubt,
    ::testing::Values(Doubt{"NewerGoesBackUnasked", savedAt(22, 50), savedAt(21, 40), false, false},
                      Doubt{"OlderByItsDateAsks", savedAt(20, 50), savedAt(21, 40), true, true},
                      Doubt{"OlderByItsPlayTimeAsks", savedAt(21, 30), savedAt(21, 40), true, true},
                      Doubt{"NoLeavesTheCopy", savedAt(20, 50), savedAt(21, 40), true, false},
                      Doubt{"TornAsks",
                            [] {
                                SaveGameLayout l;
                                l.title = "torn";
                                return l;
                            }(),
                            savedAt(21, 40), true, true}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
