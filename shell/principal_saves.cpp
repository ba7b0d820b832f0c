#include "IniFile.h"
#include "ListBox.h"
#include "ProgramMessages.h"
#include "RunningGame.h"
#include "SavesDialog.h"
#include "SavesWindow.h"
#include "Settings.h"
#include "StartMod.h"
#include "TGTAMod.h"
#include "principal.h"

void TForm1::SavesofthisMOD1Click()
{
    const int chosen = ModList->ItemIndex();
    if (chosen < 0)
        return;
    // The game may save at any moment: what the window shows would be stale,
    // and a slot brought back could be overwritten or credited to another entry.
    if (!GameClosed(Game.ExeFile, StartedGame, MsgGameRunning))
        return;
    const TGTAMod& mod = ListedMod(*ModList, chosen);
    if (!KnowsSaveGameFolder(mod) || !FoldersThere(Game.SaveFolder, mod))
        return;
    TIniFile settings = OpenSettings();
    const bool installed = LastMod(settings) == chosen;

    TEntrySaves saves(mod.SaveGameFolder, Game.SaveFolder, installed);
    TSavesDialog dialog("Saves of " + ModList->Items(chosen), this);
    dialog.OnBringBack = [&](int slot, int version) {
        if (GameClosed(Game.ExeFile, StartedGame, MsgGameRunning))
            saves.BringBack(slot, version);
        dialog.SetSlots(saves.List());
    };
    dialog.OnShowFolder = [&](int slot) { saves.ShowFolder(slot); };
    dialog.SetSlots(saves.List());
    dialog.exec();
}
