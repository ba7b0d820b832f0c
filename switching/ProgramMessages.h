#pragma once

#include "Messages.h"

#include <string>

// The program's own texts. "´" is the acute accent U+00B4, never an apostrophe.
// One line each, so that each text can be found whole.
// clang-format off
inline const std::string MsgCouldntCopyFile = "Couldn't copy file ";
// A copy of `file` that failed, with the system's reason on a second line.
inline std::string msgCopyFailed(const std::string& file, int error) { return withReason(MsgCouldntCopyFile + file, error); }

inline const std::string MsgNoSaveFolder = "You need to point out where savegame files are.\nCan\u00B4t go further, sorry...";
inline const std::string MsgNoExeFile = "You need to point out where EXE file is.\nCan\u00B4t go further, sorry...";
inline const std::string MsgLineBreakInPath = "The chosen file's path holds a line break, which the settings file cannot keep.\nCan\u00B4t go further, sorry...";
inline const std::string MsgUnlistedModSaves = "The save games in the save folder belong to a MOD that is not listed.\nCan\u00B4t go further, sorry...";
inline const std::string MsgNoSaveGameFolder = "A MOD in the list has no savegame folder recorded.\nCan\u00B4t go further, sorry...";
inline const std::string MsgSlotsNotDeleted = "The save games in the save folder could not be deleted.\nCan\u00B4t go further, sorry...";
inline std::string msgGameNotStarted(const std::string& exe)
{
    return "The game could not be started: " + exe + "\nInstall Wine to start a Windows game.";
}
inline std::string msgWineNotInstalled(const std::string& exe, const std::string& prefix)
{
    return "Wine is not installed: the game " + exe + " lies in the Wine prefix " + prefix + ", and only wine can start it there.\nThe MOD is installed; install Wine (or put wine on your PATH), then launch again.";
}
// `reason`: what failed, as "xdg-open ended with exit status 3".
inline std::string msgSteamNotStarted(const std::string& reason)
{
    return "Steam could not be started: " + reason + ".\nThe MOD is installed; start the game from Steam yourself, or install Steam and launch again.";
}
inline std::string msgFolderMissing(const std::string& folder)
{
    return "The folder " + folder + " cannot be found: its disk may not be mounted. Bring it back, then launch again.\nCan\u00B4t go further, sorry...";
}
inline const std::string MsgGameRunning = "The game is still running. Close it before you launch a MOD.\nCan\u00B4t go further, sorry...";
inline const std::string MsgGameRunningAtSetup = "The game is still running. Close it before its save games are backed up.\nCan\u00B4t go further, sorry...";
inline std::string msgFollowedProgramFolder(const std::string& from, const std::string& to)
{
    return "The program folder was copied or moved from " + from + ": the MODs' files recorded there are now taken from " + to + ".";
}
inline std::string msgScriptsKept(const std::string& scripts, const std::string& folder)
{
    return "The game's script files in " + scripts + " were those of no MOD in the list: they are kept in " + folder + ".";
}
inline std::string msgScriptsReplaced(const std::string& name)
{
    return "The game's script files are no longer those of MOD " + name + ": they were replaced since the last launch, for example by Steam's check of the game's files. Its save games may have been made with other scripts.";
}
inline std::string msgScriptsAreThoseOf(const std::string& name)
{
    return "They are those of MOD " + name + ".";
}
inline const std::string MsgWhereSavesGo = "Where do the save games in the save folder go?";
inline std::string textFileSavesInto(const std::string& name) { return "Into " + name + "'s folder"; }
inline const std::string TextFileSavesAside = "Aside, in a folder of their own";
inline std::string msgSavesKeptAside(const std::string& folder)
{
    return "The save games of the save folder are kept aside in " + folder + ". To play one again, copy it into the folder of the MOD it was made with, then launch that MOD.";
}
inline const std::string MsgGiveFileSavesTo = "Say where they go with --file-saves-to NAME|INDEX|unsorted.";
inline std::string msgJournalUnreadable(const std::string& file)
{
    return "The record of an interrupted launch, " + file + ", cannot be read.\nCan\u00B4t go further, sorry...";
}
inline std::string msgJournalUnlisted(const std::string& file)
{
    return "The record of an interrupted launch, " + file + ", names a MOD that is not listed.\nCan\u00B4t go further, sorry...";
}
inline std::string msgJournalNotRemoved(const std::string& file)
{
    return "The record of this launch, " + file + ", could not be removed.\nCan\u00B4t go further, sorry...";
}
inline std::string msgInterruptedLaunchFinished(const std::string& name)
{
    return "The last launch was cut short and has now been finished: " + name + " is installed.";
}
inline std::string msgProgramFolderNotWritable(const std::string& folder, const std::string& reason)
{
    return "The program's folder " + folder + " cannot be written to. Make it writable, or move the program to a folder of your own.\n" + reason + "\nCan\u00B4t go further, sorry...";
}
// `failures`: one line for each file not copied, each ending with a line break.
inline std::string msgBackupNotWhole(const std::string& backup, const std::string& failures)
{
    return "The unmodded game could not be backed up into " + backup + ". Nothing was recorded.\n" + failures + "Can\u00B4t go further, sorry...";
}
inline std::string msgEarlierBackupNotKept(const std::string& backup, const std::string& reason)
{
    return "The earlier backup in " + backup + " could not be kept aside.\n" + reason + "\nCan\u00B4t go further, sorry...";
}
inline std::string msgSetupOverModScripts(const std::string& scripts, const std::string& folder)
{
    return "The game's script files in " + scripts + " are those of the MOD kept in " + folder + ": the game may not be unmodded now. Back them up as ORIGINAL all the same?";
}
inline std::string msgEarlierBackupKept(const std::string& folder)
{
    return "The earlier backup of the unmodded game is kept in " + folder + ".";
}
inline const std::string MsgAlreadyRunning = "The program is already running from this folder. Use its window.\nCan\u00B4t go further, sorry...";
inline std::string msgLockNotAFile(const std::string& file)
{
    return "The lock file " + file + " is not a plain file. Remove it, then start again.\nCan\u00B4t go further, sorry...";
}
inline std::string msgPortableFolderNotWritable(const std::string& folder, const std::string& reason)
{
    return "The program's folder " + folder + " cannot be written to. Copy the folder to a place you can write to, or install the package.\n" + reason + "\nCan\u00B4t go further, sorry...";
}
inline std::string msgNotSetUp(const std::string& folder)
{
    return "No MOD is listed yet: the program folder " + folder + " is not set up. Start Quorvane once from its window.";
}
inline const std::string MsgSetupNeedsWindow = "The game is not set up yet: the first start asks where the game and its save games are, which needs the window. Start Quorvane once on your desktop.\nCan\u00B4t go further, sorry...";

