// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstRunSetup.h"

#include "Application.h"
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
#include "Prompts.h"
#include "RunningGame.h"
#include "Settings.h"
#include "SettingsInteger.h"
#include "WineAndSteam.h"

#include <optional>
#include <vector>

namespace {

const std::string SaveFilePreset = "GTASAsf1.b";
const std::string SaveFileTitle = QT_TRANSLATE_NOOP("Quorvane", "Where save files are located??");
const std::string ExeFilePreset = "GTA_SA.EXE";
const std::string ExeFileTitle = QT_TRANSLATE_NOOP("Quorvane", "Where EXE file is located??");

// Where the dialogs open: the folders the game's installations use.
const std::string SteamAppId = "12120";
const std::string SaveFolderName = "GTA San Andreas User Files";
const std::string SteamGameFolder = "Grand Theft Auto San Andreas";
const std::string GameFolder = "Rockstar Games/GTA San Andreas";

// The unmodded game's entry, launched like any mod.
const std::string OriginalName = "ORIGINAL";
const std::string OriginalDescription = "Play original GTA San Andreas unmodded game";
const std::string BackupFolderName = "original";

std::string backupFolder()
{
    return withAddedSeparator(programFolder()) + BackupFolderName;
}

std::string gameScriptsFolder(const std::string& exe)
{
    return withTrailingSeparator(withAddedSeparator(folderOf(exe)) + "data/script");
}

// A file name may hold a line break, which a settings value cannot.
bool holdsLineBreak(const std::string& path)
{
    return firstLineOf(path).size() != path.size();
}

// The chosen file, the dialog opening in `folder` ("": the working folder);
// nothing, after the refusal is shown, when the user cancels, and after
// saying why for a path the settings file cannot record.
std::optional<std::string> askFile(OpenDialog& dialog, const std::string& folder, const std::string& preset,
                                   const std::string& title, const std::string& refusal)
{
    dialog.initialDir = folder;
    dialog.fileName = preset;
    dialog.title = title;
    const bool chosen = dialog.execute();
    if (chosen && !holdsLineBreak(dialog.fileName))
        return dialog.fileName;
    showMessage(chosen ? MsgLineBreakInPath : refusal);
    return std::nullopt;
}

// The name the save question presets: the first slot the save folder holds,
// so that the dialog shows it selected and Open takes it with the mouse.
std::string saveFilePresetIn(const std::string& saveFolder)
{
    for (int n = 1; n <= SaveSlotCount && !saveFolder.empty(); ++n)
        if (isRegularFile(joinPath(saveFolder, saveSlotName(n))))
            return saveSlotName(n);
    return SaveFilePreset;
}

// The nine keys, in the order the settings file lists them.
std::vector<IniChange> setupKeys(const std::string& saveFile, const std::string& exe,
                                 const std::string& backup)
{
    return {{SectionOriginal, KeySaveFolder, withAddedSeparator(folderOf(saveFile))},
            {SectionOriginal, KeyExe, exe},
            {SectionOriginal, KeyScripts, gameScriptsFolder(exe)},
            {SectionDescription, KeyLastMod, intToStr(OriginalEntry)},
            {SectionMods, entryKey(StemName, OriginalEntry), OriginalName},
            {SectionMods, entryKey(StemDescription, OriginalEntry), OriginalDescription},
            {SectionMods, entryKey(StemScreenshot, OriginalEntry), joinPath(backup, OriginalPicture)},
            {SectionMods, entryKey(StemFolder, OriginalEntry), withTrailingSeparator(backup)},
            {SectionMods, entryKey(StemSaveGame, OriginalEntry), withTrailingSeparator(backup)}};
}

// Makes the backup folder empty, an empty one used as it is. Anything there
// is an earlier backup (or what a setup cut short left) and is kept under
// another name, which is given; "" when there was nothing to keep, nothing
// when it could not be kept.
std::optional<std::string> emptyBackupFolder(const std::string& backup)
{
    removeCopyTemporaries(backup);
    std::string kept;
    if (pathExists(backup) && !isEmptyFolder(backup)) {
        kept = datedFreeName(backup + "-", "");
        if (const int error = renameWithoutReplacing(backup, kept)) {
            showMessage(msgEarlierBackupNotKept(backup, systemReason(error)));
            return std::nullopt;
        }
    }
    // One that cannot be made fails the copies into it.
    createDir(backup);
    return kept;
}

// Copies the picture, the script files and the slots into the empty backup
// folder: all of them, or none, the copies made then deleted again. Gives a
// line for each copy that failed.
std::string copyGame(const GameFolders& game, const std::string& backup)
{
    const std::string to = withTrailingSeparator(backup);
    std::vector<FileCopy> copies = {
        {withAddedSeparator(programFolder()) + OriginalPicture, to + OriginalPicture},
        {game.scriptsFolder + MainScm, to + MainScm},
        {game.scriptsFolder + ScriptImg, to + ScriptImg}};
    const std::vector<FileCopy> slots = saveGameCopies(game.saveFolder, to, to, game.cleoSaves);
    copies.insert(copies.end(), slots.begin(), slots.end());
    const std::vector<int> errors = copyFiles(copies);
    std::string failures;
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (errors[i] != 0)
            failures += msgCopyFailed(copies[i].source, errors[i]) + "\n";
    if (!failures.empty())
        for (const FileCopy& copy : copies)
            deleteFile(copy.destination);
    return failures;
}

// Backs up the unmodded game whole into the backup folder, an earlier backup
// there kept under another name, which is given ("" for none). A backup that
// is not whole leaves the folders as they were, as far as it can, and is
// shown in one message; nothing is given then.
std::optional<std::string> backUpGame(const GameFolders& game, const std::string& backup)
{
    const auto kept = emptyBackupFolder(backup);
    if (!kept)
        return std::nullopt;
    std::string failures = copyGame(game, backup);
    if (failures.empty())
        return kept;
    removeEmptyFolder(backup);
    if (!kept->empty() && renameWithoutReplacing(*kept, backup) != 0)
        failures += msgEarlierBackupKept(*kept) + "\n";
    showMessage(msgBackupNotWhole(backup, failures));
    return std::nullopt;
}

// A folder of the program folder's own (a MOD's of an earlier catalogue, or
// one removed) that holds the game's two script files, "" for none: the game
// then plays a MOD, which the backup would file as the unmodded game.
std::string modHoldingInstalledScripts(const GameFolders& game)
{
    std::vector<std::string> folders;
    for (const std::string& name : namesIn(programFolder()))
        if (!name.starts_with(BackupFolderName))
            folders.push_back(withTrailingSeparator(withAddedSeparator(programFolder()) + name));
    const std::string removed =
        withTrailingSeparator(withAddedSeparator(programFolder()) + RemovedFolderName);
    for (const std::string& name : namesIn(removed))
        folders.push_back(withTrailingSeparator(removed + name));
    for (const std::string& folder : folders)
        if (sameBytes(game.scriptsFolder + ScriptImg, folder + ScriptImg, Compare::BlocksOrBytes) &&
            sameBytes(game.scriptsFolder + MainScm, folder + MainScm, Compare::BlocksOrBytes))
            return folder;
    return {};
}

} // namespace

