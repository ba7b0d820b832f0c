// SPDX-License-Identifier: GPL-3.0-or-later
#include "Launch.h"

#include "Application.h"
#include "Catalogue.h"
#include "CatalogueEntry.h"
#include "EntryFolders.h"
#include "Exception.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "GameFolders.h"
#include "GameStarter.h"
#include "IniFile.h"
#include "InstalledScripts.h"
#include "LaunchRecord.h"
#include "LaunchSteps.h"
#include "Messages.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "Progress.h"
#include "Prompts.h"
#include "RunningGame.h"
#include "SaveGame.h"
#include "Settings.h"
#include "SettingsInteger.h"

#include <cerrno>
#include <vector>

LastEntry lastEntryOf(const IniFile& settings, const Catalogue& catalogue, int last)
{
    const bool listed = catalogue.holds(last);
    const std::string folder =
        listed ? catalogue.at(last).saveGameFolder
               : recordedFolder(settings.readString(SectionMods, entryKey(StemSaveGame, last), NoValue));
    return {listed, isFolderValue(folder) ? folder : std::string()};
}

void removeCopyLeftovers(const GameFolders& game, const LastEntry& last)
{
    removeCopyTemporaries(programFolder());
    removeCopyTemporaries(game.saveFolder);
    removeCopyTemporaries(game.scriptsFolder);
    if (!last.saveGameFolder.empty())
        removeCopyTemporaries(last.saveGameFolder);
    if (const std::string& cleoSaves = game.cleoSaves; !cleoSaves.empty())
        removeCopyTemporaries(cleoSaves);
}

bool backupLastModSaves(const std::string& saveFolder, const LastEntry& last, BackupMethod how,
                        const std::string& cleoSaves)
{
    if (!last.saveGameFolder.empty())
        return how == BackupMethod::Move
                   ? moveSaveGames(saveFolder, last.saveGameFolder, cleoSaves)
                   : copySaveGames(saveFolder, last.saveGameFolder, last.saveGameFolder, cleoSaves);
    // A state file without its slot is the entry's too: emptying the save
    // folder would delete it unkept.
    if (!holdsSlots(saveFolder, cleoSaves))
        return true;
    showMessage(last.listed ? MsgNoSaveGameFolder : MsgUnlistedModSaves);
    return false;
}