inline std::string msgUnknownMod(const std::string& entry, const std::string& names)
{
    return "No MOD in the list is named or numbered \"" + entry + "\". The MODs are:\n" + names;
}
inline std::string msgCommandNotRun(const std::string& command, const std::string& reason)
{
    return "The command " + command + " could not be run: " + reason + ".\nThe MOD is installed; the game was not started.";
}
inline std::string msgVersion(const std::string& version, const std::string& folder)
{
    return "Quorvane " + version + "\nProgram folder: " + folder;
}
inline const std::string MsgHelpDescription = "Switches GTA San Andreas mods together with their save games, and starts the game.\nWithout an option it opens its window.";
inline const std::string MsgHelpVersion = "Prints the version and the program folder.";
inline const std::string MsgHelpList = "Lists the MODs: index, name, and * on the installed one.";
inline const std::string MsgHelpSaves = "Lists the save games of the MOD named NAME, or numbered INDEX: a line for each slot, and an indented line for each of its kept versions.";
inline const std::string MsgHelpPlay = "Launches the MOD named NAME, or numbered INDEX, as a double-click on it does.";
inline const std::string MsgHelpWrap = "Installs the MOD as --play does, then runs COMMAND in place of the game's own start: for Steam's launch options, --wrap NAME -- %command%.";
inline const std::string MsgHelpFileSavesTo = "With --play or --wrap: where the save games in the save folder go when the game's script files were replaced since the last launch: into the folder of the MOD named NAME or numbered INDEX, or, with unsorted, into a folder of their own. Without it such a launch is refused, with exit status 3.";
inline const std::string MsgFileSavesToWithLaunch = "--file-saves-to goes with --play or --wrap.";
// What --file-saves-to names for a folder of their own.
inline const std::string UnsortedTarget = "unsorted";
inline const std::string MsgHelpCommand = "With --wrap: the command to run, after --, and its arguments.";
inline const std::string MsgTryHelp = "Try --help.";
inline const std::string MsgOneForm = "Give one of --help, --version, --list, --saves, --play and --wrap.";
inline const std::string MsgWrapNeedsCommand = "--wrap needs the command to run: --wrap NAME|INDEX -- COMMAND [ARGS...].";
inline std::string msgRepeatedOption(const std::string& option)
{
    return option + " is given more than once.";
}
inline std::string msgUnexpectedArgument(const std::string& argument)
{
    return "Unexpected argument: " + argument + ".";
}

