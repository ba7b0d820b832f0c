#pragma once

#include "Form.h"
#include "GameFolders.h"

#include <string>

class QAction;
class QMenu;
class TGTAMod;
class TImage;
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
    QMenu* About1;
    QAction* About2;
    TImage* Screenshot;
    TListBox* ModList;
    TMemo* Description;
    TOpenDialog* OpenDialog;
    // Read from the settings at activation, for the whole run.
    TGameFolders Game;
    // The game process that the last launch started, 0 while none is known.
    long StartedGame = 0;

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
};

inline const std::string FormCaption = "Quorvane V 0.7";

void ShowModPicture(TGTAMod& mod, TImage& image);
std::string GetModDescription(const TGTAMod& mod);
