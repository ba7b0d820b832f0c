// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueEntry.h"
#include "EntryFolders.h"
#include "EntrySaves.h"
#include "IniFile.h"
#include "ListBox.h"
#include "MainWindow.h"
#include "ProgramMessages.h"
#include "RunningGame.h"
#include "SavesDialog.h"
#include "Settings.h"

void MainWindow::showSaves()
{
    const int chosen = modList_->itemIndex();
    if (chosen < 0)
        return;
    // The game_ may save at any moment: what the window shows would be stale,
    // and a slot brought back could be overwritten or credited to another entry.
    if (!requireGameClosed(game_.exeFile, startedGame_, MsgGameRunning))
        return;
    if (!entryFoldersUsable(game_.saveFolder, catalogue_, chosen))
        return;
    const CatalogueEntry& mod = catalogue_.at(chosen);
    IniFile settings = openSettings();
    const bool installed = lastMod(settings) == chosen;

    EntrySaves saves(mod.saveGameFolder, game_.saveFolder, installed, cleoSavesFolder(game_));
    SavesDialog dialog(translated(QT_TRANSLATE_NOOP("Quorvane", "Saves of %1"), {catalogue_.at(chosen).name}),
                       this);
    dialog.onBringBack = [&](int slot, int version) {
        if (requireGameClosed(game_.exeFile, startedGame_, MsgGameRunning))
            saves.bringBack(slot, version);
        dialog.setSlots(saves.list());
    };
    dialog.onShowFolder = [&](int slot) { saves.showFolder(slot); };
    dialog.setSlots(saves.list());
    dialog.exec();
}
