// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "CatalogueEntry.h"
#include "IniFile.h"
#include "ListBox.h"
#include "PictureView.h"
#include "ProgramMessages.h"
#include "SettingsText.h"
#include "TestProgram.h"
#include "TextView.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Settings with the game's two keys and entry 0 only.
SettingsText oneEntry(const std::string& name, const std::string& description, const std::string& screenshot)
{
    return SettingsText()
        .game("/s/", "/g/gta_sa.exe")
        .entry(0, name, description, screenshot, "/mods/0/", "/saves/0/");
}

// A configured program with three entries: red, green and a JPEG-named one.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        red = program.dir.write("red.bmp", bitmapBytes(20, 10, Qt::red));
        green = program.dir.write("green.bmp", bitmapBytes(20, 10, Qt::green));
    }

    // Entry 1 is named `greenName`.
    SettingsText configured(const std::string& lastMod = "0",
                            const std::string& greenName = "Green mod") const
    {
        return SettingsText()
            .game("/saves/", "/game/gta_sa.exe", "/game/data/script/")
            .lastMod(lastMod)
            .entry(0, "ORIGINAL", "Play original", red, "/mods/0/", "/saves/0/")
            .entry(1, greenName, "", green, "/mods/1/", "/saves/1/");
    }

    void writeConfigured(const std::string& lastMod = "0") { program.writeSettings(configured(lastMod)); }

    // GoogleTest builds a new fixture for each test, so recorded dialogs do not carry over from
    // one test to the next.
    TestProgram program;
    std::string red, green;
};

QRgb centrePixel(const PictureView& image)
{
    const QImage picture = image.picture();
    return picture.pixel(picture.width() / 2, picture.height() / 2);
}

TEST_F(MainWindowTest, ConfiguredStartLoadsTextsAndListsTheCatalogue)
{
    writeConfigured();
    const auto form = program.start();

    EXPECT_EQ(form->caption(), "Quorvane V 0.7");
    EXPECT_EQ(listTexts(*form), (std::vector<std::string>{"ORIGINAL", "Green mod"}));
    EXPECT_EQ(program.settings(), configured().text()) << "the start reads the settings and writes nothing";
    EXPECT_EQ(form->game().saveFolder, "/saves/");
    EXPECT_EQ(form->game().exeFile, "/game/gta_sa.exe");
    EXPECT_EQ(form->game().scriptsFolder, "/game/data/script/");
    EXPECT_EQ(IniFile(program.settingsPath()).readString("DESCRIPTION", "LASTMOD", ""), "0");
    EXPECT_EQ(partsOf(*form).description->text(), "");
    EXPECT_EQ(partsOf(*form).screenshot->picture().size(), QSize(350, 239)) << "the default picture";
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
    EXPECT_TRUE(partsOf(*form).modList->hasFocus() || !form->isActiveWindow());
}

// Makes another window the active one, then the main window again.
void activateAgain(MainWindow& form)
{
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }))
        << "the other window was not activated";
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isActiveWindow(); }))
        << "the main window was not activated again";
}

TEST_F(MainWindowTest, ALaterActivationNeitherReloadsNorAsksAgain)
{
    writeConfigured();
    const auto form = program.start();
    partsOf(*form).modList->setItemIndex(1);

    program.writeSettings(configured("0", "Changed"));
    activateAgain(*form);
    EXPECT_EQ(listTexts(*form), (std::vector<std::string>{"ORIGINAL", "Green mod"}))
        << "the list was loaded again";
    EXPECT_EQ(partsOf(*form).modList->itemIndex(), 1);

    program.writeSettings("");
    activateAgain(*form);
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{})
        << "the first-start questions were asked again";
    EXPECT_EQ(program.settings(), "") << "no setup ran again";
    EXPECT_EQ(form->game().saveFolder, "/saves/");
    EXPECT_FALSE(application.terminated());
}

TEST_F(MainWindowTest, FormLayout)
{
    writeConfigured();
    const auto form = program.start();

    // The required place of each control in the client area, as the user sees it.
    const QWidget* client = form->client();
    const std::pair<const QWidget*, QRect> required[] = {
        {client, QRect(0, 0, 386, 277)},
        {partsOf(*form).modList, QRect(0, 0, 137, 273)},
        {partsOf(*form).description, QRect(144, 0, 241, 81)},
        {partsOf(*form).screenshot, QRect(144, 88, 240, 185)},
    };
    EXPECT_EQ(form->pos(), QPoint(200, 108)) << "the window's place on the screen";
    EXPECT_TRUE(form->rect().contains(QRect(client->mapTo(form.get(), QPoint(0, 0)), client->size())))
        << "the whole client area is in the window";
    for (const auto& [control, rect] : required) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_TRUE(control->isVisible());
        EXPECT_EQ(QRect(control->mapTo(client, QPoint(0, 0)), control->size()), rect);
        EXPECT_EQ(control->visibleRegion().boundingRect(), QRect(QPoint(0, 0), rect.size()))
            << "drawn whole, covered by nothing";
    }
    EXPECT_EQ(partsOf(*form).modList->toolTip().toStdString(), "Double click to run this MOD");
    EXPECT_TRUE(partsOf(*form).description->isReadOnly());
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "fixed size";
}