namespace {

// A launch refused before LASTMOD names its entry: every slot is then with
// the entry LASTMOD names, in the save folder or in its folder, and the
// record is removed so that no later start carries the launch out unasked.
void abandonLaunch()
{
    if (!removeLaunchRecord())
        showMessage(msgLaunchRecordNotRemoved(launchRecordFileName()));
}

// Records that the launch of entry `chosen` begins, before its first change:
// the record at step Empty. A failed write raises its error and leaves no
// record.
void beginLaunchRecord(int chosen)
{
    try {
        writeLaunchRecord(chosen, LaunchStep::Empty);
    } catch (const Exception&) {
        // A record in place but perhaps not on disk would finish a launch
        // that has not begun.
        removeLaunchRecord();
        throw;
    }
}

// The launch of entry `chosen` up to its record: the last entry's slots
// backed up, by moves where every one of them can be moved, otherwise by
// copies, and the record begun at step Empty. The record is written before
// the first move, and after the copies, so that a launch refused for a failed
// copy leaves everything as it was. False, after saying why, when a slot is
// not safely backed up: the slots moved are then back in the save folder and
// the record is removed. A failed record write raises its error. The
// slots' companions in `cleoSaves` go with them.
bool backUpAndBeginLaunch(const std::string& saveFolder, const LastEntry& last, int chosen,
                          const std::string& cleoSaves)
{
    // Copies leave the save folder as it was: a failed one ends the launch
    // there, nothing changed. Moves empty it as they go, so the record comes
    // first, and a launch cut short among them is finished at the next start.
    if (last.saveGameFolder.empty() || !canMoveSaveGames(saveFolder, last.saveGameFolder, cleoSaves)) {
        if (!backupLastModSaves(saveFolder, last, BackupMethod::Copy, cleoSaves))
            return false;
        beginLaunchRecord(chosen);
        return true;
    }
    beginLaunchRecord(chosen);
    if (backupLastModSaves(saveFolder, last, BackupMethod::Move, cleoSaves))
        return true;
    // The moves were put back.
    abandonLaunch();
    return false;
}

const std::string KeptScriptsFolderName = "kept scripts";

// Copies the game's script files that `replaced` names into a dated folder
// of their own in the program folder, flushed, and says where; false, after
// saying that the folder cannot be made or which copy failed, when they are
// not all kept.
bool keepScripts(const GameFolders& game, const std::vector<std::string>& replaced)
{
    const std::string kept = withAddedSeparator(programFolder()) + KeptScriptsFolderName;
    const std::string folder = makeDatedFolder(kept);
    if (folder.empty()) {
        showMessage(format(SCreateDirError, {kept}));
        return false;
    }
    std::vector<FileCopy> copies;
    for (const std::string& file : replaced)
        copies.push_back({game.scriptsFolder + file, joinPath(folder, file)});
    if (!copyFilesReporting(copies, AfterFailedCopy::Stop))
        return false;
    // The folders made on disk too, before the install replaces the files.
    if (!flushFolder(kept) || !flushFolder(programFolder())) {
        showMessage(msgCopyFailed(copies.front().source, EIO));
        return false;
    }
    showMessage(msgScriptsKept(game.scriptsFolder, folder));
    return true;
}

// The script folder is not flushed: a launch's record, or for a relaunch the
// same files installed already, makes the install again after a crash. A
// file that already holds the entry's bytes is left out; one that holds
// bytes no entry has (a SCRIPTS edited by hand, a game never backed up) is
// kept first, since the copy would leave no trace of it.
bool installScripts(const GameFolders& game, const CatalogueEntry& mod, const Catalogue& catalogue, int last)
{
    std::vector<FileCopy> copies;
    std::vector<std::string> unknown;
    for (const std::string& file : {MainScm, ScriptImg}) {
        const std::string installed = game.scriptsFolder + file;
        if (sameBytes(mod.modFolder + file, installed, Compare::BlocksOrBytes))
            continue;
        copies.push_back({mod.modFolder + file, installed});
        if (isRegularFile(installed) && entryHoldingScript(game, file, catalogue, last) < 0)
            unknown.push_back(file);
    }
    if (!unknown.empty() && !keepScripts(game, unknown))
        return false;
    return copyFilesReporting(copies, AfterFailedCopy::GoOn, FolderFlush::LeftToTheSystem);
}

// After a relaunch's backup each slot in the save folder holds the bytes of
// the entry's own copy: only the slots missing there, and their companions,
// are copied, so that each slot is compared once.
bool reinstallMod(const GameFolders& game, const CatalogueEntry& mod, const Catalogue& catalogue, int last)
{
    const bool saves = restoreMissingSaves(mod, game.saveFolder, game.cleoSaves);
    return installScripts(game, mod, catalogue, last) && saves;
}

// Installs the record's save slots and script files into the emptied save
// and script folders, saying which copies failed; true when all were made.
// A script file of the game's whose bytes are no listed entry's (`last`, the
// entry LASTMOD named before the launch, is compared first) is first copied
// into "kept scripts/<time>/" in the program folder, said once; when that
// fails, no script file is replaced.
bool installMod(const GameFolders& game, const CatalogueEntry& mod, const Catalogue& catalogue, int last)
{
    const bool saves = restoreModSaves(mod, game.saveFolder, game.cleoSaves);
    return installScripts(game, mod, catalogue, last) && saves;
}

} // namespace

bool switchToMod(const GameFolders& game, IniFile& settings, const Catalogue& catalogue, int last, int chosen,
                 LaunchStep step)
{
    const CatalogueEntry& mod = catalogue.at(chosen);
    if (step == LaunchStep::Empty) {
        // The chosen entry is recorded only once the save folder holds none of
        // the last entry's slots: a crash or a failed write at any moment then
        // leaves every slot there belonging to the entry that LASTMOD names.
        if (!emptySaveFolder(game.saveFolder, game.cleoSaves)) {
            abandonLaunch();
            return false;
        }
        try {
            settings.writeString(SectionDescription, KeyLastMod, intToStr(chosen));
        } catch (const Exception&) {
            abandonLaunch();
            throw;
        }
        // The record stays at its first step: with LASTMOD on disk naming
        // the entry, a launch finished from there finds the save folder
        // holding none but the entry's own slots, which go home again before
        // the install is made anew.
    }
    // Half installed, the game would show a slot missing that the entry holds,
    // and a save into it would later replace the stored one: the record
    // stays, so that the next start or launch installs the entry whole.
    if (!installMod(game, mod, catalogue, last))
        return false;
    // A record left behind would make the next start install the entry
    // again. Its removal needs no flush: one that a power cut brings back
    // names the entry LASTMOD names, and finishing it backs up the slots the
    // game saved before it installs, as a relaunch does.
    if (removeLaunchRecord(FolderFlush::LeftToTheSystem))
        return true;
    showMessage(msgLaunchRecordNotRemoved(launchRecordFileName()));
    return false;
}

