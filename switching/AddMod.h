// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <string>

class Catalogue;
class OpenDialog;
struct GameFolders;

// The titles of the dialogs that choose a mod's files, at an import and at an edit.
inline const std::string ScreenshotTitle =
    QT_TRANSLATE_NOOP("Quorvane", "Where is screenshot file (only BMP)?");
inline const std::string DescriptionTitle = QT_TRANSLATE_NOOP("Quorvane", "Where is description file? (TXT)");
inline const std::string ModdedFilesTitle =
    QT_TRANSLATE_NOOP("Quorvane", "Where are modded files? (main.scm and script.img)");

// Sets the open dialog's title and default extension for its next show; it
// opens in the folder of the file chosen last, with no file preselected.
void prepareDialog(OpenDialog& dialog, const std::string& title, const std::string& defaultExt);

// Raises the picture loader's error for a file the program would not show as
// a mod's screenshot, a Windows bitmap, or cannot read.
void checkBitmap(const std::string& file);

// True when `name` may name list entry `self` (-1: a new one): it does not
// read back empty, is not "VAZIO", which would end the catalogue there, and
// no other entry is named so as the list shows it, letter case aside (the
// player and --play could not tell the two apart). Says why for the last two.
bool nameAccepted(const Catalogue& catalogue, const std::string& name, int self);

// True when the folder of `chosen`, a file chosen for a mod's script files,
// holds both of them: otherwise the mod's pair would be mismatched. Says
// which one is missing.
bool scriptFilesThere(const std::string& chosen);

// Imports a mod the user has on disk as the next catalogue entry, N, the list's
// count: asks for its name (again until nameAccepted takes it), screenshot,
// description file and script folder, each question again, with the reason,
// while its answer is no bitmap, no readable file or no folder holding both
// script files; then copies the screenshot, the description file and the
// two script files into a new folder beside the program ("mod" N, or the first
// "mod" N+1, ... that nothing stands at and no entry names), records the entry
// in the settings file and appends it to the list. Refused up front when N is
// 0, the unmodded game's entry, when entry N is already recorded or lies
// beyond the catalogue, and when it is the entry launched last and the game's
// save folder holds slots. An import that fails after its first copy removes
// what it made in the mod folder.
void addMod(Catalogue& catalogue, OpenDialog& dialog, const GameFolders& game);
