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
    // The game process that the last launch started, 0 while none is known.
    long StartedGame = 0;

    void FormActivate();
    void ModListClick();
    void AddaMOD1Click();
    void ModListDblClick();
    void SavesofthisMOD1Click();
};

inline const std::string FormCaption = "Quorvane V 0.7";

void ShowModPicture(TGTAMod& mod, TImage& image);
std::string GetModDescription(const TGTAMod& mod);
