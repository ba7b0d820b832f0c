#include "Application.h"
#include "Image.h"
#include "IniFile.h"
#include "ListBox.h"
#include "Memo.h"
#include "TGTAMod.h"
#include "TestProgram.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::string Entry(int n, const std::string& name, const std::string& description, const std::string& screenshot)
{
    const std::string i = std::to_string(n);
    return "NAME" + i + "=" + name + "\r\nDESCRIPTION" + i + "=" + description + "\r\nSCREENSHOT" + i + "=" +
           screenshot + "\r\nFOLDER" + i + "=/mods/" + i + "/\r\nSAVEGAME" + i + "=/saves/" + i + "/\r\n";
}

// A configured program with three entries: red, green and a JPEG-named one.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        red = program.Dir.Write("red.bmp", BitmapBytes(20, 10, Qt::red));
        green = program.Dir.Write("green.bmp", BitmapBytes(20, 10, Qt::green));
    }

    void WriteConfigured(const std::string& lastMod = "LASTMOD=0\r\n")
    {
        program.WriteSettings("[ORIGINAL]\r\nSAVEFOLDER=/saves/\r\nEXE=/game/gta_sa.exe\r\nSCRIPTS=/game/data/script/\r\n"
                              "[DESCRIPTION]\r\n" + lastMod + "[MODS]\r\n" +
                              Entry(0, "ORIGINAL", "Play original", red) + Entry(1, "Green mod", "", green));
    }

    TestProgram program;
    std::string red, green;
};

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
    EXPECT_EQ(form->Game.SaveFolder, "/saves/");
    EXPECT_EQ(form->Game.ExeFile, "/game/gta_sa.exe");
    EXPECT_EQ(form->Game.ScriptsFolder, "/game/data/script/");
    EXPECT_EQ(TIniFile(program.SettingsPath()).ReadString("DESCRIPTION", "LASTMOD", ""), "0");
    EXPECT_EQ(form->Description->Text(), "");
    EXPECT_EQ(form->Screenshot->Picture().size(), QSize(350, 239)) << "the default picture";
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
    EXPECT_TRUE(form->ModList->hasFocus() || !form->isActiveWindow());
}

// Makes another window the active one, then the main window again.
void ActivateAgain(TForm1& form)
{
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); })) << "the other window was not activated";
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isActiveWindow(); })) << "the main window was not activated again";
}

TEST_F(MainWindow, ALaterActivationNeitherReloadsNorAsksAgain)
{
    WriteConfigured();
    const auto form = program.Start();
    form->ModList->SetItemIndex(1);
    const std::string configured = program.Settings();

    program.WriteSettings(configured.substr(0, configured.find("NAME1=")) + Entry(1, "Changed", "", green));
    ActivateAgain(*form);
    EXPECT_EQ(ListTexts(*form), (std::vector<std::string>{"ORIGINAL", "Green mod"})) << "the list was loaded again";
    EXPECT_EQ(form->ModList->ItemIndex(), 1);

    program.WriteSettings("");
    ActivateAgain(*form);
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{}) << "the first-start questions were asked again";
    EXPECT_EQ(form->Game.SaveFolder, "/saves/");
    EXPECT_FALSE(Application.Terminated());
}

TEST_F(MainWindow, FormLayout)
{
    WriteConfigured();
    const auto form = program.Start();

    EXPECT_EQ(form->Client()->size(), QSize(386, 277));
    EXPECT_EQ(form->ModList->geometry(), QRect(0, 0, 137, 273));
    EXPECT_EQ(form->Description->geometry(), QRect(144, 0, 241, 81));
    EXPECT_EQ(form->Screenshot->geometry(), QRect(144, 88, 240, 185));
    EXPECT_EQ(form->ModList->toolTip().toStdString(), "Double click to run this MOD");
    EXPECT_TRUE(form->Description->isReadOnly());
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "fixed size";
}

