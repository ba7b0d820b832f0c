#pragma once

#include "Form.h"
#include "GameFolders.h"
#include "Processes.h"

#include <string>

class QAction;
class QMenu;
class TGTAMod;
class TImage;
class TIniFile;
class TListBox;
class TMemo;
class TOpenDialog;

// The main window: the catalogue list, the selected entry's description and
// screenshot, and the "Mods" and "Help" menus.
class TForm1 : public TForm {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    QMenu* Mods1;
    QAction* AddaMOD1;
    QAction* RemoveaMOD1;
    QAction* RenameaMOD1;
    QAction* DescriptionFromFile1;
    QAction* TypeDescription1;
    QAction* ChangeScreenshot1;
    QAction* ChangeScripts1;
    // Also in the list's context menu.
    QAction* SavesofthisMOD1;
    QMenu* About1;
    QAction* About2;
    TImage* Screenshot;
    TListBox* ModList;
    TMemo* Description;
    TOpenDialog* OpenDialog;
    // Read from the settings at activation, for the whole run.
    TGameFolders Game;
    // The game process that the last launch started, while one is known.
    TStartedGame StartedGame;
    // Set once the activation has read the settings and listed the catalogue:
    // a start-up that ended early (refused, cancelled, on an error) is a
    // failure, which the exit status tells.
    bool StartedUp = false;

    void FormActivate();
    void ModListClick();
    void AddaMOD1Click();
    // The catalogue's commands: in the "Mods" menu and the list's context menu.
    void AddCatalogueCommands();
    void RemoveaMOD1Click();
    void RenameaMOD1Click();
    void DescriptionFromFile1Click();
    void TypeDescription1Click();
    void ChangeScreenshot1Click();
    void ChangeScripts1Click();
    // After the list was loaded again: the entry now at `index`, or the last.
    void SelectAgain(int index);
    void ModListDblClick();
    void About2Click();

    // Marks the entry LASTMOD names as the installed one, and shows the
    // selected entry again, as the mark may have come or gone.
    void ShowInstalledMod(const TIniFile& settings);
    void SavesofthisMOD1Click();
};

inline const std::string ProgramName = "Quorvane";
// The build's version, "0.7.0", and the caption, which names its first two
// numbers: "Quorvane V 0.7".
extern const std::string FormCaption;

// Everything the program keeps lies in its program folder: where nothing can
// be written there, a first start would ask its questions in vain and a
// launch stop half way. Says so, and what to do, when that is the case.
bool ProgramFolderWritable();

// The program's icon, for every window it opens; main sets it before the first.
void UseProgramIcon();

void ShowModPicture(TGTAMod& mod, TImage& image);
std::string GetModDescription(const TGTAMod& mod);
