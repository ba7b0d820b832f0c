#include "StartMod.h"

#include "Application.h"
#include "Dialogs.h"
#include "Exception.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "LaunchJournal.h"
#include "ListItems.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "RunningGame.h"
#include "Settings.h"
#include "Shell.h"
#include "StrToInt.h"
#include "TGTAMod.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <vector>

namespace {

// An empty value would put the slots beside the program's working folder.
bool IsFolderValue(const std::string& folder)
{
    return !folder.empty() && folder != NoValue;
}

bool IsListed(const TListItems& list, int index)
{
    return index >= 0 && index < list.Count();
}

} // namespace

const TGTAMod& ListedMod(const TListItems& list, int index)
{
    return static_cast<const TGTAMod&>(*list.Objects(index));
}

bool KnowsSaveGameFolder(const TGTAMod& mod)
{
    if (IsFolderValue(mod.SaveGameFolder))
        return true;
    ShowMessage(MsgNoSaveGameFolder);
    return false;
}

namespace {

// The identity of each listed entry's savegame folder, "" for none recorded.
std::vector<std::string> SaveGameFolderIdentities(const TListItems& list)
{
    std::vector<std::string> identities;
    for (int n = 0; n < list.Count(); ++n) {
        const std::string& folder = ListedMod(list, n).SaveGameFolder;
        identities.push_back(IsFolderValue(folder) ? FolderIdentity(folder) : std::string());
    }
    return identities;
}

// What is wrong with entry `index`'s savegame folder, "" when it is its own;
// entries before `firstOther` are not compared with it.
std::string SaveGameFolderClash(const std::string& saveFolder, const TListItems& list,
                                const std::vector<std::string>& identities, int index, int firstOther)
{
    const std::string& identity = identities[static_cast<std::size_t>(index)];
    const std::string& folder = ListedMod(list, index).SaveGameFolder;
    if (identity.empty())
        return {};
    if (identity == FolderIdentity(saveFolder))
        return MsgSaveGameFolderIsSaveFolder(list.Items(index), folder);
    for (int n = firstOther; n < list.Count(); ++n)
        if (n != index && identities[static_cast<std::size_t>(n)] == identity)
            return MsgSharedSaveGameFolder(list.Items(std::min(n, index)), list.Items(std::max(n, index)),
                                           folder);
    return {};
}

} // namespace

bool SaveGameFoldersApart(const std::string& saveFolder, const TListItems& list, int chosen, int last)
{
    const std::vector<std::string> identities = SaveGameFolderIdentities(list);
    for (const int n : {chosen, last}) {
        if (!IsListed(list, n))
            continue;
        if (const std::string clash = SaveGameFolderClash(saveFolder, list, identities, n, 0);
            !clash.empty()) {
            ShowMessage(clash);
            return false;
        }
    }
    return true;
}

void ReportSharedSaveGameFolders(const std::string& saveFolder, const TListItems& list)
{
    const std::vector<std::string> identities = SaveGameFolderIdentities(list);
    for (int n = 0; n < list.Count(); ++n)
        if (const std::string clash = SaveGameFolderClash(saveFolder, list, identities, n, n + 1);
            !clash.empty())
            ShowMessage(clash);
}

TLastEntry LastEntryOf(const TIniFile& settings, const TListItems& list, int last)
{
    const bool listed = IsListed(list, last);
    const std::string folder =
        listed ? ListedMod(list, last).SaveGameFolder
               : RecordedFolder(settings.ReadString(SectionMods, EntryKey(StemSaveGame, last), NoValue));
    return {listed, IsFolderValue(folder) ? folder : std::string()};
}

void RemoveCopyLeftovers(const TGameFolders& game, const TLastEntry& last)
{
    RemoveCopyTemporaries(ProgramFolder());
    RemoveCopyTemporaries(game.SaveFolder);
    RemoveCopyTemporaries(game.ScriptsFolder);
    if (!last.SaveGameFolder.empty())
        RemoveCopyTemporaries(last.SaveGameFolder);
}

