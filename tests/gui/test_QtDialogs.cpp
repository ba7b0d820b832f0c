// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "ModalDriver.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "Prompts.h"
#include "RecordingGameStarter.h"
#include "StandInPrograms.h"
#include "TempFolder.h"
#include "TestProgram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a real message box showed.
struct Shown {
    QString caption, text;
    // Starts with a value other than the expected PlainText, so a box that was never read fails
    // the check.
    Qt::TextFormat format = Qt::AutoText;
};

ModalDriver& readBox(ModalDriver& driver, Shown* shown)
{
    return driver.then([shown](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            *shown = {box->windowTitle(), box->text(), box->textFormat()};
        else
            ADD_FAILURE() << "not a message box: " << dialog->windowTitle().toStdString();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
}

struct Box {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*show)(const std::string& text);
};

// GoogleTest finds this by argument type and prints the row's name in its messages instead of the
// raw bytes.
void PrintTo(const Box& b, std::ostream* os)
{
    *os << b.name;
}

class MessageBoxes : public ::testing::TestWithParam<Box> { };

TEST_P(MessageBoxes, ShowTheirTextAsPlainText)
{
    TestProgram program("Quorvane", false);
    const std::string text = "Couldn't copy file /mods/<b>bold</b>/main.scm";
    Shown shown;
    ModalDriver driver;
    readBox(driver, &shown);

    GetParam().show(text);

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown.caption.toStdString(), "Quorvane");
    EXPECT_EQ(shown.text.toStdString(), text);
    EXPECT_EQ(shown.format, Qt::PlainText) << "the tags are shown, not read as markup";
}

INSTANTIATE_TEST_SUITE_P(
    , MessageBoxes,
    ::testing::Values(Box{"Message",
                          [](const std::string& message) { currentPrompts().showMessage(message); }},
                      Box{"Error", [](const std::string& message) { currentPrompts().showError(message); }}),
    [](const auto& row) { return std::string(row.param.name); });

// The caption: the executable's name before its first dot, every character
// after the first in lower case, whatever its alphabet.
struct Title {
    const char* name;
    std::string exeName, title;
};

void PrintTo(const Title& t, std::ostream* os)
{
    *os << t.name;
}

class Titles : public ::testing::TestWithParam<Title> { };

TEST_P(Titles, LowerEveryLetterAfterTheFirst)
{
    TestProgram program(GetParam().exeName, false);
    EXPECT_EQ(application.title(), GetParam().title);
}

// In the first row the last letter is accented, so lowering only A to Z would leave it a capital.
// In the second, each letter takes two UTF-16 units: the first stays and only the second becomes
// its lower-case form.
INSTANTIATE_TEST_SUITE_P(
    , Titles,
    ::testing::Values(Title{"Accented", "\u00C9T\u00C9.exe", "\u00C9t\u00E9"},
                      // A first character beyond the basic plane keeps its case as a whole.
                      Title{"BeyondTheBasicPlane", "\U00010400\U00010400", "\U00010400\U00010428"}),
    [](const auto& row) { return std::string(row.param.name); });

// Text pasted into the "MOD name" box: the preset is selected, or the cursor
// stands at `cursor` when it is not negative.
struct Paste {
    const char* name;
    QString preset;
    int cursor;
    QString clipboard;
    std::string value;
};

void PrintTo(const Paste& p, std::ostream* os)
{
    *os << p.name;
}

class InputQueryPaste : public ::testing::TestWithParam<Paste> { };

