// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Messages.h"

#include <QtGlobal>

#include <string>
#include <vector>

// The program's own texts. "´" is the acute accent U+00B4, never an apostrophe.
// One line each, so that each text can be found whole. Each is English, and
// marked for translation (Messages.h): a constant is translated where it is
// shown, a text built from parts here, as a whole template.
// clang-format off
inline std::string msgCouldntCopyFile(const std::string& file) { return translated(QT_TRANSLATE_NOOP("Quorvane", "Couldn't copy file %1"), {file}); }
// A copy of `file` that failed, with the system's reason on a second line.
inline std::string msgCopyFailed(const std::string& file, int error) { return withReason(msgCouldntCopyFile(file), error); }

inline const std::string MsgNoSaveFolder = QT_TRANSLATE_NOOP("Quorvane", "You need to point out where savegame files are.\nCan\u00B4t go further, sorry...");
inline const std::string MsgNoExeFile = QT_TRANSLATE_NOOP("Quorvane", "You need to point out where EXE file is.\nCan\u00B4t go further, sorry...");
inline const std::string MsgLineBreakInPath = QT_TRANSLATE_NOOP("Quorvane", "The chosen file's path holds a line break, which the settings file cannot keep.\nCan\u00B4t go further, sorry...");
inline const std::string MsgUnlistedModSaves = QT_TRANSLATE_NOOP("Quorvane", "The save games in the save folder belong to a MOD that is not listed.\nCan\u00B4t go further, sorry...");
inline const std::string MsgNoSaveGameFolder = QT_TRANSLATE_NOOP("Quorvane", "A MOD in the list has no savegame folder recorded.\nCan\u00B4t go further, sorry...");
inline const std::string MsgSlotsNotDeleted = QT_TRANSLATE_NOOP("Quorvane", "The save games in the save folder could not be deleted.\nCan\u00B4t go further, sorry...");
inline std::string msgGameNotStarted(const std::string& exe)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The game could not be started: %1\nInstall Wine to start a Windows game."), {exe});
}
inline std::string msgWineNotInstalled(const std::string& exe, const std::string& prefix)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "Wine is not installed: the game %1 lies in the Wine prefix %2, and only wine can start it there.\nThe MOD is installed; install Wine (or put wine on your PATH), then launch again."), {exe, prefix});
}
// `reason`: what failed, as "xdg-open ended with exit status 3".
inline std::string msgSteamNotStarted(const std::string& reason)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "Steam could not be started: %1.\nThe MOD is installed; start the game from Steam yourself, or install Steam and launch again."), {reason});
}
inline std::string msgFolderMissing(const std::string& folder)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The folder %1 cannot be found: its disk may not be mounted. Bring it back, then launch again.\nCan\u00B4t go further, sorry..."), {folder});
}
inline const std::string MsgGameRunning = QT_TRANSLATE_NOOP("Quorvane", "The game is still running. Close it before you launch a MOD.\nCan\u00B4t go further, sorry...");
inline const std::string MsgGameRunningAtSetup = QT_TRANSLATE_NOOP("Quorvane", "The game is still running. Close it before its save games are backed up.\nCan\u00B4t go further, sorry...");
inline std::string msgFollowedProgramFolder(const std::string& from, const std::string& to)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The program folder was copied or moved from %1: the MODs' files recorded there are now taken from %2."), {from, to});
}
inline std::string msgScriptsKept(const std::string& scripts, const std::string& folder)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The game's script files in %1 were those of no MOD in the list: they are kept in %2."), {scripts, folder});
}
inline std::string msgScriptsReplaced(const std::string& name)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The game's script files are no longer those of MOD %1: they were replaced since the last launch, for example by Steam's check of the game's files. Its save games may have been made with other scripts."), {name});
}
inline std::string msgScriptsAreThoseOf(const std::string& name)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "They are those of MOD %1."), {name});
}
inline const std::string MsgWhereSavesGo = QT_TRANSLATE_NOOP("Quorvane", "Where do the save games in the save folder go?");
inline std::string textFileSavesInto(const std::string& name) { return translated(QT_TRANSLATE_NOOP("Quorvane", "Into %1's folder"), {name}); }
inline const std::string TextFileSavesAside = QT_TRANSLATE_NOOP("Quorvane", "Aside, in a folder of their own");
inline std::string msgSavesKeptAside(const std::string& folder)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The save games of the save folder are kept aside in %1. To play one again, bring it back from the saves window (Saves of this MOD...) of the MOD it was made with, then launch that MOD."), {folder});
}
inline const std::string MsgGiveFileSavesTo = QT_TRANSLATE_NOOP("Quorvane", "Say where they go with --file-saves-to NAME|INDEX|unsorted.");
inline std::string msgLaunchRecordUnreadable(const std::string& file)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The record of an interrupted launch, %1, cannot be read.\nCan\u00B4t go further, sorry..."), {file});
}
inline std::string msgLaunchRecordUnlisted(const std::string& file)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The record of an interrupted launch, %1, names a MOD that is not listed.\nCan\u00B4t go further, sorry..."), {file});
}
inline std::string msgLaunchRecordNotRemoved(const std::string& file)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The record of this launch, %1, could not be removed.\nCan\u00B4t go further, sorry..."), {file});
}
inline std::string msgInterruptedLaunchFinished(const std::string& name)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The last launch was cut short and has now been finished: %1 is installed."), {name});
}
inline std::string msgBringBackRecordUnreadable(const std::string& file)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The record of an interrupted bring-back, %1, cannot be read: the slot it was bringing back may lack its CLEO state file. Both copies are kept among the MOD's versions: bring back the one you want, then delete the record."), {file});
}
inline std::string msgInterruptedBringBackFinished(int slot)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The last bring-back of slot %1 was cut short and has now been finished."), {std::to_string(slot)});
}
inline std::string msgProgramFolderNotWritable(const std::string& folder, const std::string& reason)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The program's folder %1 cannot be written to. Make it writable, or move the program to a folder of your own.\n%2\nCan\u00B4t go further, sorry..."), {folder, reason});
}
// `failures`: one line for each file not copied, each ending with a line break.
inline std::string msgBackupNotWhole(const std::string& backup, const std::string& failures)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The unmodded game could not be backed up into %1. Nothing was recorded.\n%2Can\u00B4t go further, sorry..."), {backup, failures});
}
inline std::string msgEarlierBackupNotKept(const std::string& backup, const std::string& reason)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The earlier backup in %1 could not be kept aside.\n%2\nCan\u00B4t go further, sorry..."), {backup, reason});
}
inline std::string msgSetupOverModScripts(const std::string& scripts, const std::string& folder)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The game's script files in %1 are those of the MOD kept in %2: the game may not be unmodded now. Back them up as ORIGINAL all the same?"), {scripts, folder});
}
inline std::string msgEarlierBackupKept(const std::string& folder)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The earlier backup of the unmodded game is kept in %1."), {folder});
}
inline const std::string MsgAlreadyRunning = QT_TRANSLATE_NOOP("Quorvane", "The program is already running from this folder. Use its window.\nCan\u00B4t go further, sorry...");
inline std::string msgLockNotAFile(const std::string& file)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The lock file %1 is not a plain file. Remove it, then start again.\nCan\u00B4t go further, sorry..."), {file});
}
inline std::string msgPortableFolderNotWritable(const std::string& folder, const std::string& reason)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The program's folder %1 cannot be written to. Copy the folder to a place you can write to, or install the package.\n%2\nCan\u00B4t go further, sorry..."), {folder, reason});
}
inline std::string msgNotSetUp(const std::string& folder)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "No MOD is listed yet: the program folder %1 is not set up. Start Quorvane once from its window."), {folder});
}
inline const std::string MsgSetupNeedsWindow = QT_TRANSLATE_NOOP("Quorvane", "The game is not set up yet: the first start asks where the game and its save games are, which needs the window. Start Quorvane once on your desktop.\nCan\u00B4t go further, sorry...");