inline const std::string MsgNoScreenshot = "You need to point out where screenshot is.\nCan\u00B4t add a mod...";
inline const std::string MsgNoDescription = "You need to point out where description file is.\nCan\u00B4t add a mod...";
inline const std::string MsgNoModdedFiles = "You need to point out where modded files are.\nCan\u00B4t add a mod...";
inline const std::string MsgNoOriginalEntry = "The unmodded game is not listed.\nCan\u00B4t add a mod...";
inline const std::string MsgUnlistedModSavesAtImport = "The save games in the save folder belong to a MOD that is not listed.\nCan\u00B4t add a mod...";
inline const std::string MsgNoFreeEntry = "The catalogue is full or holds mods that are not listed. To make room, remove a MOD (Mods, Remove a MOD).\nCan\u00B4t add a mod...";
// The first line of the description box for the entry installed in the game.
inline const std::string TextInstalled = "Installed: the game plays this MOD, with its save games.";

inline std::string msgConfirmRemove(const std::string& name, int saves, int versions)
{
    return "Remove " + name + " from the list? Its folder holds " + std::to_string(saves) + " save games and " + std::to_string(versions) + " kept versions of save games. Nothing is deleted: a folder beside the program is moved into the folder removed.";
}
inline const std::string MsgOriginalNotRemovable = "The unmodded game cannot be removed: every MOD is played over its script files and its save games are kept in it.";
inline std::string msgInstalledNotRemovable(const std::string& name)
{
    return name + " is installed: the save games in the save folder are its own. Launch another MOD first, then remove it.";
}
inline std::string msgLaunchWaitsAtRemoval(const std::string& name)
{
    return "A launch that was cut short is not finished yet, and removing " + name + " would change which MOD it installs. Launch a MOD, or start Quorvane again, to finish it first, then remove it.";
}
inline std::string msgRemovedFolderNotMoved(const std::string& folder, const std::string& reason)
{
    return "The MOD was removed from the list, but its folder " + folder + " could not be moved into the folder removed and stays where it is.\n" + reason;
}
// A folder chosen for a MOD's script files that lacks `file`, one of the two.
inline std::string msgScriptFileMissing(const std::string& folder, const std::string& file)
{
    return "The folder " + folder + " has no " + file + ". A MOD's script files, main.scm and script.img, come together from one folder: choose a folder that holds both.";
}
inline const std::string MsgNameVazio = "The name VAZIO marks the end of the list in the settings file. Choose another name.";
inline std::string msgNameTaken(const std::string& name)
{
    return "Another entry of the list is already named " + name + " (letter case aside). Choose another name.";
}
inline std::string msgSharedSaveGameFolder(const std::string& one, const std::string& other, const std::string& folder)
{
    return "The MODs " + one + " and " + other + " keep their save games in the same folder, " + folder + ": each would overwrite the other's. Give each its own SAVEGAME folder in the settings file; until then neither can be launched.";
}
inline std::string msgSaveGameFolderIsSaveFolder(const std::string& name, const std::string& folder)
{
    return "The savegame folder of " + name + " is the game's save folder itself, " + folder + ": its save games cannot be kept apart from the game's. Give it its own SAVEGAME folder in the settings file; until then it cannot be launched.";
}
inline const std::string MsgGameRunningAtEdit = "The game is still running. Close it before you change the script files of the MOD installed.\nCan\u00B4t go further, sorry...";

// Bringing back a kept version of slot `slot`; `version` and `current` are saves in one line.
inline std::string msgBringBackNotWhole(int slot, const std::string& version)
{
    return "The version of slot " + std::to_string(slot) + " you chose is " + version + ": the game may not load it. Bring it back all the same? The copy it replaces is kept as a version.";
}
inline std::string msgBringBackOlder(int slot, const std::string& version, const std::string& current)
{
    return "The version of slot " + std::to_string(slot) + " you chose (" + version + ") was saved before the copy it replaces (" + current + "). Bring it back all the same? The copy it replaces is kept as a version.";
}
// A save in one line, its parts joined by ", " (SaveGameText.h).
inline std::string textNotWholeSave(const std::string& size) { return "not a whole save (" + size + " bytes)"; }
inline std::string textSaveProgress(int percent) { return std::to_string(percent) + "%"; }
inline std::string textGameTime(int day, const std::string& time) { return "day " + std::to_string(day) + " " + time; }
inline std::string textPlayTime(const std::string& time) { return "played " + time; }
inline std::string textSavedOn(const std::string& date) { return "saved " + date; }
// --saves: a slot's line, and one for each of its kept versions.
inline std::string textSlotLine(int slot, const std::string& save) { return "slot " + std::to_string(slot) + ": " + save; }
inline std::string textVersionLine(const std::string& save) { return "    " + save; }
inline const std::string TextNoSave = "none";
// clang-format on
