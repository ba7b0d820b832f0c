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

    void FormActivate();
    void ModListClick();
    void AddaMOD1Click();
    void ModListDblClick();
    void About2Click();

    // Marks the entry LASTMOD names as the installed one, and shows the
    // selected entry again, as the mark may have come or gone.
    void ShowInstalledMod(const TIniFile& settings);
};

inline const std::string ProgramName = "Quorvane";
// The build's version, "0.7.0", and the caption, which names its first two
// numbers: "Quorvane V 0.7".
extern const std::string ProgramVersion;
extern const std::string FormCaption;

// The program's icon, for every window it opens; main sets it before the first.
void UseProgramIcon();

void ShowModPicture(TGTAMod& mod, TImage& image);
std::string GetModDescription(const TGTAMod& mod);