inline std::string msgUnknownMod(const std::string& entry, const std::string& names)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "No MOD in the list is named or numbered \"%1\". The MODs are:\n%2"), {entry, names});
}
inline std::string msgCommandNotRun(const std::string& command, const std::string& reason)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The command %1 could not be run: %2.\nThe MOD is installed; the game was not started."), {command, reason});
}
inline std::string msgVersion(const std::string& version, const std::string& folder)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "Quorvane %1\nProgram folder: %2"), {version, folder});
}
inline const std::string MsgHelpDescription = QT_TRANSLATE_NOOP("Quorvane", "Switches GTA San Andreas mods together with their save games, and starts the game.\nWithout an option it opens its window.");
inline const std::string MsgHelpVersion = QT_TRANSLATE_NOOP("Quorvane", "Prints the version and the program folder.");
inline const std::string MsgHelpList = QT_TRANSLATE_NOOP("Quorvane", "Lists the MODs: index, name, and * on the installed one.");
inline const std::string MsgHelpSaves = QT_TRANSLATE_NOOP("Quorvane", "Lists the save games of the MOD named NAME, or numbered INDEX: a line for each slot, and an indented line for each of its kept versions.");
inline const std::string MsgHelpPlay = QT_TRANSLATE_NOOP("Quorvane", "Launches the MOD named NAME, or numbered INDEX, as a double-click on it does.");
inline const std::string MsgHelpWrap = QT_TRANSLATE_NOOP("Quorvane", "Installs the MOD as --play does, then runs COMMAND in place of the game's own start: for Steam's launch options, --wrap NAME -- %command%.");
inline const std::string MsgHelpFileSavesTo = QT_TRANSLATE_NOOP("Quorvane", "With --play or --wrap: where the save games in the save folder go when the game's script files were replaced since the last launch: into the folder of the MOD named NAME or numbered INDEX, or, with unsorted, into a folder of their own. Without it such a launch is refused, with exit status 3.");
inline const std::string MsgFileSavesToWithLaunch = QT_TRANSLATE_NOOP("Quorvane", "--file-saves-to goes with --play or --wrap.");
// What --file-saves-to names for a folder of their own.
inline const std::string UnsortedTarget = "unsorted";
inline const std::string MsgHelpCommand = QT_TRANSLATE_NOOP("Quorvane", "With --wrap: the command to run, after --, and its arguments.");
inline const std::string MsgTryHelp = QT_TRANSLATE_NOOP("Quorvane", "Try --help.");
inline const std::string MsgOneForm = QT_TRANSLATE_NOOP("Quorvane", "Give one of --help, --version, --list, --saves, --play and --wrap.");
inline const std::string MsgWrapNeedsCommand = QT_TRANSLATE_NOOP("Quorvane", "--wrap needs the command to run: --wrap NAME|INDEX -- COMMAND [ARGS...].");
inline std::string msgRepeatedOption(const std::string& option)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "%1 is given more than once."), {option});
}
inline std::string msgUnexpectedArgument(const std::string& argument)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "Unexpected argument: %1."), {argument});
}

