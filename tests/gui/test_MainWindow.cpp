/*
 * Runs the main window from a settings file written by the test and compares the list,
 * description, screenshot, menus and recorded dialogs with that file. The order matters in each
 * test: the settings are written, then program.Start() reads them and gives the form, and then the
 * test selects, clicks or types. Selecting an entry is what loads its picture, while the catalogue
 * itself is read at the start alone. Dialogs end up as strings in program.Dialogs->Shown, so a
 * test can compare them or require that there were none.
 */
#include "Application.h"
#include "Image.h"
#include "IniFile.h"
#include "ListBox.h"
#include "Memo.h"
#include "ProgramMessages.h"
#include "SettingsText.h"
#include "StartMod.h"
#include "TGTAMod.h"
#include "TestProgram.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Settings with the game's two keys and entry 0 only.
SettingsText OneEntry(const std::string& name, const std::string& description, const std::string& screenshot)
{
    // No test that uses these settings looks at the game paths, so they need not match those of
    // Configured().
    return SettingsText()
        .Game("/s/", "/g/gta_sa.exe")
        .Entry(0, name, description, screenshot, "/mods/0/", "/saves/0/");
}

// A configured program with three entries: red, green and a JPEG-named one.
class MainWindow : public ::testing::Test {
protected:
    // The pictures are real files because the form reads them from disk on selection. Each is
    // filled with one colour of its own, so a single pixel tells which entry is on show.
    void SetUp() override
    {
        red = program.Dir.Write("red.bmp", BitmapBytes(20, 10, Qt::red));
        green = program.Dir.Write("green.bmp", BitmapBytes(20, 10, Qt::green));
    }

    // Entry 1 is named `greenName`.
    SettingsText Configured(const std::string& lastMod = "0",
                            const std::string& greenName = "Green mod") const
    {
        // Returns the builder instead of writing it, so that a test can also compare
        // program.Settings() with Configured().Text(). The description of entry 1 is empty on
        // purpose: the selection test relies on it.
        return SettingsText()
            .Game("/saves/", "/game/gta_sa.exe", "/game/data/script/")
            .LastMod(lastMod)
            .Entry(0, "ORIGINAL", "Play original", red, "/mods/0/", "/saves/0/")
            .Entry(1, greenName, "", green, "/mods/1/", "/saves/1/");
    }

    // Call this before program.Start(), which reads the file; a form that is already running does
    // not notice a later write.
    void WriteConfigured(const std::string& lastMod = "0") { program.WriteSettings(Configured(lastMod)); }

    // GoogleTest builds a new fixture for each test, so recorded dialogs do not carry over from
    // one test to the next.
    TestProgram program;
    std::string red, green;
};

// Takes the pixel at half the width and height, which is (10, 5) for a 20 by 10 picture. The
// picture must not be null, as it would have no such pixel; tests that expect an empty picture
// check isNull() instead.
QRgb CentrePixel(const TImage& image)
{
    const QImage picture = image.Picture();
    return picture.pixel(picture.width() / 2, picture.height() / 2);
}

TEST_F(MainWindow, ConfiguredStartLoadsTextsAndListsTheCatalogue)
{
    WriteConfigured();
    const auto form = program.Start();

    EXPECT_EQ(form->Caption(), "Quorvane V 0.7");
    EXPECT_EQ(ListTexts(*form), (std::vector<std::string>{"ORIGINAL", "Green mod"}));
    EXPECT_EQ(program.Settings(), Configured().Text()) << "the start reads the settings and writes nothing";
    EXPECT_EQ(form->Game.SaveFolder, "/saves/");
    EXPECT_EQ(form->Game.ExeFile, "/game/gta_sa.exe");
    EXPECT_EQ(form->Game.ScriptsFolder, "/game/data/script/");
    // The default is empty, so a missing LASTMOD would fail here instead of passing for "0".
    EXPECT_EQ(TIniFile(program.SettingsPath()).ReadString("DESCRIPTION", "LASTMOD", ""), "0");
    // LASTMOD names entry 0, yet the start selects nothing: the description stays empty and the
    // default picture is on show until the user picks an entry.
    EXPECT_EQ(form->Description->Text(), "");
    EXPECT_EQ(form->Screenshot->Picture().size(), QSize(350, 239)) << "the default picture";
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
    // A window has focus only while it is active, and the desktop may not have activated it yet,
    // so an inactive window is accepted as well.
    EXPECT_TRUE(form->ModList->hasFocus() || !form->isActiveWindow());
}

