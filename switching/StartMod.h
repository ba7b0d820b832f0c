#pragma once

class TGTAMod;
class TIniFile;
class TListBox;

// The record attached to list entry `index`; raises the list's index error
// for an index outside the list.
const TGTAMod& ListedMod(const TListBox& list, int index);

// Copies the save folder's slots into the folder of entry `last`, the entry
// launched last: its listed record's savegame folder, or, for an entry the
// list does not hold, the savegame folder the settings record for it. True
// when every slot present is safe there; with no folder known and slots
// present it says so and gives false, since the launch would delete them.
bool BackupLastModSavesOf(const TIniFile& settings, const TListBox& list, int last);

// Installs the record's save slots and script files and starts the game.
void StartMod(const TGTAMod& mod);
