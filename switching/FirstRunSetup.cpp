#include "FirstRunSetup.h"

#include "Application.h"
#include "Dialogs.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "Messages.h"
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

// The name the save question presets: the first slot the save folder holds,
// so that the dialog shows it selected and Open takes it with the mouse.
std::string SaveFilePresetIn(const std::string& saveFolder)
{
    for (int n = 1; n <= SaveSlotCount && !saveFolder.empty(); ++n)
        if (FileExists(saveFolder + PathSep + SaveSlotName(n)))
            return SaveSlotName(n);
    return SaveFilePreset;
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

// Makes the backup folder empty, an empty one used as it is. Anything there
// is an earlier backup (or what a setup cut short left) and is kept under
// another name, which is given; "" when there was nothing to keep, nothing
// when it could not be kept.
std::optional<std::string> EmptyBackupFolder(const std::string& backup)
{
    RemoveCopyTemporaries(backup);
    std::string kept;
    if (PathExists(backup) && !IsEmptyFolder(backup)) {
        kept = DatedFreeName(backup + "-", "");
        if (const int error = RenameWithoutReplacing(backup, kept)) {
            ShowMessage(MsgEarlierBackupNotKept(backup, SystemReason(error)));
            return std::nullopt;
        }
    }
    // One that cannot be made fails the copies into it.
    CreateDir(backup);
    return kept;
}

// Copies the picture, the script files and the slots into the empty backup
// folder: all of them, or none, the copies made then deleted again. Gives a
// line for each copy that failed.
std::string CopyGame(const TGameFolders& game, const std::string& backup)
{
    const std::string to = backup + PathSep;
    std::vector<FileCopy> copies = {{ProgramFolder() + PathSep + OriginalPicture, to + OriginalPicture},
                                    {game.ScriptsFolder + MainScm, to + MainScm},
                                    {game.ScriptsFolder + ScriptImg, to + ScriptImg}};
    const std::vector<FileCopy> slots = SaveGameCopies(game.SaveFolder, to, to);
    copies.insert(copies.end(), slots.begin(), slots.end());
    const std::vector<int> errors = CopyFiles(copies);
    std::string failures;
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (errors[i] != 0)
            failures += MsgCopyFailed(copies[i].source, errors[i]) + "\n";
    if (!failures.empty())
        for (const FileCopy& copy : copies)
            DeleteFile(copy.destination);
    return failures;
}

// Backs up the unmodded game whole into the backup folder, an earlier backup
// there kept under another name, which is given ("" for none). A backup that
// is not whole leaves the folders as they were, as far as it can, and is
// shown in one message; nothing is given then.
std::optional<std::string> BackUpGame(const TGameFolders& game, const std::string& backup)
{
    const auto kept = EmptyBackupFolder(backup);
    if (!kept)
        return std::nullopt;
    std::string failures = CopyGame(game, backup);
    if (failures.empty())
        return kept;
    RemoveEmptyFolder(backup);
    if (!kept->empty() && RenameWithoutReplacing(*kept, backup) != 0)
        failures += MsgEarlierBackupKept(*kept) + "\n";
    ShowMessage(MsgBackupNotWhole(backup, failures));
    return std::nullopt;
}

} // namespace

bool SetupNeeded(const TGameFolders& game)
{
    return game.SaveFolder == Vazio;
}

std::optional<TGameFolders> FirstRunSetup(TIniFile& settings, TOpenDialog& dialog)
{
    const std::string saveFolder = LikelyDocumentsFolder(SteamAppId, SaveFolderName);
    const auto saveFile =
        AskFile(dialog, saveFolder, SaveFilePresetIn(saveFolder), SaveFileTitle, MsgNoSaveFolder);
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
    const auto kept = BackUpGame(game, backup);
    if (!kept) {
        Application.Terminate();
        return std::nullopt;
    }
    // Recorded wholly or not at all, once entry 0's folder holds its copies:
    // a setup cut short before is simply asked again at the next start.
    settings.WriteStrings(keys);
    if (!kept->empty())
        ShowMessage(MsgEarlierBackupKept(*kept));
    return game;
}