// Makes another window the active one, then the main window again.
void ActivateAgain(TForm1& form)
{
    // The second window takes the activation away, as a form that is already active would get no
    // new activation. It lives until this function returns, so it is still there when the form is
    // activated again.
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation arrives through the event loop, so it has to be waited for. A failed ASSERT
    // leaves this helper only; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }))
        << "the other window was not activated";
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isActiveWindow(); }))
        << "the main window was not activated again";
}

TEST_F(MainWindow, ALaterActivationNeitherReloadsNorAsksAgain)
{
    WriteConfigured();
    const auto form = program.Start();
    // The start leaves nothing selected, so a selection of 1 that survives shows that the list was
    // not filled again.
    form->ModList->SetItemIndex(1);

    // The file now differs from the list, so a reload would show up as "Changed" in place of
    // "Green mod".
    program.WriteSettings(Configured("0", "Changed"));
    ActivateAgain(*form);
    EXPECT_EQ(ListTexts(*form), (std::vector<std::string>{"ORIGINAL", "Green mod"}))
        << "the list was loaded again";
    EXPECT_EQ(form->ModList->ItemIndex(), 1);

    // With empty settings a repeated start would have to ask its questions and write a new file;
    // the checks below rule out both.
    program.WriteSettings("");
    ActivateAgain(*form);
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{})
        << "the first-start questions were asked again";
    EXPECT_EQ(program.Settings(), "") << "no setup ran again";
    EXPECT_EQ(form->Game.SaveFolder, "/saves/");
    EXPECT_FALSE(Application.Terminated());
}

TEST_F(MainWindow, FormLayout)
{
    WriteConfigured();
    const auto form = program.Start();

    // The required place of each control in the client area, as the user sees it.
    const QWidget* client = form->Client();
    // Positions are relative to the client area, not to the window, whose menu bar would shift
    // them.
    const std::pair<const QWidget*, QRect> required[] = {
        {client, QRect(0, 0, 386, 277)},
        {form->ModList, QRect(0, 0, 137, 273)},
        {form->Description, QRect(144, 0, 241, 81)},
        {form->Screenshot, QRect(144, 88, 240, 185)},
    };
    EXPECT_EQ(form->pos(), QPoint(200, 108)) << "the window's place on the screen";
    EXPECT_TRUE(form->rect().contains(QRect(client->mapTo(form.get(), QPoint(0, 0)), client->size())))
        << "the whole client area is in the window";
    for (const auto& [control, rect] : required) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_TRUE(control->isVisible());
        EXPECT_EQ(QRect(control->mapTo(client, QPoint(0, 0)), control->size()), rect);
        // The visible region is in the control's own coordinates, so it is compared with a
        // rectangle at (0, 0). A neighbour lying on top along an edge, or a parent cutting the
        // control off, would make it smaller.
        EXPECT_EQ(control->visibleRegion().boundingRect(), QRect(QPoint(0, 0), rect.size()))
            << "drawn whole, covered by nothing";
    }
    EXPECT_EQ(form->ModList->toolTip().toStdString(), "Double click to run this MOD");
    EXPECT_TRUE(form->Description->isReadOnly());
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "fixed size";
}

TEST_F(MainWindow, SelectionByMouseAndKeysShowsScreenshotAndDescription)
{
    WriteConfigured();
    const auto form = program.Start();
    TListBox& list = *form->ModList;

    // Item rectangles are in viewport coordinates, and the viewport is the widget that receives
    // the mouse, so the click goes there and not to the list itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    EXPECT_EQ(CentrePixel(*form->Screenshot), QColor(Qt::red).rgb());
    // The installed text comes first only for the entry that LASTMOD names; entry 1 below is shown
    // without it.
    EXPECT_EQ(form->Description->Text(), TextInstalled + "\r\nPlay original\r\n") << "LASTMOD names entry 0";

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(CentrePixel(*form->Screenshot), QColor(Qt::green).rgb());
    EXPECT_EQ(form->Description->Text(), "\r\n") << "an empty description shows one empty line";
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});

    // The picture of the window is saved only when the variable names a folder. The result of
    // saving is not checked, so a failure there does not fail the test.
    const char* output = std::getenv("QUORVANE_TEST_OUTPUT");
    if (output != nullptr) {
        QDir().mkpath(output);
        form->grab().save(QString(output) + "/main-window.png");
    }
}

