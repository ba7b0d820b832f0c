#include "StartMod.h"

#include "Application.h"
#include "Dialogs.h"
#include "Exception.h"
#include "FileTransfer.h"
#include "Files.h"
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

#include <set>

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

TLastEntry LastEntryOf(const TIniFile& settings, const TListItems& list, int last)
{
    const bool listed = IsListed(list, last);
    const std::string folder = listed
                                   ? ListedMod(list, last).SaveGameFolder
                                   : settings.ReadString(SectionMods, EntryKey(StemSaveGame, last), NoValue);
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

// The script folder is not flushed: a launch's record, or for a relaunch the
// same files installed already, makes the install again after a crash.
bool InstallScripts(const TGameFolders& game, const TGTAMod& mod)
{
    return CopyFilesReporting({{mod.ModFolder + PathSep + MainScm, game.ScriptsFolder + MainScm},
                               {mod.ModFolder + PathSep + ScriptImg, game.ScriptsFolder + ScriptImg}},
                              AfterFailedCopy::GoOn, FolderFlush::LeftToTheSystem);
}

// After a relaunch's backup each slot in the save folder holds the bytes of
// the entry's own copy: only the slots missing there are copied, so that each
// slot is compared once.
bool ReinstallMod(const TGameFolders& game, const TGTAMod& mod)
{
    std::vector<FileCopy> missing;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = SaveSlotName(n);
        if (FileExists(mod.SaveGameFolder + slot) && !FileExists(game.SaveFolder + slot))
            missing.push_back({mod.SaveGameFolder + slot, game.SaveFolder + slot});
    }
    const bool saves = CopyFilesReporting(missing, AfterFailedCopy::GoOn, FolderFlush::LeftToTheSystem);
    return InstallScripts(game, mod) && saves;
}

} // namespace

bool InstallMod(const TGameFolders& game, const TGTAMod& mod)
{
    const bool saves = RestoreModSaves(mod, game.SaveFolder);
    return InstallScripts(game, mod) && saves;
}

bool SwitchToMod(const TGameFolders& game, TIniFile& settings, int chosen, const TGTAMod& mod,
                 TLaunchStep step)
{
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
    if (!InstallMod(game, mod))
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

bool RelaunchMod(const TGameFolders& game, const TLastEntry& last, int chosen, const TGTAMod& mod)
{
    if (!BackupLastModSaves(game.SaveFolder, last, TBackup::Copy))
        return false;
    if (ReinstallMod(game, mod))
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
    if (!KnowsSaveGameFolder(mod) || !FoldersThere(game.SaveFolder, mod))
        return;
    const int last = LastMod(settings);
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
    if (SwitchToMod(game, settings, journal.Entry, mod, step))
        ShowMessage(MsgInterruptedLaunchFinished(list.Items(journal.Entry)));
}

std::optional<TStartedGame> StartGame(const TGameFolders& game)
{
    const std::optional<TStartedGame> started = ShellExecuteOpen(game.ExeFile, ExtractFileDir(game.ExeFile));
    if (!started)
        ShowMessage(MsgGameNotStarted(game.ExeFile));
    return started;
}
