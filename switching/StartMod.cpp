#include "StartMod.h"

#include "Application.h"
#include "Dialogs.h"
#include "FileTransfer.h"
#include "Files.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "ListBox.h"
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

bool IsListed(const TListBox& list, int index)
{
    return index >= 0 && index < list.Count();
}

// The savegame folder of entry `index`: its listed record's, or the one the
// settings record for an entry the list does not hold; "" when none is known.
std::string SaveGameFolderOf(const TIniFile& settings, const TListBox& list, int index)
{
    const std::string folder = IsListed(list, index)
                                   ? ListedMod(list, index).SaveGameFolder
                                   : settings.ReadString(SectionMods, EntryKey(StemSaveGame, index), NoValue);
    return IsFolderValue(folder) ? folder : std::string();
}

} // namespace

const TGTAMod& ListedMod(const TListBox& list, int index)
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

void RemoveCopyLeftovers(const TGameFolders& game, const TIniFile& settings, const TListBox& list, int last)
{
    RemoveCopyTemporaries(ProgramFolder());
    RemoveCopyTemporaries(game.SaveFolder);
    RemoveCopyTemporaries(game.ScriptsFolder);
    const std::string folder = SaveGameFolderOf(settings, list, last);
    if (!folder.empty())
        RemoveCopyTemporaries(folder);
}

bool BackupLastModSavesOf(const TGameFolders& game, const TIniFile& settings, const TListBox& list, int last)
{
    const std::string folder = SaveGameFolderOf(settings, list, last);
    if (folder.empty()) {
        if (!HoldsSlots(game.SaveFolder))
            return true;
        ShowMessage(IsListed(list, last) ? MsgNoSaveGameFolder : MsgUnlistedModSaves);
        return false;
    }
    return IsListed(list, last) ? BackupLastModSaves(game.SaveFolder, ListedMod(list, last))
                                : CopySaveGames(game.SaveFolder, folder);
}

bool EmptySaveFolder(const std::string& saveFolder)
{
    DeleteSaveGames(saveFolder);
    if (!HoldsSlots(saveFolder))
        return true;
    ShowMessage(MsgSlotsNotDeleted);
    return false;
}

void StartMod(const TGameFolders& game, const TGTAMod& mod)
{
    RestoreModSaves(mod, game.SaveFolder);
    CopyModFiles({ { mod.ModFolder + PathSep + MainScm, game.ScriptsFolder + MainScm },
        { mod.ModFolder + PathSep + ScriptImg, game.ScriptsFolder + ScriptImg } });
    if (!ShellExecuteOpen(game.ExeFile, ExtractFileDir(game.ExeFile)))
        ShowMessage(MsgGameNotStarted(game.ExeFile));
}