TEST_P(InputQueryPaste, KeepsTheFirstLineOfWhatIsPasted)
{
    TestProgram program("Quorvane", false);
    const Paste& p = GetParam();
    QApplication::clipboard()->setText(p.clipboard);
    ModalDriver driver;
    driver.then([&p](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        if (edit == nullptr) {
            ADD_FAILURE() << "no edit box: " << dialog->windowTitle().toStdString();
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        if (p.cursor >= 0)
            edit->setCursorPosition(p.cursor);
        QTest::keySequence(edit, QKeySequence::Paste);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    std::string value = p.preset.toStdString();

    EXPECT_TRUE(getText("New MOD", "MOD name", value));

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(value, p.value);
}

// With the cursor at 2, "un|defined" takes the "X" before the first break and becomes
// "unXdefined". When the text starts with a break its first line is empty, so nothing is added.
// Position 9 is the end of "undefined".
INSTANTIATE_TEST_SUITE_P(
    , InputQueryPaste,
    ::testing::Values(Paste{"OverThePreset", "undefined", -1, "Pasted\nSAVEGAME2=/elsewhere/", "Pasted"},
                      Paste{"IntoTheMiddle", "undefined", 2, "X\r\nY\r\nZ", "unXdefined"},
                      Paste{"StartingWithALineBreak", "undefined", 2, "\nSAVEGAME2=/x/", "undefined"},
                      Paste{"OneLine", "undefined", 9, " mod", "undefined mod"}),
    [](const auto& row) { return std::string(row.param.name); });

const AboutInfo About{"Quorvane", "0.7.0", "/games/Quorvane", "/games/Quorvane/Quorvane.INI", "/saves/"};

// Waits, within a bound, until the dialog is active, as keys go to the active
// window's focused widget, and gives that widget: what has the focus when a
// dialog opens is where a user without a mouse starts.
QWidget* focusWhenActive(QWidget* dialog)
{
    if (!QTest::qWaitForWindowActive(dialog)) {
        ADD_FAILURE() << "never active: " << dialog->windowTitle().toStdString();
        return dialog;
    }
    return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : dialog;
}

std::string textsOf(const QWidget* dialog)
{
    std::string texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts += label->text().toStdString() + "\n";
    return texts;
}

// Every dialog of the program, driven by keys alone from where its focus is
// when it opens: the keys that answer it and the result they give.
struct ByKeys {
    const char* name;
    // Blocks until the dialog is closed, so `keys` runs while this call is still under way.
    std::function<std::string()> open; // gives what the dialog answered
    const char* focused;               // the class of the widget with the focus
    std::function<void(QWidget* focus)> keys;
    std::string answer;
};

void PrintTo(const ByKeys& k, std::ostream* os)
{
    *os << k.name;
}

class DialogsByKeys : public ::testing::TestWithParam<ByKeys> { };

TEST_P(DialogsByKeys, AreAnsweredFromTheirFirstFocus)
{
    TestProgram program("Quorvane", false);
    program.dir.write("chosen.txt", "x");
    const RecordingFolders files;
    ModalDriver driver;
    driver.then([](QWidget* dialog) {
        QWidget* focus = focusWhenActive(dialog);
        EXPECT_EQ(std::string(focus->metaObject()->className()), GetParam().focused);
        GetParam().keys(focus);
    });

    const std::string answer = GetParam().open();

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    , DialogsByKeys,
    ::testing::Values(
        ByKeys{"Message", [] { return showMessage("m"), std::string("closed"); }, "QPushButton",
               [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_Return); }, "closed"},
        ByKeys{"Error", [] { return currentPrompts().showError("e"), std::string("closed"); }, "QPushButton",
               [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_Space); }, "closed"},
        ByKeys{"Input",
               [] {
                   std::string value = "undefined";
                   return getText("New MOD", "MOD name", value) ? value : std::string("cancelled");
               },
               "QLineEdit",
               [](QWidget* focus) {
                   QTest::keyClicks(focus, "Typed");
                   QTest::keyClick(focus, Qt::Key_Return);
               },
               "Typed"},
        ByKeys{"InputCancelled",
               [] {
                   std::string value = "undefined";
                   return getText("New MOD", "MOD name", value) ? value : std::string("cancelled");
               },
               "QLineEdit", [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_Escape); }, "cancelled"},
        ByKeys{"OpenFile",
               [] {
                   OpenDialog dialog;
                   dialog.title = "Where?";
                   dialog.initialDir = programFolder();
                   return currentPrompts().executeOpenDialog(dialog) ? fileNameOf(dialog.fileName)
                                                                     : std::string("cancelled");
               },
               "QLineEdit",
               [](QWidget* focus) {
                   QTest::keyClicks(focus, "chosen.txt");
                   QTest::keyClick(focus, Qt::Key_Return);
               },
               "chosen.txt"},
        ByKeys{"ChoiceTakesTheFirstAnswer",
               [] {
                   return std::to_string(choose("Where?", {"Here", "There", "Aside"}));
               },
               "QPushButton",
               [](QWidget* focus) {
                   EXPECT_EQ(qobject_cast<QPushButton*>(focus)->text().toStdString(), "Here");
                   QTest::keyClick(focus, Qt::Key_Return);
               },
               "0"},
        ByKeys{"ChoiceOfAnotherAnswer",
               [] {
                   return std::to_string(choose("Where?", {"Here", "There", "Aside"}));
               },
               "QPushButton",
               [](QWidget* focus) {
                   for (QPushButton* button : focus->window()->findChildren<QPushButton*>())
                       if (button->text() == "Aside")
                           QTest::mouseClick(button, Qt::LeftButton);
               },
               "2"},
        ByKeys{"ChoiceCancelled",
               [] {
                   return std::to_string(choose("Where?", {"Here", "There"}));
               },
               "QPushButton", [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_Escape); }, "-1"},
        ByKeys{"About", [] { return currentPrompts().showAbout(About), std::string("closed"); },
               "QPushButton", [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_Escape); }, "closed"}),
    [](const auto& row) { return std::string(row.param.name); });

