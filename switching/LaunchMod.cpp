#include "LaunchMod.h"

#include "CatalogueLoading.h"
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
    LoadCatalogue(settings, list);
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
    if (!KnowsSaveGameFolder(mod) || !FoldersThere(game.SaveFolder, mod))
        return false;
    const TLastEntry lastEntry = LastEntryOf(settings, list, last);
    RemoveCopyLeftovers(game, lastEntry);
    if (chosen == last && ReadLaunchJournal().Found == TLaunchJournal::State::None)
        return RelaunchMod(game, lastEntry, chosen, mod);
    // The save folder's slots are deleted below: a slot not safely backed up
    // would be lost, so the launch ends here. From the journal on, a crash
    // would leave the game half switched: the journal lets the next start
    // finish the launch.
    return BackUpAndBeginLaunch(game.SaveFolder, lastEntry, chosen) &&
           SwitchToMod(game, settings, chosen, mod, TLaunchStep::Empty);
}

bool LaunchMod(const TGameFolders& game, const TListItems& list, int chosen, TStartedGame& startedGame)
{
    if (!SwitchForLaunch(game, list, chosen, startedGame))
        return false;
    const std::optional<TStartedGame> started = StartGame(game);
    startedGame = started.value_or(TStartedGame{});
    return started.has_value();
}