// Mods made on Windows carry their texts in its Western code page.
TEST_F(MainWindow, TextsThatAreNotUtf8AreShownAsWindows1252AndKeptAsTheyAre)
{
    // The bytes E9 and 80 in entry 0 are not valid UTF-8 and must be read as Windows-1252, giving
    // an accented e and the euro sign. Entry 1 holds C3 A9, valid UTF-8 for the same accented e,
    // so the encoding is chosen for each text and not for the whole file.
    const std::string settings = SettingsText()
                                     .Game("/saves/", "/game/gta_sa.exe", "/game/data/script/")
                                     .LastMod("0")
                                     .Entry(0, "Caf\xE9 \x80", "D\xE9j\xE0 vu", red, "/mods/0/", "/saves/0/")
                                     .Entry(1, "Caf\xC3\xA9", "", green, "/mods/1/", "/saves/1/");
    program.WriteSettings(settings);
    const auto form = program.Start();
    TListBox& list = *form->ModList;

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());

    EXPECT_EQ(list.item(0)->text(), QString::fromUtf8("Caf\u00E9 \u20AC"));
    EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("Caf\u00E9"));
    // toPlainText() gives the characters on screen with plain line feeds, while Text() below gives
    // the stored bytes with CR LF and a closing line break.
    EXPECT_EQ(form->Description->toPlainText(),
              QString::fromStdString(TextInstalled) + QString::fromUtf8("\nD\u00E9j\u00E0 vu"));
    // The list hands back the original bytes, not the decoded text, so a name taken from it can be
    // written to the settings unchanged.
    EXPECT_EQ(list.Items(0), "Caf\xE9 \x80");
    EXPECT_EQ(form->Description->Text(), TextInstalled + "\r\nD\xE9j\xE0 vu\r\n");
    EXPECT_EQ(program.Settings(), settings);
}

TEST_F(MainWindow, NonBitmapPictureShowsEmptyAndIsReplacedInTheRecord)
{
    const std::string jpeg = program.Dir / "shot.jpg";
    // Without a JPEG file the checks below would prove nothing, so the test stops if Qt cannot
    // write one.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(QString::fromStdString(jpeg), "JPG"));
    program.WriteSettings(OneEntry("J", "d", jpeg));
    const auto form = program.Start();
    // Stops before entry 0 is used; the recorded dialogs are printed because they may tell why the
    // entry was not listed.
    ASSERT_EQ(form->ModList->Count(), 1) << ::testing::PrintToString(program.Dialogs->Shown);

    form->ModList->SetItemIndex(0);
    EXPECT_TRUE(form->Screenshot->Picture().isNull());
    // Looks at the record behind the list line as well as at the screen: its picture has to be of
    // the bitmap kind although the file is a JPEG.
    const TGTAMod& mod = ListedMod(*form->ModList, 0);
    EXPECT_EQ(mod.Picture.GetKind(), TPicture::Kind::Bitmap);
}

TEST_F(MainWindow, ScreenshotGoneSinceTheStartShowsEmpty)
{
    WriteConfigured();
    const auto form = program.Start();
    ASSERT_EQ(form->ModList->Count(), 2) << ::testing::PrintToString(program.Dialogs->Shown);
    // The file goes after the start has accepted both entries, so only the selection can find it
    // missing.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(green)));

    form->ModList->SetItemIndex(1);
    EXPECT_TRUE(form->Screenshot->Picture().isNull());
    // Going back to an entry whose file is still there shows that one failed picture does not
    // spoil the next.
    form->ModList->SetItemIndex(0);
    EXPECT_EQ(CentrePixel(*form->Screenshot), QColor(Qt::red).rgb());
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
}

// One row for the LASTMOD test: a value that is no integer and the message it must give. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct BadLastMod {
    const char* name;
    std::string lastMod;
    std::string error;
};

// Adds the parameter to the fixture, so the rows can use WriteConfigured() and program.
class MainWindowLastMod : public MainWindow, public ::testing::WithParamInterface<BadLastMod> { };

TEST_P(MainWindowLastMod, NotAnIntegerShowsTheConversionErrorAndLeavesTheListEmpty)
{
    WriteConfigured(GetParam().lastMod);
    const auto form = program.Start();

    // Exactly one error is expected. The bad value stops the loading before any entry is listed,
    // but the caption is set all the same.
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{"error: " + GetParam().error});
    EXPECT_EQ(form->ModList->Count(), 0);
    EXPECT_EQ(form->Caption(), "Quorvane V 0.7");
}

