// SPDX-License-Identifier: GPL-3.0-or-later
#include "Launch.h"

#include "Application.h"
#include "BringBackRecord.h"
#include "Catalogue.h"
#include "CatalogueEntry.h"
#include "CatalogueLoading.h"
#include "Exception.h"
#include "FileTransfer.h"
#include "Files.h"
#include "FirstRunSetup.h"
#include "Folders.h"
#include "GameFolders.h"
#include "GameStarter.h"
#include "IniFile.h"
#include "InstalledScripts.h"
#include "LaunchRecord.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "Progress.h"
#include "Prompts.h"
#include "RunningGame.h"
#include "SaveGame.h"
#include "Settings.h"
#include "SettingsInteger.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <vector>

namespace {

// The entry launched last, as a launch needs it: whether the list holds it,
// and the folder its save games go back to, "" when none is known.
struct LastEntry {
    bool listed = false;
    std::string saveGameFolder;
};

// An empty value would put the slots beside the program's working folder.
bool isFolderValue(const std::string& folder)
{
    return !folder.empty() && folder != NoValue;
}

// True when the record names a folder for its save games. Otherwise, once
// launched, the slots the game saves would have no folder to go back to, so
// it says so and gives false.
bool requireSaveGameFolder(const CatalogueEntry& mod)
{
    if (isFolderValue(mod.saveGameFolder))
        return true;
    showMessage(MsgNoSaveGameFolder);
    return false;
}

// The identity of each listed entry's savegame folder, "" for none recorded.
std::vector<std::string> saveGameFolderIdentities(const Catalogue& catalogue)
{
    std::vector<std::string> identities;
    for (int n = 0; n < catalogue.count(); ++n) {
        const std::string& folder = catalogue.at(n).saveGameFolder;
        identities.push_back(isFolderValue(folder) ? folderIdentity(folder) : std::string());
    }
    return identities;
}

// What is wrong with entry `index`'s savegame folder, "" when it is its own;
// entries before `firstOther` are not compared with it.
std::string saveGameFolderClash(const std::string& saveFolder, const Catalogue& catalogue,
                                const std::vector<std::string>& identities, int index, int firstOther)
{
    const std::string& identity = identities[static_cast<std::size_t>(index)];
    const std::string& folder = catalogue.at(index).saveGameFolder;
    if (identity.empty())
        return {};
    if (identity == folderIdentity(saveFolder))
        return msgSaveGameFolderIsSaveFolder(catalogue.at(index).name, folder);
    for (int n = firstOther; n < catalogue.count(); ++n)
        if (n != index && identities[static_cast<std::size_t>(n)] == identity)
            return msgSharedSaveGameFolder(catalogue.at(std::min(n, index)).name,
                                           catalogue.at(std::max(n, index)).name, folder);
    return {};
}

// True when the savegame folders of list entry `chosen` and of entry `last`,
// the one launched last, where the list holds it, are each their own: neither
// the game's save folder nor, under any spelling, the folder of another
// listed entry. Otherwise a launch would delete an entry's slots with the
// save folder's, or file them over another entry's: it says so and gives
// false.
bool saveGameFoldersApart(const std::string& saveFolder, const Catalogue& catalogue, int chosen, int last)
{
    const std::vector<std::string> identities = saveGameFolderIdentities(catalogue);
    for (const int n : {chosen, last}) {
        if (!catalogue.holds(n))
            continue;
        if (const std::string clash = saveGameFolderClash(saveFolder, catalogue, identities, n, 0);
            !clash.empty()) {
            showMessage(clash);
            return false;
        }
    }
    return true;
}

// At start-up, after a hand edit of the settings file: says so for each
// listed entry whose savegame folder is not its own, once for each pair.
void reportSharedSaveGameFolders(const std::string& saveFolder, const Catalogue& catalogue)
{
    const std::vector<std::string> identities = saveGameFolderIdentities(catalogue);
    for (int n = 0; n < catalogue.count(); ++n)
        if (const std::string clash = saveGameFolderClash(saveFolder, catalogue, identities, n, n + 1);
            !clash.empty())
            showMessage(clash);
}

// Entry `last`: its listed record's savegame folder, or, for an entry the
// list does not hold, the savegame folder the settings record for it.
LastEntry lastEntryOf(const IniFile& settings, const Catalogue& catalogue, int last)
{
    const bool listed = catalogue.holds(last);
    const std::string folder =
        listed ? catalogue.at(last).saveGameFolder
               : recordedFolder(settings.readString(SectionMods, entryKey(StemSaveGame, last), NoValue));
    return {listed, isFolderValue(folder) ? folder : std::string()};
}

// Removes what copies cut short by a crash left in the folders a launch
// writes to: the program folder (the settings file), the save folder, the
// script folder and the savegame folder of the entry launched last, into
// which a cut-short launch was backing up.
void removeCopyLeftovers(const GameFolders& game, const LastEntry& last)
{
    removeCopyTemporaries(programFolder());
    removeCopyTemporaries(game.saveFolder);
    removeCopyTemporaries(game.scriptsFolder);
    if (!last.saveGameFolder.empty())
        removeCopyTemporaries(last.saveGameFolder);
    if (const std::string cleoSaves = cleoSavesFolder(game); !cleoSaves.empty())
        removeCopyTemporaries(cleoSaves);
}

// At start-up: removes what copies cut short left in the entries' folders
// and their versions folders, each listed entry's and each folder in the
// program folder, where an import killed half-way leaves one no entry names.
void removeEntryLeftovers(const Catalogue& catalogue)
{
    std::set<std::string> folders;
    for (const std::string& name : namesIn(programFolder()))
        folders.insert(programFolder() + PathSep + name + PathSep);
    for (int i = 0; i < catalogue.count(); ++i)
        if (isFolderValue(catalogue.at(i).saveGameFolder))
            folders.insert(catalogue.at(i).saveGameFolder);
    for (const std::string& folder : folders)
        removeSlotLeftovers(folder);
}

// Backs up the save folder's slots into the savegame folder of the entry
// launched last: by copies, which leave the save folder as it is, or by
// moves, which take them out of it, copying those it cannot move (another
// file system). True when every slot present is safe there; with no folder
// known and slots present it says so and gives false, since the launch would
// delete them. Each slot is then in one of the two folders, never lost: those
// left in the save folder still belong to that entry. The slots' companions
// in `cleoSaves` (cleoSavesFolder) go with them.
enum class BackupMethod { Copy, Move };
bool backupLastModSaves(const std::string& saveFolder, const LastEntry& last, BackupMethod how,
                        const std::string& cleoSaves)
{
    if (!last.saveGameFolder.empty())
        return how == BackupMethod::Move
                   ? moveSaveGames(saveFolder, last.saveGameFolder, cleoSaves)
                   : copySaveGames(saveFolder, last.saveGameFolder, last.saveGameFolder, cleoSaves);
    if (!holdsSlots(saveFolder))
        return true;
    showMessage(last.listed ? MsgNoSaveGameFolder : MsgUnlistedModSaves);
    return false;
}

// True when the save folder and the savegame folder of the entry to be
// installed are folders that exist. A disk not mounted must not pass for a
// folder without saves: the slots installed or backed up would be filed
// under the wrong entry once it is back. Otherwise it names the folder and
// gives false.
bool requireFoldersPresent(const std::string& saveFolder, const CatalogueEntry& mod)
{
    for (const std::string& folder : {saveFolder, mod.saveGameFolder}) {
        if (!isFolder(folder)) {
            showMessage(msgFolderMissing(folder));
            return false;
        }
    }
    return true;
}

// A launch refused before LASTMOD names its entry: every slot is then with
// the entry LASTMOD names, in the save folder or in its folder, and the
// journal is removed so that no later start carries the launch out unasked.
void abandonLaunch()
{
    if (!removeLaunchRecord())
        showMessage(msgJournalNotRemoved(launchJournalFileName()));
}

// Records that the launch of entry `chosen` begins, before its first change:
// the journal at step Empty. A failed write raises its error and leaves no
// journal.
void beginLaunchRecord(int chosen)
{
    try {
        writeLaunchRecord(chosen, LaunchStep::Empty);
    } catch (const Exception&) {
        // A journal in place but perhaps not on disk would finish a launch
        // that has not begun.
        removeLaunchRecord();
        throw;
    }
}

// The launch of entry `chosen` up to its journal: the last entry's slots
// backed up, by moves where every one of them can be moved, otherwise by
// copies, and the journal begun at step Empty. The journal is written before
// the first move, and after the copies, so that a launch refused for a failed
// copy leaves everything as it was. False, after saying why, when a slot is
// not safely backed up: the slots moved are then back in the save folder and
// the journal is removed. A failed journal write raises its error. The
// slots' companions in `cleoSaves` go with them.
bool backUpAndBeginLaunch(const std::string& saveFolder, const LastEntry& last, int chosen,
                          const std::string& cleoSaves)
{
    // Copies leave the save folder as it was: a failed one ends the launch
    // there, nothing changed. Moves empty it as they go, so the journal comes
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
// saying which copy failed, when they are not all kept.
bool keepScripts(const GameFolders& game, const std::vector<std::string>& replaced)
{
    const std::string kept = programFolder() + PathSep + KeptScriptsFolderName;
    const std::string folder = datedFreeName(kept + PathSep, "");
    makeFolders(folder);
    std::vector<FileCopy> copies;
    for (const std::string& file : replaced)
        copies.push_back({game.scriptsFolder + file, folder + PathSep + file});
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
    const bool saves = restoreMissingSaves(mod, game.saveFolder, cleoSavesFolder(game));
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
    const bool saves = restoreModSaves(mod, game.saveFolder, cleoSavesFolder(game));
    return installScripts(game, mod, catalogue, last) && saves;
}

// The launch of entry `chosen` of `list` from `step` up to the game's start,
// `last` the entry LASTMOD named before it: empties the save folder, records the entry as LASTMOD,
// installs it, and removes the journal. False, after
// saying why, when a step fails, the install included; the journal then
// stays, so that the next start finishes the launch, and the game must not
// be started.
bool switchToMod(const GameFolders& game, IniFile& settings, const Catalogue& catalogue, int last, int chosen,
                 LaunchStep step)
{
    const CatalogueEntry& mod = catalogue.at(chosen);
    if (step == LaunchStep::Empty) {
        // The chosen entry is recorded only once the save folder holds none of
        // the last entry's slots: a crash or a failed write at any moment then
        // leaves every slot there belonging to the entry that LASTMOD names.
        if (!emptySaveFolder(game.saveFolder, cleoSavesFolder(game))) {
            abandonLaunch();
            return false;
        }
        try {
            settings.writeString(SectionDescription, KeyLastMod, intToStr(chosen));
        } catch (const Exception&) {
            abandonLaunch();
            throw;
        }
        // The journal stays at its first step: with LASTMOD on disk naming
        // the entry, a launch finished from there finds the save folder
        // holding none but the entry's own slots, which go home again before
        // the install is made anew.
    }
    // Half installed, the game would show a slot missing that the entry holds,
    // and a save into it would later replace the stored one: the journal
    // stays, so that the next start or launch installs the entry whole.
    if (!installMod(game, mod, catalogue, last))
        return false;
    // A journal left behind would make the next start install the entry
    // again. Its removal needs no flush: one that a power cut brings back
    // names the entry LASTMOD names, and finishing it backs up the slots the
    // game saved before it installs, as a relaunch does.
    if (removeLaunchRecord(FolderFlush::LeftToTheSystem))
        return true;
    showMessage(msgJournalNotRemoved(launchJournalFileName()));
    return false;
}

// The launch of the entry launched last, while no launch cut short waits to
// be finished: the save folder's slots are already its own, so they are backed
// up by copies, and its slots missing from the save folder and its script
// files installed, each copy left out where it would change nothing. Nothing is deleted and LASTMOD stays
// as it is, so a crash at any moment leaves every slot with that entry, and no
// journal is needed. False, after saying why, when a slot is not safely backed
// up, the save folder then as it was, or when the install fails, which
// leaves a journal at its install step for the next start to finish.
bool relaunchMod(const GameFolders& game, const LastEntry& last, const Catalogue& catalogue, int chosen)
{
    if (!backupLastModSaves(game.saveFolder, last, BackupMethod::Copy, cleoSavesFolder(game)))
        return false;
    if (reinstallMod(game, catalogue.at(chosen), catalogue, chosen))
        return true;
    // As for a launch: the next start finishes the install.
    writeLaunchRecord(chosen, LaunchStep::Install);
    return false;
}

// At start-up, before a launch cut short is finished: a bring-back record
// still there is a slot brought back without its CLEO state yet, finished
// here. Where the entry's slots have moved since (a launch, or a game folder
// changed), it is dropped with nothing changed: both copies stay kept.
void finishInterruptedBringBack(const GameFolders& game, const IniFile& settings, const Catalogue& catalogue)
{
    const BringBackRecord record = readBringBackRecord();
    if (record.found == BringBackRecord::State::None)
        return;
    if (record.found == BringBackRecord::State::Unreadable) {
        showMessage(msgBringBackRecordUnreadable(bringBackRecordFileName()));
        return;
    }
    const BringBack& bringBack = record.bringBack;
    const bool installed =
        lastEntryOf(settings, catalogue, lastMod(settings)).saveGameFolder == bringBack.keeper;
    if (installed != bringBack.installed || bringBack.saveFolder != game.saveFolder ||
        bringBack.cleoSaves != cleoSavesFolder(game) || !isRegularFile(bringBack.version)) {
        removeBringBackRecord();
        return;
    }
    if (installed && !requireGameClosed(game.exeFile, {}, MsgGameRunning))
        return;
    const bool finished = bringBackVersion(bringBack);
    removeBringBackRecord();
    if (finished)
        showMessage(msgInterruptedBringBackFinished(bringBack.slot));
}

// At start-up, once the catalogue is listed: a journal still there is a
// launch cut short, finished here from its step, without starting the game,
// and then the entry now installed is named. A journal that cannot be read,
// or names an entry the list does not hold, is left in place and reported.
void finishInterruptedLaunch(const GameFolders& game, IniFile& settings, const Catalogue& catalogue)
{
    const LaunchRecord journal = readLaunchRecord();
    if (journal.found == LaunchRecord::State::None)
        return;
    if (journal.found == LaunchRecord::State::Unreadable) {
        showMessage(msgJournalUnreadable(launchJournalFileName()));
        return;
    }
    if (!catalogue.holds(journal.entry)) {
        showMessage(msgJournalUnlisted(launchJournalFileName()));
        return;
    }
    if (!requireGameClosed(game.exeFile, {}, MsgGameRunning))
        return;
    const int last = lastMod(settings);
    if (!entryFoldersUsable(game.saveFolder, catalogue, journal.entry, last))
        return;
    const LastEntry lastEntry = lastEntryOf(settings, catalogue, last);
    removeCopyLeftovers(game, lastEntry);
    // The install step is trusted only where LASTMOD agrees that the entry
    // was recorded: otherwise (a hand edit of either) the save folder's slots
    // are still LASTMOD's, and the launch is carried out from its first step.
    const LaunchStep step = journal.step == LaunchStep::Install && last == journal.entry ? LaunchStep::Install
                                                                                         : LaunchStep::Empty;
    // The save folder's slots are still those of the entry LASTMOD names, and
    // the game, started by hand, may have saved since: they are backed up
    // again before anything replaces them. From the install step on they are
    // the chosen entry's own, and stay where they are.
    const BackupMethod how = step == LaunchStep::Empty ? BackupMethod::Move : BackupMethod::Copy;
    if (!backupLastModSaves(game.saveFolder, lastEntry, how, cleoSavesFolder(game)))
        return;
    if (switchToMod(game, settings, catalogue, last, journal.entry, step))
        showMessage(msgInterruptedLaunchFinished(catalogue.at(journal.entry).name));
}

// The slots of the save folder that are not whole saves where the copy in
// `saveGameFolder` they replace is one: a save the game was cut off writing.
std::vector<int> tornSlots(const std::string& saveFolder, const std::string& saveGameFolder)
{
    std::vector<int> torn;
    if (saveGameFolder.empty())
        return torn;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = saveSlotName(n);
        if (isRegularFile(saveFolder + slot) && isRegularFile(saveGameFolder + slot) &&
            !readSaveGameFile(saveFolder + slot).whole() && readSaveGameFile(saveGameFolder + slot).whole())
            torn.push_back(n);
    }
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

// The start-up's steps once the game is recorded: a LASTMOD that is no
// integer reported, the entries' paths made to follow a copied or moved
// program folder (saying so once), the catalogue loaded and `listed` called,
// each savegame folder that is not its entry's own reported, what copies cut
// short left in the entries' folders removed, a bring-back and a launch cut short finished.
void startUpCatalogue(const GameFolders& game, IniFile& settings, Catalogue& catalogue,
                      const std::function<void()>& listed)
{
    // Each launch reads LASTMOD again.
    lastMod(settings);
    // A copy of the program folder would otherwise file its saves into the
    // folder it was copied from.
    const std::vector<std::string> from = followProgramFolder(settings);
    if (!from.empty()) {
        std::string folders = from.front();
        for (std::size_t i = 1; i < from.size(); ++i)
            folders += ", " + from[i];
        showMessage(msgFollowedProgramFolder(folders, programFolder()));
    }
    loadCatalogue(settings, catalogue);
    if (listed)
        listed();
    reportSharedSaveGameFolders(game.saveFolder, catalogue);
    removeEntryLeftovers(catalogue);
    finishInterruptedBringBack(game, settings, catalogue);
    finishInterruptedLaunch(game, settings, catalogue);
}

} // namespace

bool entryFoldersUsable(const std::string& saveFolder, const Catalogue& catalogue, int chosen,
                        std::optional<int> last)
{
    const CatalogueEntry& mod = catalogue.at(chosen);
    return requireSaveGameFolder(mod) &&
           (!last || saveGameFoldersApart(saveFolder, catalogue, chosen, *last)) &&
           requireFoldersPresent(saveFolder, mod);
}

bool startUp(IniFile& settings, OpenDialog& dialog, GameFolders& game, Catalogue& catalogue,
             const std::function<void()>& listed)
{
    game = readGameFolders(settings);
    if (setupNeeded(game)) {
        // Its questions are file dialogs.
        if (!displayAvailable()) {
            showMessage(MsgSetupNeedsWindow);
            return false;
        }
        const auto recorded = firstRunSetup(settings, dialog);
        if (!recorded)
            return false;
        game = *recorded;
    }
    startUpCatalogue(game, settings, catalogue, listed);
    return true;
}

bool switchForLaunch(const GameFolders& game, const Catalogue& catalogue, int chosen,
                     const StartedGame& startedGame, const std::optional<SavesTarget>& filing)
{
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
        // up would be lost, so the launch ends here. From the journal on, a
        // crash would leave the game half switched: the journal lets the next
        // start finish the launch.
        switched = backUpAndBeginLaunch(game.saveFolder, lastEntry, chosen, cleoSavesFolder(game)) &&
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