TEST_F(MainWindowTest, SelectionByMouseAndKeysShowsScreenshotAndDescription)
{
    writeConfigured();
    const auto form = program.start();
    ListBox& list = *partsOf(*form).modList;

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    EXPECT_EQ(centrePixel(*partsOf(*form).screenshot), QColor(Qt::red).rgb());
    EXPECT_EQ(partsOf(*form).description->text(), TextInstalled + "\r\nPlay original\r\n")
        << "LASTMOD names entry 0";

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(centrePixel(*partsOf(*form).screenshot), QColor(Qt::green).rgb());
    EXPECT_EQ(partsOf(*form).description->text(), "\r\n") << "an empty description shows one empty line";
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});

    const char* output = std::getenv("QUORVANE_TEST_OUTPUT");
    if (output != nullptr) {
        QDir().mkpath(output);
        form->grab().save(QString(output) + "/main-window.png");
    }
}

// Mods made on Windows carry their texts in its Western code page.
TEST_F(MainWindowTest, TextsThatAreNotUtf8AreShownAsWindows1252AndKeptAsTheyAre)
{
    const std::string settings = SettingsText()
                                     .game("/saves/", "/game/gta_sa.exe", "/game/data/script/")
                                     .lastMod("0")
                                     .entry(0, "Caf\xE9 \x80", "D\xE9j\xE0 vu", red, "/mods/0/", "/saves/0/")
                                     .entry(1, "Caf\xC3\xA9", "", green, "/mods/1/", "/saves/1/");
    program.writeSettings(settings);
    const auto form = program.start();
    ListBox& list = *partsOf(*form).modList;

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());

    EXPECT_EQ(list.item(0)->text(), QString::fromUtf8("Caf\u00E9 \u20AC"));
    EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("Caf\u00E9"));
    EXPECT_EQ(partsOf(*form).description->toPlainText(),
              QString::fromStdString(TextInstalled) + QString::fromUtf8("\nD\u00E9j\u00E0 vu"));
    EXPECT_EQ(form->catalogue().at(0).name, "Caf\xE9 \x80");
    EXPECT_EQ(partsOf(*form).description->text(), TextInstalled + "\r\nD\xE9j\xE0 vu\r\n");
    EXPECT_EQ(program.settings(), settings);
}

TEST_F(MainWindowTest, NonBitmapPictureShowsEmptyAndIsReplacedInTheRecord)
{
    const std::string jpeg = program.dir / "shot.jpg";
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(QString::fromStdString(jpeg), "JPG"));
    program.writeSettings(oneEntry("J", "d", jpeg));
    const auto form = program.start();
    ASSERT_EQ(partsOf(*form).modList->count(), 1) << ::testing::PrintToString(program.dialogs->shown);

    partsOf(*form).modList->setItemIndex(0);
    EXPECT_TRUE(partsOf(*form).screenshot->picture().isNull());
    const CatalogueEntry& mod = form->catalogue().at(0);
    EXPECT_EQ(mod.picture.getKind(), Picture::Kind::Bitmap);
}

TEST_F(MainWindowTest, ScreenshotGoneSinceTheStartShowsEmpty)
{
    writeConfigured();
    const auto form = program.start();
    ASSERT_EQ(partsOf(*form).modList->count(), 2) << ::testing::PrintToString(program.dialogs->shown);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(green)));

    partsOf(*form).modList->setItemIndex(1);
    EXPECT_TRUE(partsOf(*form).screenshot->picture().isNull());
    partsOf(*form).modList->setItemIndex(0);
    EXPECT_EQ(centrePixel(*partsOf(*form).screenshot), QColor(Qt::red).rgb());
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
}

// One row for the LASTMOD test: a value that is no integer and the message it must give. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct BadLastMod {
    const char* name;
    std::string lastMod;
    std::string error;
};

class MainWindowLastMod : public MainWindowTest, public ::testing::WithParamInterface<BadLastMod> { };