INSTANTIATE_TEST_SUITE_P(, MainWindowLastMod,
                         ::testing::Values(BadLastMod{"letters", "abc",
                                                      "'abc' is not a valid integer value."},
                                           BadLastMod{"empty", "", "'' is not a valid integer value."}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindow, NoSelectionRaisesTheListIndexError)
{
    WriteConfigured();
    const auto form = program.Start();

    // Nothing is selected after the start, so the click handler works with index -1. Guard() turns
    // the error it raises into an error dialog instead of letting it leave the test.
    Application.Guard([&] { form->ModListClick(); });
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{"error: List index out of bounds (-1)"});
}

TEST_F(MainWindow, AboutShowsTheProgramAndWhereItKeepsItsFiles)
{
    WriteConfigured();
    const auto form = program.Start();

    ClickMenu(*form, *form->About1, *form->About2);
    // The recorder joins the fields with " | ". The last one is the save folder from the settings,
    // the others describe the running program.
    EXPECT_EQ(program.Dialogs->Shown,
              std::vector<std::string>{"about: Quorvane 0.7.0 | " + program.ProgramFolder() + " | " +
                                       program.SettingsPath() + " | /saves/"});
    EXPECT_EQ(program.Settings(), Configured().Text());
}

// The menus open with Alt and their underlined letters, and choose their
// commands by them; what they show is their captions.
TEST_F(MainWindow, MenusOpenAndChooseByTheirUnderlinedLetters)
{
    WriteConfigured();
    const auto form = program.Start();
    // Alt shortcuts reach only the active window, so the keys below would be lost without this
    // wait.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const auto& [action, caption] :
         {std::pair{form->Mods1->menuAction(), "Mods"}, std::pair{form->AddaMOD1, "Add a MOD"},
          std::pair{form->About1->menuAction(), "Help"}, std::pair{form->About2, "About"}}) {
        // iconText() is the caption without its ampersand, while mnemonic() finds the letter the
        // ampersand marks: "&Mods" gives "Mods" and Alt+M.
        EXPECT_EQ(action->iconText().toStdString(), caption);
        EXPECT_EQ(QKeySequence::mnemonic(action->text()), QKeySequence(Qt::ALT | caption[0]))
            << caption << " has its first letter underlined";
    }

    QTest::keyClick(form.get(), Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->About1->isVisible(); })) << "Alt+H did not open Help";
    // Inside an open menu the letter works without Alt. The key goes to the menu, which has the
    // keyboard while it is open.
    QTest::keyClick(form->About1, Qt::Key_A);
    EXPECT_EQ(program.Dialogs->Shown.size(), 1u);

    // Alt alone goes to the menu bar, and the arrow keys from there.
    QTest::keyClick(form.get(), Qt::Key_Alt);
    QTest::keyClick(form->menuBar(), Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Mods1->isVisible(); })) << "Alt, Down did not open Mods";
    // Closes the menu so that it is not still open when the form is destroyed.
    QTest::keyClick(form->Mods1, Qt::Key_Escape);
}

// Makes its own TestProgram instead of using the fixture, because the executable's name has to be
// given when it is constructed.
TEST(MainWindowRenamed, ARenamedExecutableReadsItsOwnSettingsAndTitle)
{
    TestProgram program("AbcDef.Setup.exe");
    // The title stops at the first dot and lowers all but its first letter, while the settings
    // file loses only the last extension and keeps its case: AbcDef.Setup.exe gives "Abcdef" but
    // AbcDef.Setup.INI.
    EXPECT_EQ(Application.Title(), "Abcdef");
    EXPECT_EQ(program.SettingsPath(), program.Dir / "AbcDef.Setup.INI");
    const std::string shot = program.Dir.Write("a.bmp", BitmapBytes(4, 4, Qt::blue));
    // A second settings file under the usual name lies in the same folder; reading it by mistake
    // would list "Not mine".
    program.Dir.Write("Quorvane.INI", OneEntry("Not mine", "", shot));
    program.WriteSettings(OneEntry("Mine", "", shot));

    const auto form = program.Start();
    ASSERT_EQ(form->ModList->Count(), 1);
    EXPECT_EQ(form->ModList->Items(0), "Mine");
}

} // namespace