inline const std::string MsgNoScreenshot = QT_TRANSLATE_NOOP("Quorvane", "You need to point out where screenshot is.\nCan\u00B4t add a mod...");
inline const std::string MsgNoDescription = QT_TRANSLATE_NOOP("Quorvane", "You need to point out where description file is.\nCan\u00B4t add a mod...");
inline const std::string MsgNoModdedFiles = QT_TRANSLATE_NOOP("Quorvane", "You need to point out where modded files are.\nCan\u00B4t add a mod...");
inline const std::string MsgNoOriginalEntry = QT_TRANSLATE_NOOP("Quorvane", "The unmodded game is not listed.\nCan\u00B4t add a mod...");
inline const std::string MsgUnlistedModSavesAtImport = QT_TRANSLATE_NOOP("Quorvane", "The save games in the save folder belong to a MOD that is not listed.\nCan\u00B4t add a mod...");
inline const std::string MsgNoFreeEntry = QT_TRANSLATE_NOOP("Quorvane", "The catalogue is full or holds mods that are not listed. To make room, remove a MOD (Mods, Remove a MOD).\nCan\u00B4t add a mod...");
// The first line of the description box for the entry installed in the game.
inline const std::string TextInstalled = QT_TRANSLATE_NOOP("Quorvane", "Installed: the game plays this MOD, with its save games.");

inline std::string msgConfirmRemove(const std::string& name, int saves, int versions)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "Remove %1 from the list? Its folder holds %2 save games and %3 kept versions of save games. Nothing is deleted: a folder beside the program is moved into the \u201Cremoved\u201D folder."), {name, std::to_string(saves), std::to_string(versions)});
}
inline const std::string MsgOriginalNotRemovable = QT_TRANSLATE_NOOP("Quorvane", "The unmodded game cannot be removed: every MOD is played over its script files and its save games are kept in it.");
inline std::string msgInstalledNotRemovable(const std::string& name)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "%1 is installed: the save games in the save folder are its own. Launch another MOD first, then remove it."), {name});
}
inline std::string msgLaunchWaitsAtRemoval(const std::string& name)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "A launch that was cut short is not finished yet, and removing %1 would change which MOD it installs. Launch a MOD, or start Quorvane again, to finish it first, then remove it."), {name});
}
inline std::string msgRemovedFolderNotMoved(const std::string& folder, const std::string& reason)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The MOD was removed from the list, but its folder %1 could not be moved into the \u201Cremoved\u201D folder and stays where it is.\n%2"), {folder, reason});
}
// A folder chosen for a MOD's script files that lacks `file`, one of the two.
inline std::string msgScriptFileMissing(const std::string& folder, const std::string& file)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The folder %1 has no %2. A MOD's script files, main.scm and script.img, come together from one folder: choose a folder that holds both."), {folder, file});
}
inline const std::string MsgNameVazio = QT_TRANSLATE_NOOP("Quorvane", "The name VAZIO marks the end of the list in the settings file. Choose another name.");
inline std::string msgNameTaken(const std::string& name)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "Another entry of the list is already named %1 (letter case aside). Choose another name."), {name});
}
inline std::string msgSharedSaveGameFolder(const std::string& one, const std::string& other, const std::string& folder)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The MODs %1 and %2 keep their save games in the same folder, %3: each would overwrite the other's. Give each its own SAVEGAME folder in the settings file; until then neither can be launched."), {one, other, folder});
}
inline std::string msgSaveGameFolderIsSaveFolder(const std::string& name, const std::string& folder)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The savegame folder of %1 is the game's save folder itself, %2: its save games cannot be kept apart from the game's. Give it its own SAVEGAME folder in the settings file; until then it cannot be launched."), {name, folder});
}
inline const std::string MsgGameRunningAtEdit = QT_TRANSLATE_NOOP("Quorvane", "The game is still running. Close it before you change the script files of the MOD installed.\nCan\u00B4t go further, sorry...");

