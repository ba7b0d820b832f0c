// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BitmapBytes.h"
#include "ListBox.h"
#include "MainWindow.h"
#include "PictureView.h"
#include "RunningProcess.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "TextView.h"

#include <QAction>
#include <QMenu>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A program folder of its own for one test: the executable's name points into
// a fresh temporary folder, and prompts are answered by `dialogs` unless a
// test drives the real ones.
class TestProgram {
public:
    explicit TestProgram(const std::string& exeName = "Quorvane", bool scripted = true);
    ~TestProgram();

    TempFolder dir;
    const std::string exeName;
    std::unique_ptr<ScriptedPrompts> dialogs;

    std::string programFolder() const { return dir.path(); }
    std::string settingsPath() const;
    void writeSettings(const std::string& bytes) const;
    std::string settings() const;

    // A later run of the program in the same folder: the application object as
    // a new process has it.
    void restart() const;

    // Creates the main window, shows it and waits until its activation ran.
    std::unique_ptr<MainWindow> start() const;
};

// The window's widgets, found by their names.
struct WindowParts {
    QMenu* modsMenu;
    QAction* addModAction;
    QAction* removeModAction;
    QAction* renameModAction;
    QAction* descriptionFromFileAction;
    QAction* typeDescriptionAction;
    QAction* changeScreenshotAction;
    QAction* changeScriptsAction;
    QAction* savesAction;
    QAction* quitAction;
    QMenu* helpMenu;
    QAction* aboutAction;
    PictureView* screenshot;
    ListBox* modList;
    TextView* description;
};
// Fails the test for a widget not found.
WindowParts partsOf(const MainWindow& form);

// The list's entries as the user reads them.
std::vector<std::string> listTexts(const MainWindow& form);

// Save slot number to content, for the slots in `folder` (with or without a
// separator at its end) that are regular files.
using Slots = std::map<int, std::string>;
Slots slotsIn(const std::string& folder);
// Writes each slot's content into `folder`, which must be there; fails the
// test when one cannot be written.
void putSlots(const std::string& folder, const Slots& contents);

// Opens `menu` in the form's menu bar and clicks its `item`, as the user does.
void clickMenu(MainWindow& form, QMenu& menu, QAction& item);

// Every file under `folder`, hidden ones included, path to content.
std::map<std::string, std::string> filesUnder(const std::string& folder);