TEST_F(MainWindow, SelectionByMouseAndKeysShowsScreenshotAndDescription)
{
    WriteConfigured();
    const auto form = program.Start();
    TListBox& list = *form->ModList;

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    EXPECT_EQ(CentrePixel(*form->Screenshot), QColor(Qt::red).rgb());
    EXPECT_EQ(form->Description->Text(), "Play original\r\n");

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(CentrePixel(*form->Screenshot), QColor(Qt::green).rgb());
    EXPECT_EQ(form->Description->Text(), "\r\n") << "an empty description shows one empty line";
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});

    const char* output = std::getenv("QUORVANE_TEST_OUTPUT");
    if (output != nullptr) {
        QDir().mkpath(output);
        form->grab().save(QString(output) + "/main-window.png");
    }
}

TEST_F(MainWindow, NonBitmapPictureShowsEmptyAndIsReplacedInTheRecord)
{
    const std::string jpeg = program.Dir / "shot.jpg";
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(QString::fromStdString(jpeg), "JPG"));
    program.WriteSettings("[ORIGINAL]\r\nSAVEFOLDER=/s/\r\nEXE=/g/gta_sa.exe\r\n[MODS]\r\n" + Entry(0, "J", "d", jpeg));
    const auto form = program.Start();
    ASSERT_EQ(form->ModList->Count(), 1) << ::testing::PrintToString(program.Dialogs->Shown);

    form->ModList->SetItemIndex(0);
    EXPECT_TRUE(form->Screenshot->Picture().isNull());
    const auto& mod = static_cast<const TGTAMod&>(*form->ModList->Objects(0));
    EXPECT_EQ(mod.Picture.GetKind(), TPicture::Kind::Bitmap);
}

struct BadLastMod {
    const char* name;
    std::string line;
    std::string error;
};

class MainWindowLastMod : public MainWindow, public ::testing::WithParamInterface<BadLastMod> {};

TEST_P(MainWindowLastMod, NotAnIntegerShowsTheConversionErrorAndLeavesTheListEmpty)
{
    WriteConfigured(GetParam().line);
    const auto form = program.Start();

    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{"error: " + GetParam().error});
    EXPECT_EQ(form->ModList->Count(), 0);
    EXPECT_EQ(form->Caption(), "Quorvane V 0.7");
}

INSTANTIATE_TEST_SUITE_P(, MainWindowLastMod,
                         ::testing::Values(BadLastMod{"letters", "LASTMOD=abc\r\n", "'abc' is not a valid integer value."},
                                           BadLastMod{"empty", "LASTMOD=\r\n", "'' is not a valid integer value."}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindow, NoSelectionRaisesTheListIndexError)
{
    WriteConfigured();
    const auto form = program.Start();

    Application.Guard([&] { form->ModListClick(); });
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{"error: List index out of bounds (-1)"});
}

TEST_F(MainWindow, AboutDoesNothing)
{
    WriteConfigured();
    const auto form = program.Start();

    form->About2->trigger();
    EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
    EXPECT_EQ(form->ModList->Count(), 2);
}

TEST(MainWindowRenamed, ARenamedExecutableReadsItsOwnSettingsAndTitle)
{
    TestProgram program("AbcDef.Setup.exe");
    EXPECT_EQ(Application.Title(), "Abcdef");
    EXPECT_EQ(program.SettingsPath(), program.Dir / "AbcDef.Setup.INI");
    const std::string shot = program.Dir.Write("a.bmp", BitmapBytes(4, 4, Qt::blue));
    program.Dir.Write("Quorvane.INI", "[ORIGINAL]\r\nSAVEFOLDER=/s/\r\nEXE=/g/gta_sa.exe\r\n[MODS]\r\n" + Entry(0, "Not mine", "", shot));
    program.WriteSettings("[ORIGINAL]\r\nSAVEFOLDER=/s/\r\nEXE=/g/gta_sa.exe\r\n[MODS]\r\n" + Entry(0, "Mine", "", shot));

    const auto form = program.Start();
    ASSERT_EQ(form->ModList->Count(), 1);
    EXPECT_EQ(form->ModList->Items(0), "Mine");
}

} // namespace