bool setupNeeded(const GameFolders& game)
{
    return game.saveFolder == AbsentValue;
}

std::optional<GameFolders> firstRunSetup(IniFile& settings, OpenDialog& dialog)
{
    const std::string saveFolder = likelyDocumentsFolder(SteamAppId, SaveFolderName);
    const auto saveFile =
        askFile(dialog, saveFolder, saveFilePresetIn(saveFolder), SaveFileTitle, MsgNoSaveFolder);
    if (!saveFile)
        return std::nullopt;
    const auto exe = askFile(dialog, likelyProgramFolder(SteamGameFolder, GameFolder), ExeFilePreset,
                             ExeFileTitle, MsgNoExeFile);
    if (!exe)
        return std::nullopt;
    // The backup copies the save folder's slots, which the game may be writing.
    if (!requireGameClosed(*exe, {}, MsgGameRunningAtSetup))
        return std::nullopt;
    const std::string backup = backupFolder();
    const std::vector<IniChange> keys = setupKeys(*saveFile, *exe, backup);
    // The copies use the folders as they will be recorded, so they go where a
    // launch will look.
    GameFolders game = {asRecorded(keys[0]), asRecorded(keys[1]), asRecorded(keys[2]), ""};
    game.cleoSaves = cleoSavesFolder(game);
    if (const std::string mod = modHoldingInstalledScripts(game);
        !mod.empty() && !confirm(msgSetupOverModScripts(game.scriptsFolder, mod))) {
        return std::nullopt;
    }
    const auto kept = backUpGame(game, backup);
    if (!kept)
        return std::nullopt;
    // Recorded wholly or not at all, once entry 0's folder holds its copies:
    // a setup cut short before is simply asked again at the next start.
    settings.writeStrings(keys);
    if (!kept->empty())
        showMessage(msgEarlierBackupKept(*kept));
    return game;
}
