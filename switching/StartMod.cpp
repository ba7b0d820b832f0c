#include "StartMod.h"

#include "Application.h"
#include "Dialogs.h"
#include "FileTransfer.h"
#include "Files.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "ListItems.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "Settings.h"
#include "Shell.h"
#include "TGTAMod.h"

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

bool BackupLastModSaves(const std::string& saveFolder, const TLastEntry& last)
{
    if (!last.SaveGameFolder.empty())
        return CopySaveGames(saveFolder, last.SaveGameFolder);
    if (!HoldsSlots(saveFolder))
        return true;
    ShowMessage(last.Listed ? MsgNoSaveGameFolder : MsgUnlistedModSaves);
    return false;
}

bool EmptySaveFolder(const std::string& saveFolder)
{
    const bool held = HoldsSlots(saveFolder);
    DeleteSaveGames(saveFolder);
    // On disk before LASTMOD names the chosen entry: after a power cut the
    // deleted slots must not come back under it.
    if (!HoldsSlots(saveFolder) && (!held || FlushFolder(saveFolder)))
        return true;
    ShowMessage(MsgSlotsNotDeleted);
    return false;
}

long StartMod(const TGameFolders& game, const TGTAMod& mod)
{
    RestoreModSaves(mod, game.SaveFolder);
    CopyFilesReporting({{mod.ModFolder + PathSep + MainScm, game.ScriptsFolder + MainScm},
                        {mod.ModFolder + PathSep + ScriptImg, game.ScriptsFolder + ScriptImg}});
    const std::optional<long> started = ShellExecuteOpen(game.ExeFile, ExtractFileDir(game.ExeFile));
    if (!started)
        ShowMessage(MsgGameNotStarted(game.ExeFile));
    return started.value_or(0);
}