void RemoveEntryLeftovers(const TListItems& list)
{
    std::set<std::string> folders;
    for (const std::string& name : NamesIn(ProgramFolder()))
        folders.insert(ProgramFolder() + PathSep + name + PathSep);
    for (int i = 0; i < list.Count(); ++i)
        if (IsFolderValue(ListedMod(list, i).SaveGameFolder))
            folders.insert(ListedMod(list, i).SaveGameFolder);
    for (const std::string& folder : folders)
        RemoveSlotLeftovers(folder);
}

bool BackupLastModSaves(const std::string& saveFolder, const TLastEntry& last, TBackup how)
{
    if (!last.SaveGameFolder.empty())
        return how == TBackup::Move ? MoveSaveGames(saveFolder, last.SaveGameFolder)
                                    : CopySaveGames(saveFolder, last.SaveGameFolder, last.SaveGameFolder);
    if (!HoldsSlots(saveFolder))
        return true;
    ShowMessage(last.Listed ? MsgNoSaveGameFolder : MsgUnlistedModSaves);
    return false;
}

bool EmptySaveFolder(const std::string& saveFolder)
{
    DeleteSaveGames(saveFolder);
    // On disk before LASTMOD names the chosen entry: after a power cut the
    // slots deleted or moved out must not come back under it. Flushed even
    // when nothing was left to delete: the backup's moves, or those of a
    // launch cut short, may not be on disk yet.
    if (!HoldsSlots(saveFolder) && (!PathExists(saveFolder) || FlushFolder(saveFolder)))
        return true;
    ShowMessage(MsgSlotsNotDeleted);
    return false;
}

bool FoldersThere(const std::string& saveFolder, const TGTAMod& mod)
{
    for (const std::string& folder : {saveFolder, mod.SaveGameFolder}) {
        if (!DirectoryExists(folder)) {
            ShowMessage(MsgFolderMissing(folder));
            return false;
        }
    }
    return true;
}

bool BackUpAndBeginLaunch(const std::string& saveFolder, const TLastEntry& last, int chosen)
{
    // Copies leave the save folder as it was: a failed one ends the launch
    // there, nothing changed. Moves empty it as they go, so the journal comes
    // first, and a launch cut short among them is finished at the next start.
    if (last.SaveGameFolder.empty() || !CanMoveSaveGames(saveFolder, last.SaveGameFolder)) {
        if (!BackupLastModSaves(saveFolder, last, TBackup::Copy))
            return false;
        BeginLaunchJournal(chosen);
        return true;
    }
    BeginLaunchJournal(chosen);
    if (BackupLastModSaves(saveFolder, last, TBackup::Move))
        return true;
    // The moves were put back.
    AbandonLaunch();
    return false;
}

void AbandonLaunch()
{
    if (!RemoveLaunchJournal())
        ShowMessage(MsgJournalNotRemoved(LaunchJournalFileName()));
}

void BeginLaunchJournal(int chosen)
{
    try {
        WriteLaunchJournal(chosen, TLaunchStep::Empty);
    } catch (const Exception&) {
        // A journal in place but perhaps not on disk would finish a launch
        // that has not begun.
        RemoveLaunchJournal();
        throw;
    }
}

