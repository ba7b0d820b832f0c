#include "LaunchMod.h"

#include "Application.h"
#include "CatalogueLoading.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "LaunchRecord.h"
#include "ListItems.h"
#include "ProgramMessages.h"
#include "Progress.h"
#include "Prompts.h"
#include "RunningGame.h"
#include "Settings.h"
#include "StartMod.h"

void startUpCatalogue(const GameFolders& game, IniFile& settings, ListItems& list)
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
    loadCatalogue(settings, list);
    reportSharedSaveGameFolders(game.saveFolder, list);
    removeEntryLeftovers(list);
    finishInterruptedLaunch(game, settings, list);
}

bool switchForLaunch(const GameFolders& game, const ListItems& list, int chosen,
                     const StartedGame& startedGame, const std::optional<SavesTarget>& filing)
{
    // A save the running game writes after the swap would be credited to the
    // wrong entry, and its script files would change under it.
    if (!requireGameClosed(game.exeFile, startedGame, MsgGameRunning))
        return false;
    IniFile settings = openSettings();
    const int last = lastMod(settings);
    const CatalogueEntry& mod = listedMod(list, chosen);
    const ProgressStep step(msgProgressLaunch(list.items(chosen)));
    if (!requireSaveGameFolder(mod) || !saveGameFoldersApart(game.saveFolder, list, chosen, last) ||
        !requireFoldersPresent(game.saveFolder, mod))
        return false;
    const LastEntry lastEntry = lastEntryOf(settings, list, last);
    removeCopyLeftovers(game, lastEntry);
    // The save folder's slots are LASTMOD's only while its script files are
    // installed: otherwise they may be filed elsewhere, leaving it empty.
    if (!fileSavesOfOtherScripts(game, list, last, filing))
        return false;
    if (chosen == last && readLaunchRecord().found == LaunchRecord::State::None)
        return relaunchMod(game, lastEntry, list, chosen);
    // The save folder's slots are deleted below: a slot not safely backed up
    // would be lost, so the launch ends here. From the journal on, a crash
    // would leave the game half switched: the journal lets the next start
    // finish the launch.
    return backUpAndBeginLaunch(game.saveFolder, lastEntry, chosen, cleoSavesFolder(game)) &&
           switchToMod(game, settings, list, last, chosen, LaunchStep::Empty);
}

bool launchMod(const GameFolders& game, const ListItems& list, int chosen, StartedGame& startedGame,
               const std::optional<SavesTarget>& filing)
{
    if (!switchForLaunch(game, list, chosen, startedGame, filing))
        return false;
    const std::optional<StartedGame> started = startGame(game);
    startedGame = started.value_or(StartedGame{});
    return started.has_value();
}