// The About box names the program and its places, and opens the two folders
// in the file manager by their underlined letters; Enter closes it.
TEST(AboutBox, ShowsTheProgramAndOpensItsFolders)
{
    TestProgram program("Quorvane", false);
    RecordingFolders files;
    std::string title, texts, focused;
    ModalDriver driver;
    driver.then([&](QWidget* dialog) {
        QWidget* focus = focusWhenActive(dialog);
        title = dialog->windowTitle().toStdString();
        texts = textsOf(dialog);
        if (auto* button = qobject_cast<QAbstractButton*>(focus))
            focused = button->text().toStdString();
        // A button's letter clicks it a moment later, as if pressed.
        QTest::keyClick(focus, Qt::Key_P, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return files.opened.size() == 1; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return files.opened.size() == 2; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });

    currentPrompts().showAbout(About);

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(title, "About Quorvane");
    EXPECT_EQ(texts, "Quorvane 0.7.0\nProgram folder:\n/games/Quorvane\nSettings file:\n"
                     "/games/Quorvane/Quorvane.INI\nSave folder:\n/saves/\n");
    EXPECT_EQ(focused, "Close");
    EXPECT_EQ(files.opened, (std::vector<std::string>{"/games/Quorvane", "/saves/"}));
}

TEST(AboutBox, AFolderNoFileManagerOpensIsReported)
{
    TestProgram program("Quorvane", false);
    RecordingFolders files;
    files.answer = false;
    QString error;
    ModalDriver driver;
    driver.then([](QWidget* dialog) { QTest::keyClick(focusWhenActive(dialog), Qt::Key_S, Qt::AltModifier); })
        .readMessage(&error)
        .cancelDialog();

    currentPrompts().showAbout(About);

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(error.toStdString(), "Quorvane | No file manager could open the folder /saves/.");
    EXPECT_EQ(files.opened, std::vector<std::string>{"/saves/"});
}

// The preset names the game's file in another letter case: the dialog shows
// that file selected, so its Open button takes it with a click.
TEST(OpenDialogPreset, SelectsTheFileItFindsSoThatOpenTakesItWithTheMouse)
{
    TestProgram program("Quorvane", false);
    TempFolder dir;
    dir.write("game/gta_sa.exe", "exe");
    dir.write("game/gta_sa.set", "set");
    OpenDialog open;
    open.initialDir = dir / "game";
    open.fileName = "GTA_SA.EXE";
    QString typed;
    ModalDriver driver;
    driver.then([&typed](QWidget* dialog) {
        QPushButton* button = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        typed = dialog->findChild<QLineEdit*>()->text();
        if (!QTest::qWaitFor([&] { return button->isEnabled(); }, 5000)) {
            ADD_FAILURE() << "Open stays greyed with " << typed.toStdString();
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    });

    EXPECT_TRUE(open.execute());

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(typed.toStdString(), "gta_sa.exe");
    EXPECT_EQ(open.fileName, dir / "game/gta_sa.exe");
}

} // namespace