namespace {

const std::string KeptScriptsFolderName = "kept scripts";

// Whether the program holds a copy of the game's script file `installed`
// (named `file`): the entry LASTMOD named before the launch first, whose
// copy it is as a rule, then every listed one.
bool IsCatalogueCopy(const std::string& installed, const std::string& file, const TListItems& list, int last)
{
    if (IsListed(list, last) &&
        SameBytes(installed, ListedMod(list, last).ModFolder + file, Compare::BlocksOrBytes))
        return true;
    for (int n = 0; n < list.Count(); ++n)
        if (n != last && SameBytes(installed, ListedMod(list, n).ModFolder + file, Compare::BlocksOrBytes))
            return true;
    return false;
}

// Copies the game's script files that `replaced` names into a dated folder
// of their own in the program folder, flushed, and says where; false, after
// saying which copy failed, when they are not all kept.
bool KeepScripts(const TGameFolders& game, const std::vector<std::string>& replaced)
{
    const std::string kept = ProgramFolder() + PathSep + KeptScriptsFolderName;
    const std::string folder = DatedFreeName(kept + PathSep, "");
    MakeFolders(folder);
    std::vector<FileCopy> copies;
    for (const std::string& file : replaced)
        copies.push_back({game.ScriptsFolder + file, folder + PathSep + file});
    if (!CopyFilesReporting(copies, AfterFailedCopy::Stop))
        return false;
    // The folders made on disk too, before the install replaces the files.
    if (!FlushFolder(kept) || !FlushFolder(ProgramFolder())) {
        ShowMessage(MsgCopyFailed(copies.front().source, EIO));
        return false;
    }
    ShowMessage(MsgScriptsKept(game.ScriptsFolder, folder));
    return true;
}

// The script folder is not flushed: a launch's record, or for a relaunch the
// same files installed already, makes the install again after a crash. A
// file that already holds the entry's bytes is left out; one that holds
// bytes no entry has (a SCRIPTS edited by hand, a game never backed up) is
// kept first, since the copy would leave no trace of it.
bool InstallScripts(const TGameFolders& game, const TGTAMod& mod, const TListItems& list, int last)
{
    std::vector<FileCopy> copies;
    std::vector<std::string> unknown;
    for (const std::string& file : {MainScm, ScriptImg}) {
        const std::string installed = game.ScriptsFolder + file;
        if (SameBytes(mod.ModFolder + file, installed, Compare::BlocksOrBytes))
            continue;
        copies.push_back({mod.ModFolder + file, installed});
        if (FileExists(installed) && !IsCatalogueCopy(installed, file, list, last))
            unknown.push_back(file);
    }
    if (!unknown.empty() && !KeepScripts(game, unknown))
        return false;
    return CopyFilesReporting(copies, AfterFailedCopy::GoOn, FolderFlush::LeftToTheSystem);
}

// After a relaunch's backup each slot in the save folder holds the bytes of
// the entry's own copy: only the slots missing there are copied, so that each
// slot is compared once.
bool ReinstallMod(const TGameFolders& game, const TGTAMod& mod, const TListItems& list, int last)
{
    std::vector<FileCopy> missing;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = SaveSlotName(n);
        if (FileExists(mod.SaveGameFolder + slot) && !FileExists(game.SaveFolder + slot))
            missing.push_back({mod.SaveGameFolder + slot, game.SaveFolder + slot});
    }
    const bool saves = CopyFilesReporting(missing, AfterFailedCopy::GoOn, FolderFlush::LeftToTheSystem);
    return InstallScripts(game, mod, list, last) && saves;
}

} // namespace

bool InstallMod(const TGameFolders& game, const TGTAMod& mod, const TListItems& list, int last)
{
    const bool saves = RestoreModSaves(mod, game.SaveFolder);
    return InstallScripts(game, mod, list, last) && saves;
}

