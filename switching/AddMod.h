#pragma once

#include <string>

class TListItems;
class TOpenDialog;
struct TGameFolders;

// The titles of the dialogs that choose a mod's files, at an import and at an edit.
inline const std::string ScreenshotTitle = "Where is screenshot file (only BMP)?";
inline const std::string DescriptionTitle = "Where is description file? (TXT)";
inline const std::string ModdedFilesTitle = "Where are modded files? (main.scm and script.img)";

// Sets the open dialog's title and default extension for its next show.
void PrepareDialog(TOpenDialog& dialog, const std::string& title, const std::string& defaultExt);

// Imports a mod the user has on disk as the next catalogue entry, N, the list's
// count: asks for its name (again while it is empty), screenshot, description
// file and script folder, copies the screenshot, the description file and the
// two script files into a new folder beside the program ("mod" N, or the first
// "mod" N+1, ... that nothing stands at and no entry names), records the entry
// in the settings file and appends it to the list. Refused up front when N is
// 0, the unmodded game's entry, when entry N is already recorded or lies
// beyond the catalogue, and when it is the entry launched last and the game's
// save folder holds slots. An import that fails after its first copy removes
// what it made in the mod folder.
void AddMod(TListItems& list, TOpenDialog& dialog, const TGameFolders& game);