// A launch that backed up slots that are not whole saves over whole copies.
inline std::string msgTornSlotsKept(const std::string& name, const std::vector<int>& tornSlots)
{
    std::string numbers;
    for (const int slot : tornSlots)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(slot);
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The save games of %1 in slot %2 were not whole when they were backed up: the game may have been cut off while it saved. The copies they replaced are kept as versions: bring them back with Saves of this MOD..."), {name, numbers});
}
// Bringing back a kept version of slot `slot`; `version` and `current` are saves in one line.
inline std::string msgBringBackNotWhole(int slot, const std::string& version)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The version of slot %1 you chose is %2: the game may not load it. Bring it back all the same? The copy it replaces is kept as a version."), {std::to_string(slot), version});
}
inline std::string msgBringBackOlder(int slot, const std::string& version, const std::string& current)
{
    return translated(QT_TRANSLATE_NOOP("Quorvane", "The version of slot %1 you chose (%2) was saved before the copy it replaces (%3). Bring it back all the same? The copy it replaces is kept as a version."), {std::to_string(slot), version, current});
}
// A save in one line, its parts joined by ", " (SaveGameText.h).
inline std::string textNotWholeSave(const std::string& size) { return translated(QT_TRANSLATE_NOOP("Quorvane", "not a whole save (%1 bytes)"), {size}); }
inline std::string textSaveProgress(int percent) { return std::to_string(percent) + "%"; }
inline std::string textGameTime(int day, const std::string& time) { return translated(QT_TRANSLATE_NOOP("Quorvane", "day %1 %2"), {std::to_string(day), time}); }
inline std::string textPlayTime(const std::string& time) { return translated(QT_TRANSLATE_NOOP("Quorvane", "played %1"), {time}); }
inline std::string textSavedOn(const std::string& date) { return translated(QT_TRANSLATE_NOOP("Quorvane", "saved %1"), {date}); }
// The saves window: a slot, the one the game plays now, and a kept version.
inline std::string textSlot(int slot) { return translated(QT_TRANSLATE_NOOP("Quorvane", "Slot %1"), {std::to_string(slot)}); }
inline std::string textSlotInGame(int slot) { return translated(QT_TRANSLATE_NOOP("Quorvane", "Slot %1: in the game now"), {std::to_string(slot)}); }
inline const std::string TextKeptVersion = QT_TRANSLATE_NOOP("Quorvane", "kept version");
inline std::string textKeptAside(const std::string& folder) { return translated(QT_TRANSLATE_NOOP("Quorvane", "kept aside in %1"), {folder}); }
inline const std::string TextNoSaveInSlot = QT_TRANSLATE_NOOP("Quorvane", "no save");
inline const std::string TextNoSaveInGame = QT_TRANSLATE_NOOP("Quorvane", "no save in the game");
// --saves: a slot's line, and one for each of its kept versions.
inline std::string textSlotLine(int slot, const std::string& save) { return "slot " + std::to_string(slot) + ": " + save; }
inline std::string textVersionLine(const std::string& save) { return "    " + save; }
inline const std::string TextNoSave = QT_TRANSLATE_NOOP("Quorvane", "none");
// The saves window's line for a file that is not a whole save, and the
// description pane's line for an entry's newest save.
inline const std::string TextNotWholeSave = QT_TRANSLATE_NOOP("Quorvane", "not a whole save");
inline std::string textLastSave(const std::string& save) { return translated(QT_TRANSLATE_NOOP("Quorvane", "Last save: %1"), {save}); }
// What the progress of long work says it is doing.
inline std::string msgProgressLaunch(const std::string& name) { return translated(QT_TRANSLATE_NOOP("Quorvane", "Launching %1: its script files and save games are put in place."), {name}); }
inline std::string msgProgressImport(const std::string& name) { return translated(QT_TRANSLATE_NOOP("Quorvane", "Importing %1: its files are copied into its folder."), {name}); }
inline std::string msgProgressRemove(const std::string& name) { return translated(QT_TRANSLATE_NOOP("Quorvane", "Removing %1: its folder is moved aside."), {name}); }
inline std::string msgProgressBringBack(int slot) { return translated(QT_TRANSLATE_NOOP("Quorvane", "Bringing back a kept version of slot %1."), {std::to_string(slot)}); }
// clang-format on
