#pragma once

#include <string>

// The program's own texts. "´" is the acute accent U+00B4, never an apostrophe.
// One line each, so that each text can be found whole.
// clang-format off
inline const std::string MsgCouldntCopyFile = "Couldn't copy file ";

inline const std::string MsgNoSaveFolder = "You need to point out where savegame files are.\nCan\u00B4t go further, sorry...";
inline const std::string MsgNoExeFile = "You need to point out where EXE file is.\nCan\u00B4t go further, sorry...";
inline const std::string MsgLineBreakInPath = "The chosen file's path holds a line break, which the settings file cannot keep.\nCan\u00B4t go further, sorry...";
inline const std::string MsgUnlistedModSaves = "The save games in the save folder belong to a MOD that is not listed.\nCan\u00B4t go further, sorry...";
inline const std::string MsgNoSaveGameFolder = "A MOD in the list has no savegame folder recorded.\nCan\u00B4t go further, sorry...";
inline const std::string MsgSlotsNotDeleted = "The save games in the save folder could not be deleted.\nCan\u00B4t go further, sorry...";
inline std::string MsgGameNotStarted(const std::string& exe)
{
    return "The game could not be started: " + exe + "\nInstall Wine to start a Windows game.";
}
inline std::string MsgFolderMissing(const std::string& folder)
{
    return "The folder " + folder + " cannot be found: its disk may not be mounted. Bring it back, then launch again.\nCan\u00B4t go further, sorry...";
}
inline const std::string MsgGameRunning = "The game is still running. Close it before you launch a MOD.\nCan\u00B4t go further, sorry...";
inline const std::string MsgGameRunningAtSetup = "The game is still running. Close it before its save games are backed up.\nCan\u00B4t go further, sorry...";
inline std::string MsgJournalUnreadable(const std::string& file)
{
    return "The record of an interrupted launch, " + file + ", cannot be read.\nCan\u00B4t go further, sorry...";
}
inline std::string MsgJournalUnlisted(const std::string& file)
{
    return "The record of an interrupted launch, " + file + ", names a MOD that is not listed.\nCan\u00B4t go further, sorry...";
}
inline std::string MsgJournalNotRemoved(const std::string& file)
{
    return "The record of this launch, " + file + ", could not be removed.\nCan\u00B4t go further, sorry...";
}
inline std::string MsgInterruptedLaunchFinished(const std::string& name)
{
    return "The last launch was cut short and has now been finished: " + name + " is installed.";
}
inline std::string MsgProgramFolderNotWritable(const std::string& folder, const std::string& reason)
{
    return "The program's folder " + folder + " cannot be written to. Make it writable, or move the program to a folder of your own.\n" + reason + "\nCan\u00B4t go further, sorry...";
}
// `failures`: one line for each file not copied, each ending with a line break.
inline std::string MsgBackupNotWhole(const std::string& backup, const std::string& failures)
{
    return "The unmodded game could not be backed up into " + backup + ". Nothing was recorded.\n" + failures + "Can\u00B4t go further, sorry...";
}
inline std::string MsgEarlierBackupNotKept(const std::string& backup, const std::string& reason)
{
    return "The earlier backup in " + backup + " could not be kept aside.\n" + reason + "\nCan\u00B4t go further, sorry...";
}
inline std::string MsgEarlierBackupKept(const std::string& folder)
{
    return "The earlier backup of the unmodded game is kept in " + folder + ".";
}
inline const std::string MsgAlreadyRunning = "The program is already running from this folder. Use its window.\nCan\u00B4t go further, sorry...";

inline const std::string MsgNoScreenshot = "You need to point out where screenshot is.\nCan\u00B4t add a mod...";
inline const std::string MsgNoDescription = "You need to point out where description file is.\nCan\u00B4t add a mod...";
inline const std::string MsgNoModdedFiles = "You need to point out where modded files are.\nCan\u00B4t add a mod...";
inline const std::string MsgNoOriginalEntry = "The unmodded game is not listed.\nCan\u00B4t add a mod...";
inline std::string MsgModFolderHoldsSaves(const std::string& folder)
{
    return "The folder " + folder + " already holds save games.\nCan\u00B4t add a mod...";
}
inline const std::string MsgUnlistedModSavesAtImport = "The save games in the save folder belong to a MOD that is not listed.\nCan\u00B4t add a mod...";
inline const std::string MsgNoFreeEntry = "The catalogue is full or holds mods that are not listed.\nCan\u00B4t add a mod...";
// The first line of the description box for the entry installed in the game.
inline const std::string TextInstalled = "Installed: the game plays this MOD, with its save games.";
// clang-format on
