/*
 * Sets up the program inside a temporary folder, starts its main window and gives tests ways to
 * look at and change what it works on. Constructing a TestProgram resets the shared Application
 * object, so a form started afterwards runs against that folder. The free functions read or write
 * save slots and files directly on disk, apart from the program's own code for copying, and drive
 * the menus with real mouse events.
 */
#include "TestProgram.h"

#include "Application.h"
#include "FileTransfer.h"
#include "ListBox.h"
#include "Paths.h"
#include "Settings.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

TestProgram::TestProgram(const std::string& exeName, bool scripted) : ExeName(exeName)
{
    Restart();
    if (scripted)
        Dialogs = std::make_unique<ScriptedDialogs>();
}

TestProgram::~TestProgram() = default;

void TestProgram::Restart() const
{
    // The whole object is replaced, so no state of an earlier run is left when the new name is
    // set.
    Application = TApplication();
    Application.SetExeName(Dir / ExeName);
}

std::string TestProgram::SettingsPath() const
{
    return SettingsFileName();
}

void TestProgram::WriteSettings(const std::string& bytes) const
{
    // Only the file name of the settings path is used, as Dir puts its own path in front.
    Dir.Write(ExtractFileName(SettingsPath()), bytes);
}

std::string TestProgram::Settings() const
{
    return Dir.Read(ExtractFileName(SettingsPath()));
}

std::unique_ptr<TForm1> TestProgram::Start() const
{
    auto form = std::make_unique<TForm1>();
    form->Show();
    // A start that ends the program also ends the wait, instead of running into the timeout. The
    // expectation does not stop the test: the form is returned either way.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Caption() == FormCaption || Application.Terminated(); }))
        << "the main window was never activated";
    return form;
}

std::vector<std::string> ListTexts(const TForm1& form)
{
    std::vector<std::string> texts;
    for (int i = 0; i < form.ModList->Count(); ++i)
        texts.push_back(form.ModList->Items(i));
    return texts;
}

Slots SlotsIn(const std::string& folder)
{
    Slots found;
    // The slot's name is appended as it is, so `folder` must end with a separator.
    for (int n = 1; n <= SaveSlotCount; ++n) {
        QFile file(QString::fromStdString(folder + SaveSlotName(n)));
        // A folder in a slot's place and a slot that cannot be opened are both left out, while an
        // empty file is found with "" as its content.
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly))
            found[n] = file.readAll().toStdString();
    }
    return found;
}

std::map<std::string, std::string> FilesUnder(const std::string& folder)
{
    std::map<std::string, std::string> files;
    QDirIterator it(QString::fromStdString(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // An unreadable file still gets an entry, so that comparing two listings shows when it
        // appears or goes.
        files[file.fileName().toStdString()] =
            file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
    }
    return files;
}

void PutSlots(const std::string& folder, const Slots& contents)
{
    for (const auto& [n, content] : contents) {
        QFile file(QString::fromStdString(folder + SaveSlotName(n)));
        // A failed assertion leaves only this function; the calling test goes on unless it checks
        // for the failure.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << "cannot write " << file.fileName().toStdString();
        ASSERT_EQ(file.write(QByteArray::fromStdString(content)), static_cast<qint64>(content.size()));
    }
}

void ClickMenu(TForm1& form, QMenu& menu, QAction& item)
{
    QMenuBar* bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu.menuAction()).center());
    // The second click takes its position from the menu's layout, so the menu has to be open
    // first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); })) << "the menu did not open";
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
}
