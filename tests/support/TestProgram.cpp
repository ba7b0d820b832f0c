// SPDX-License-Identifier: GPL-3.0-or-later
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

TestProgram::TestProgram(const std::string& exeName, bool scripted) : exeName(exeName)
{
    restart();
    if (scripted)
        dialogs = std::make_unique<ScriptedPrompts>();
}

TestProgram::~TestProgram() = default;

void TestProgram::restart() const
{
    application = Application();
    application.setExeName(dir / exeName);
}

std::string TestProgram::settingsPath() const
{
    return settingsFileName();
}

void TestProgram::writeSettings(const std::string& bytes) const
{
    dir.write(fileNameOf(settingsPath()), bytes);
}

std::string TestProgram::settings() const
{
    return dir.read(fileNameOf(settingsPath()));
}

std::unique_ptr<MainWindow> TestProgram::start() const
{
    auto form = std::make_unique<MainWindow>();
    form->showAndActivate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->caption() == FormCaption || application.terminated(); }))
        << "the main window was never activated";
    return form;
}

namespace {

template <class T>
T* found(const MainWindow& form, const char* name)
{
    T* widget = form.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << "the window has no " << name;
    return widget;
}

} // namespace

WindowParts partsOf(const MainWindow& form)
{
    return {found<QMenu>(form, "modsMenu"),
            found<QAction>(form, "addModAction"),
            found<QAction>(form, "removeModAction"),
            found<QAction>(form, "renameModAction"),
            found<QAction>(form, "descriptionFromFileAction"),
            found<QAction>(form, "typeDescriptionAction"),
            found<QAction>(form, "changeScreenshotAction"),
            found<QAction>(form, "changeScriptsAction"),
            found<QAction>(form, "savesAction"),
            found<QAction>(form, "quitAction"),
            found<QMenu>(form, "helpMenu"),
            found<QAction>(form, "aboutAction"),
            found<PictureView>(form, "screenshot"),
            found<ListBox>(form, "modList"),
            found<TextView>(form, "description")};
}

std::vector<std::string> listTexts(const MainWindow& form)
{
    std::vector<std::string> texts;
    for (int i = 0; i < partsOf(form).modList->count(); ++i)
        texts.push_back(form.catalogue().at(i).name);
    return texts;
}

Slots slotsIn(const std::string& folder)
{
    Slots found;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        QFile file(QString::fromStdString(joinPath(folder, saveSlotName(n))));
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly))
            found[n] = file.readAll().toStdString();
    }
    return found;
}

std::map<std::string, std::string> filesUnder(const std::string& folder)
{
    std::map<std::string, std::string> files;
    QDirIterator it(QString::fromStdString(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files[file.fileName().toStdString()] =
            file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
    }
    return files;
}

void putSlots(const std::string& folder, const Slots& contents)
{
    for (const auto& [n, content] : contents) {
        QFile file(QString::fromStdString(joinPath(folder, saveSlotName(n))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << "cannot write " << file.fileName().toStdString();
        ASSERT_EQ(file.write(QByteArray::fromStdString(content)), static_cast<qint64>(content.size()));
    }
}

void clickMenu(MainWindow& form, QMenu& menu, QAction& item)
{
    QMenuBar* bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu.menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); })) << "the menu did not open";
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
}
