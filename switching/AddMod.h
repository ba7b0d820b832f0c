#pragma once

class TListItems;
class TOpenDialog;
struct TGameFolders;

// Imports a mod the user has on disk as the next catalogue entry, N, the list's
// count: asks for its name (again while it is empty), screenshot, description
// file and script folder, copies the screenshot and the two script files into
// the folder "mod" N beside the program, records the entry in the settings
// file and appends it to the list. Refused up front when N is 0, the unmodded
// game's entry, when entry N is already recorded or lies beyond the catalogue,
// when it is the entry launched last and the game's save folder holds slots,
// and when its folder already holds save games. An import that fails after
// its first copy removes what it made in the mod folder.
void AddMod(TListItems& list, TOpenDialog& dialog, const TGameFolders& game);
