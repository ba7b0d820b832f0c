#include "LaunchMod.h"

#include "Application.h"
#include "CatalogueLoading.h"
#include "Dialogs.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "LaunchJournal.h"
#include "ListItems.h"
#include "ProgramMessages.h"
#include "RunningGame.h"
#include "Settings.h"
#include "StartMod.h"

void StartUpCatalogue(const TGameFolders& game, TIniFile& settings, TListItems& list)
{
    // Each launch reads LASTMOD again.
    LastMod(settings);
    // A copy of the program folder would otherwise file its saves into the
    // folder it was copied from.
    const std::vector<std::string> from = FollowProgramFolder(settings);
    if (!from.empty()) {
        std::string folders = from.front();
        for (std::size_t i = 1; i < from.size(); ++i)
            folders += ", " + from[i];
        ShowMessage(MsgFollowedProgramFolder(folders, ProgramFolder()));
    }
    LoadCatalogue(settings, list);
    ReportSharedSaveGameFolders(game.SaveFolder, list);
    RemoveEntryLeftovers(list);
    FinishInterruptedLaunch(game, settings, list);
}

bool SwitchForLaunch(const TGameFolders& game, const TListItems& list, int chosen,
                     const TStartedGame& startedGame)
{
    // A save the running game writes after the swap would be credited to the
    // wrong entry, and its script files would change under it.
    if (!GameClosed(game.ExeFile, startedGame, MsgGameRunning))
        return false;
    TIniFile settings = OpenSettings();
    const int last = LastMod(settings);
    const TGTAMod& mod = ListedMod(list, chosen);
    if (!KnowsSaveGameFolder(mod) || !SaveGameFoldersApart(game.SaveFolder, list, chosen, last) ||
        !FoldersThere(game.SaveFolder, mod))
        return false;
    const TLastEntry lastEntry = LastEntryOf(settings, list, last);
    RemoveCopyLeftovers(game, lastEntry);
    if (chosen == last && ReadLaunchJournal().Found == TLaunchJournal::State::None)
        return RelaunchMod(game, lastEntry, list, chosen);
    // The save folder's slots are deleted below: a slot not safely backed up
    // would be lost, so the launch ends here. From the journal on, a crash
    // would leave the game half switched: the journal lets the next start
    // finish the launch.
    return BackUpAndBeginLaunch(game.SaveFolder, lastEntry, chosen) &&
           SwitchToMod(game, settings, list, last, chosen, TLaunchStep::Empty);
}

bool LaunchMod(const TGameFolders& game, const TListItems& list, int chosen, TStartedGame& startedGame)
{
    if (!SwitchForLaunch(game, list, chosen, startedGame))
        return false;
    const std::optional<TStartedGame> started = StartGame(game);
    startedGame = started.value_or(TStartedGame{});
    return started.has_value();
}