TEST_P(MainWindowLastMod, NotAnIntegerShowsTheConversionErrorAndLeavesTheListEmpty)
{
    writeConfigured(GetParam().lastMod);
    const auto form = program.start();

    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{"error: " + GetParam().error});
    EXPECT_EQ(partsOf(*form).modList->count(), 0);
    EXPECT_EQ(form->caption(), "Quorvane V 0.7");
}

INSTANTIATE_TEST_SUITE_P(, MainWindowLastMod,
                         ::testing::Values(BadLastMod{"letters", "abc",
                                                      "'abc' is not a valid integer value."},
                                           BadLastMod{"empty", "", "'' is not a valid integer value."}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowTest, NoSelectionRaisesTheListIndexError)
{
    writeConfigured();
    const auto form = program.start();

    application.guard([&] { form->showSelectedMod(); });
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{"error: List index out of bounds (-1)"});
}

TEST_F(MainWindowTest, AboutShowsTheProgramAndWhereItKeepsItsFiles)
{
    writeConfigured();
    const auto form = program.start();

    clickMenu(*form, *partsOf(*form).helpMenu, *partsOf(*form).aboutAction);
    EXPECT_EQ(program.dialogs->shown,
              std::vector<std::string>{"about: Quorvane 0.7.0 | " + program.programFolder() + " | " +
                                       program.settingsPath() + " | /saves/"});
    EXPECT_EQ(program.settings(), configured().text());
}

// The menus open with Alt and their underlined letters, and choose their
// commands by them; what they show is their captions.
TEST_F(MainWindowTest, MenusOpenAndChooseByTheirUnderlinedLetters)
{
    writeConfigured();
    const auto form = program.start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    struct Command {
        QAction* action;
        const char* caption;
        char letter;
    };
    for (const auto& [action, caption, letter] :
         {Command{partsOf(*form).modsMenu->menuAction(), "Mods", 'M'},
          Command{partsOf(*form).addModAction, "Add a MOD", 'A'},
          Command{partsOf(*form).savesAction, "Saves of this MOD", 'S'},
          Command{partsOf(*form).removeModAction, "Remove a MOD", 'R'},
          Command{partsOf(*form).renameModAction, "Rename a MOD", 'N'},
          Command{partsOf(*form).modsMenu->findChild<QMenu*>()->menuAction(), "Edit a MOD", 'E'},
          Command{partsOf(*form).quitAction, "Quit", 'Q'},
          Command{partsOf(*form).helpMenu->menuAction(), "Help", 'H'},
          Command{partsOf(*form).aboutAction, "About", 'A'}}) {
        ASSERT_NE(action, nullptr) << caption;
        EXPECT_EQ(action->iconText().toStdString(), caption);
        EXPECT_EQ(QKeySequence::mnemonic(action->text()), QKeySequence(Qt::ALT | letter))
            << caption << " has " << letter << " underlined";
    }
    EXPECT_EQ(partsOf(*form).quitAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QTest::keyClick(form.get(), Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return partsOf(*form).helpMenu->isVisible(); }))
        << "Alt+H did not open Help";
    QTest::keyClick(partsOf(*form).helpMenu, Qt::Key_A);
    EXPECT_EQ(program.dialogs->shown.size(), 1u);

    // Alt alone goes to the menu bar, and the arrow keys from there.
    QTest::keyClick(form.get(), Qt::Key_Alt);
    QTest::keyClick(form->menuBar(), Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return partsOf(*form).modsMenu->isVisible(); }))
        << "Alt, Down did not open Mods";
    QTest::keyClick(partsOf(*form).modsMenu, Qt::Key_Escape);
}

// Ctrl+Q, as the window's close button, closes the window and nothing else.
TEST_F(MainWindowTest, CtrlQClosesTheWindow)
{
    writeConfigured();
    const auto form = program.start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); })) << "Ctrl+Q did not close the window";
    EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
    EXPECT_EQ(program.settings(), configured().text());
}

TEST(MainWindowRenamed, ARenamedExecutableReadsItsOwnSettingsAndTitle)
{
    TestProgram program("AbcDef.Setup.exe");
    EXPECT_EQ(application.title(), "Abcdef");
    EXPECT_EQ(program.settingsPath(), program.dir / "AbcDef.Setup.INI");
    const std::string shot = program.dir.write("a.bmp", bitmapBytes(4, 4, Qt::blue));
    program.dir.write("Quorvane.INI", oneEntry("Not mine", "", shot));
    program.writeSettings(oneEntry("Mine", "", shot));

    const auto form = program.start();
    ASSERT_EQ(partsOf(*form).modList->count(), 1);
    EXPECT_EQ(form->catalogue().at(0).name, "Mine");
}

} // namespace