bool SwitchToMod(const TGameFolders& game, TIniFile& settings, const TListItems& list, int last, int chosen,
                 TLaunchStep step)
{
    const TGTAMod& mod = ListedMod(list, chosen);
    if (step == TLaunchStep::Empty) {
        // The chosen entry is recorded only once the save folder holds none of
        // the last entry's slots: a crash or a failed write at any moment then
        // leaves every slot there belonging to the entry that LASTMOD names.
        if (!EmptySaveFolder(game.SaveFolder)) {
            AbandonLaunch();
            return false;
        }
        try {
            settings.WriteString(SectionDescription, KeyLastMod, IntToStr(chosen));
        } catch (const Exception&) {
            AbandonLaunch();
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
    if (!InstallMod(game, mod, list, last))
        return false;
    // A journal left behind would make the next start install the entry
    // again. Its removal needs no flush: one that a power cut brings back
    // names the entry LASTMOD names, and finishing it backs up the slots the
    // game saved before it installs, as a relaunch does.
    if (RemoveLaunchJournal(FolderFlush::LeftToTheSystem))
        return true;
    ShowMessage(MsgJournalNotRemoved(LaunchJournalFileName()));
    return false;
}

bool RelaunchMod(const TGameFolders& game, const TLastEntry& last, const TListItems& list, int chosen)
{
    if (!BackupLastModSaves(game.SaveFolder, last, TBackup::Copy))
        return false;
    if (ReinstallMod(game, ListedMod(list, chosen), list, chosen))
        return true;
    // As for a launch: the next start finishes the install.
    WriteLaunchJournal(chosen, TLaunchStep::Install);
    return false;
}

void FinishInterruptedLaunch(const TGameFolders& game, TIniFile& settings, const TListItems& list)
{
    const TLaunchJournal journal = ReadLaunchJournal();
    if (journal.Found == TLaunchJournal::State::None)
        return;
    if (journal.Found == TLaunchJournal::State::Unreadable) {
        ShowMessage(MsgJournalUnreadable(LaunchJournalFileName()));
        return;
    }
    if (!IsListed(list, journal.Entry)) {
        ShowMessage(MsgJournalUnlisted(LaunchJournalFileName()));
        return;
    }
    if (!GameClosed(game.ExeFile, {}, MsgGameRunning))
        return;
    const TGTAMod& mod = ListedMod(list, journal.Entry);
    const int last = LastMod(settings);
    if (!KnowsSaveGameFolder(mod) || !SaveGameFoldersApart(game.SaveFolder, list, journal.Entry, last) ||
        !FoldersThere(game.SaveFolder, mod))
        return;
    const TLastEntry lastEntry = LastEntryOf(settings, list, last);
    RemoveCopyLeftovers(game, lastEntry);
    // The install step is trusted only where LASTMOD agrees that the entry
    // was recorded: otherwise (a hand edit of either) the save folder's slots
    // are still LASTMOD's, and the launch is carried out from its first step.
    const TLaunchStep step = journal.Step == TLaunchStep::Install && last == journal.Entry
                                 ? TLaunchStep::Install
                                 : TLaunchStep::Empty;
    // The save folder's slots are still those of the entry LASTMOD names, and
    // the game, started by hand, may have saved since: they are backed up
    // again before anything replaces them. From the install step on they are
    // the chosen entry's own, and stay where they are.
    const TBackup how = step == TLaunchStep::Empty ? TBackup::Move : TBackup::Copy;
    if (!BackupLastModSaves(game.SaveFolder, lastEntry, how))
        return;
    if (SwitchToMod(game, settings, list, last, journal.Entry, step))
        ShowMessage(MsgInterruptedLaunchFinished(list.Items(journal.Entry)));
}

namespace {

std::string NotStartedMessage(const std::string& exe, const TNotStarted& failure)
{
    switch (failure.Why) {
    case TNotStarted::TWhy::NoWine:
        return MsgWineNotInstalled(exe, failure.Detail);
    case TNotStarted::TWhy::SteamFailed:
        return MsgSteamNotStarted(failure.Detail);
    case TNotStarted::TWhy::NothingStartsIt:
        break;
    }
    return MsgGameNotStarted(exe);
}

} // namespace

std::optional<TStartedGame> StartGame(const TGameFolders& game)
{
    const auto started = ShellExecuteOpen(game.ExeFile, ExtractFileDir(game.ExeFile));
    if (const auto* process = std::get_if<TStartedGame>(&started))
        return *process;
    ShowMessage(NotStartedMessage(game.ExeFile, std::get<TNotStarted>(started)));
    return std::nullopt;
}
