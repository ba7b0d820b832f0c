#include "FirstRunSetup.h"

#include "Application.h"
#include "Dialogs.h"
#include "FileTransfer.h"
#include "Files.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "IniText.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "PlainText.h"
#include "ProgramMessages.h"
#include "RunningGame.h"
#include "Settings.h"
#include "StrToInt.h"
#include "WineAndSteam.h"

#include <optional>
#include <vector>

namespace {

const std::string SaveFilePreset = "GTASAsf1.b";
const std::string SaveFileTitle = "Where save files are located??";
const std::string ExeFilePreset = "GTA_SA.EXE";
const std::string ExeFileTitle = "Where EXE file is located??";

// Where the dialogs open: the folders the game's installations use.
const std::string SteamAppId = "12120";
const std::string SaveFolderName = "GTA San Andreas User Files";
const std::string SteamGameFolder = "Grand Theft Auto San Andreas";
const std::string GameFolder = "Rockstar Games" + PathSep + "GTA San Andreas";

// Entry 0 is the unmodded game, launched like any mod.
constexpr int OriginalEntry = 0;
const std::string OriginalName = "ORIGINAL";
const std::string OriginalDescription = "Play original GTA San Andreas unmodded game";
const std::string BackupFolderName = "original";
const std::string OriginalPicture = "original.bmp";

std::string BackupFolder()
{
    return ProgramFolder() + PathSep + BackupFolderName;
}

std::string GameScriptsFolder(const std::string& exe)
{
    return ExtractFileDir(exe) + PathSep + "data" + PathSep + "script" + PathSep;
}

// A file name may hold a line break, which a settings value cannot.
bool HoldsLineBreak(const std::string& path)
{
    return FirstLineOf(path).size() != path.size();
}

// The chosen file, the dialog opening in `folder` ("": the working folder);
// when the user cancels, the refusal is shown and the application ends, as it
// does for a path the settings file cannot record.
std::optional<std::string> AskFile(TOpenDialog& dialog, const std::string& folder, const std::string& preset,
                                   const std::string& title, const std::string& refusal)
{
    dialog.InitialDir = folder;
    dialog.FileName = preset;
    dialog.Title = title;
    const bool chosen = dialog.Execute();
    if (chosen && !HoldsLineBreak(dialog.FileName))
        return dialog.FileName;
    ShowMessage(chosen ? MsgLineBreakInPath : refusal);
    Application.Terminate();
    return std::nullopt;
}

// The nine keys, in the order the settings file lists them.
std::vector<TIniValue> SetupKeys(const std::string& saveFile, const std::string& exe,
                                 const std::string& backup)
{
    return {{SectionOriginal, KeySaveFolder, ExtractFileDir(saveFile) + PathSep},
            {SectionOriginal, KeyExe, exe},
            {SectionOriginal, KeyScripts, GameScriptsFolder(exe)},
            {SectionDescription, KeyLastMod, IntToStr(OriginalEntry)},
            {SectionMods, EntryKey(StemName, OriginalEntry), OriginalName},
            {SectionMods, EntryKey(StemDescription, OriginalEntry), OriginalDescription},
            {SectionMods, EntryKey(StemScreenshot, OriginalEntry), backup + PathSep + OriginalPicture},
            {SectionMods, EntryKey(StemFolder, OriginalEntry), backup + PathSep},
            {SectionMods, EntryKey(StemSaveGame, OriginalEntry), backup + PathSep}};
}

// A value as a later read of the settings file gives it back, blanks and
// quotes around it dropped.
std::string AsRecorded(const TIniValue& key)
{
    return IniValue(IniWithValue("", key.Section, key.Key, key.Value), key.Section, key.Key).value_or(Vazio);
}

// A failed copy shows its message and the backup goes on; an existing backup
// folder is simply used, once rid of what a setup cut short left in it.
void BackUpGame(const TGameFolders& game, const std::string& backup)
{
    CreateDir(backup);
    RemoveCopyTemporaries(backup);
    const std::string to = backup + PathSep;
    std::vector<FileCopy> copies = {{ProgramFolder() + PathSep + OriginalPicture, to + OriginalPicture},
                                    {game.ScriptsFolder + MainScm, to + MainScm},
                                    {game.ScriptsFolder + ScriptImg, to + ScriptImg}};
    const std::vector<FileCopy> slots = SaveGameCopies(game.SaveFolder, to);
    copies.insert(copies.end(), slots.begin(), slots.end());
    CopyFilesReporting(copies);
}

} // namespace

bool SetupNeeded(const TGameFolders& game)
{
    return game.SaveFolder == Vazio || game.ExeFile == Vazio;
}

std::optional<TGameFolders> FirstRunSetup(TIniFile& settings, TOpenDialog& dialog)
{
    const auto saveFile = AskFile(dialog, LikelyDocumentsFolder(SteamAppId, SaveFolderName), SaveFilePreset,
                                  SaveFileTitle, MsgNoSaveFolder);
    if (!saveFile)
        return std::nullopt;
    const auto exe = AskFile(dialog, LikelyProgramFolder(SteamGameFolder, GameFolder), ExeFilePreset,
                             ExeFileTitle, MsgNoExeFile);
    if (!exe)
        return std::nullopt;
    // The backup copies the save folder's slots, which the game may be writing.
    if (!GameClosed(*exe, {}, MsgGameRunningAtSetup)) {
        Application.Terminate();
        return std::nullopt;
    }
    const std::string backup = BackupFolder();
    const std::vector<TIniValue> keys = SetupKeys(*saveFile, *exe, backup);
    // The copies use the folders as they will be recorded, so they go where a
    // launch will look.
    const TGameFolders game = {AsRecorded(keys[0]), AsRecorded(keys[1]), AsRecorded(keys[2])};
    BackUpGame(game, backup);
    // Recorded wholly or not at all, once entry 0's folder holds its copies:
    // a setup cut short before is simply asked again at the next start.
    settings.WriteStrings(keys);
    return game;
}
