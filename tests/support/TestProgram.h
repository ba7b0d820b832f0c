#pragma once

#include "BitmapBytes.h"
#include "RunningProcess.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "principal.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A program folder of its own for one test: the executable's name points into
// a fresh temporary folder, and prompts are answered by `Dialogs` unless a
// test drives the real ones.
class TestProgram {
public:
    explicit TestProgram(const std::string& exeName = "Quorvane", bool scripted = true);
    ~TestProgram();

    TempFolder Dir;
    const std::string ExeName;
    std::unique_ptr<ScriptedDialogs> Dialogs;

    std::string ProgramFolder() const { return Dir.Path(); }
    std::string SettingsPath() const;
    void WriteSettings(const std::string& bytes) const;
    std::string Settings() const;

    // A later run of the program in the same folder: the application object as
    // a new process has it.
    void Restart() const;

    // Creates the main window, shows it and waits until its activation ran.
    std::unique_ptr<TForm1> Start() const;
};

// The list's entries as the user reads them.
std::vector<std::string> ListTexts(const TForm1& form);

// Save slot number to content, for the slots in `folder` that are regular files.
using Slots = std::map<int, std::string>;
Slots SlotsIn(const std::string& folder);
// Writes each slot's content into `folder`, which must be there.
void PutSlots(const std::string& folder, const Slots& contents);

// Opens `menu` in the form's menu bar and clicks its `item`, as the user does.
void ClickMenu(TForm1& form, QMenu& menu, QAction& item);

// Every file under `folder`, hidden ones included, path to content.
std::map<std::string, std::string> FilesUnder(const std::string& folder);