namespace {

// The launch of the entry launched last, while no launch cut short waits to
// be finished: the save folder's slots are already its own, so they are backed
// up by copies, and its slots missing from the save folder and its script
// files installed, each copy left out where it would change nothing. Nothing is deleted and LASTMOD stays
// as it is, so a crash at any moment leaves every slot with that entry, and no
// record is needed. False, after saying why, when a slot is not safely backed
// up, the save folder then as it was, or when the install fails, which
// leaves a record at its install step for the next start to finish.
bool relaunchMod(const GameFolders& game, const LastEntry& last, const Catalogue& catalogue, int chosen)
{
    if (!backupLastModSaves(game.saveFolder, last, BackupMethod::Copy, game.cleoSaves))
        return false;
    if (reinstallMod(game, catalogue.at(chosen), catalogue, chosen))
        return true;
    // As for a launch: the next start finishes the install.
    writeLaunchRecord(chosen, LaunchStep::Install);
    return false;
}

// The slots of the save folder that are not whole saves where the copy in
// `saveGameFolder` they replace is one: a save the game was cut off writing.
// Both are found letter case aside, as the backup finds them.
std::vector<int> tornSlots(const std::string& saveFolder, const std::string& saveGameFolder)
{
    std::vector<int> torn;
    if (saveGameFolder.empty())
        return torn;
    const std::vector<std::string> saved = slotFilesIn(saveFolder);
    const std::vector<std::string> stored = slotFilesIn(saveGameFolder);
    for (std::size_t k = 0; k < saved.size(); ++k)
        if (isRegularFile(saved[k]) && isRegularFile(stored[k]) && !readSaveGameFile(saved[k]).whole() &&
            readSaveGameFile(stored[k]).whole())
            torn.push_back(static_cast<int>(k) + 1);
    return torn;
}

std::string notStartedMessage(const std::string& exe, const NotStarted& failure)
{
    switch (failure.why) {
    case NotStarted::Reason::NoWine:
        return msgWineNotInstalled(exe, failure.detail);
    case NotStarted::Reason::SteamFailed:
        return msgSteamNotStarted(failure.detail);
    case NotStarted::Reason::NothingStartsIt:
        break;
    }
    return msgGameNotStarted(exe);
}

// Starts the game; says so when it could not start. Gives the game process
// started (pid 0 when a launcher took it), nothing when none was started.
std::optional<StartedGame> startGame(const GameFolders& game)
{
    const auto started = startGameProcess(game.exeFile, folderOf(game.exeFile));
    if (const auto* process = std::get_if<StartedGame>(&started))
        return *process;
    showMessage(notStartedMessage(game.exeFile, std::get<NotStarted>(started)));
    return std::nullopt;
}

} // namespace

bool switchForLaunch(const GameFolders& recorded, const Catalogue& catalogue, int chosen,
                     const StartedGame& startedGame, const std::optional<SavesTarget>& filing)
{
    // CLEO may have been installed since the game's folders were read.
    GameFolders game = recorded;
    game.cleoSaves = cleoSavesFolder(game);
    // A save the running game writes after the swap would be credited to the
    // wrong entry, and its script files would change under it.
    if (!requireGameClosed(game.exeFile, startedGame, MsgGameRunning))
        return false;
    IniFile settings = openSettings();
    const int last = lastMod(settings);
    const ProgressStep step(msgProgressLaunch(catalogue.at(chosen).name));
    if (!entryFoldersUsable(game.saveFolder, catalogue, chosen, last))
        return false;
    const LastEntry lastEntry = lastEntryOf(settings, catalogue, last);
    removeCopyLeftovers(game, lastEntry);
    // The save folder's slots are LASTMOD's only while its script files are
    // installed: otherwise they may be filed elsewhere, leaving it empty.
    if (!fileSavesOfOtherScripts(game, catalogue, last, filing))
        return false;
    const std::vector<int> torn = tornSlots(game.saveFolder, lastEntry.saveGameFolder);
    bool switched = false;
    if (chosen == last && readLaunchRecord().found == LaunchRecord::State::None) {
        switched = relaunchMod(game, lastEntry, catalogue, chosen);
    } else {
        // The save folder's slots are deleted below: a slot not safely backed
        // up would be lost, so the launch ends here. From the record on, a
        // crash would leave the game half switched: the record lets the next
        // start finish the launch.
        switched = backUpAndBeginLaunch(game.saveFolder, lastEntry, chosen, game.cleoSaves) &&
                   switchToMod(game, settings, catalogue, last, chosen, LaunchStep::Empty);
    }
    if (switched && !torn.empty() && catalogue.holds(last))
        showMessage(msgTornSlotsKept(catalogue.at(last).name, torn));
    return switched;
}

bool launchMod(const GameFolders& game, const Catalogue& catalogue, int chosen, StartedGame& startedGame,
               const std::optional<SavesTarget>& filing)
{
    if (!switchForLaunch(game, catalogue, chosen, startedGame, filing))
        return false;
    const std::optional<StartedGame> started = startGame(game);
    startedGame = started.value_or(StartedGame{});
    return started.has_value();
}
