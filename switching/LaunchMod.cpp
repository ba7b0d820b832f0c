#include "LaunchMod.h"

#include "Application.h"
#include "Catalogue.h"
#include "CatalogueLoading.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "LaunchRecord.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "RunningGame.h"
#include "Settings.h"
#include "StartMod.h"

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
    finishInterruptedLaunch(game, settings, catalogue);
}

bool switchForLaunch(const GameFolders& game, const Catalogue& catalogue, int chosen,
                     const StartedGame& startedGame)
{
    // A save the running game writes after the swap would be credited to the
    // wrong entry, and its script files would change under it.
    if (!requireGameClosed(game.exeFile, startedGame, MsgGameRunning))
        return false;
    IniFile settings = openSettings();
    const int last = lastMod(settings);
    const CatalogueEntry& mod = catalogue.at(chosen);
    if (!requireSaveGameFolder(mod) || !saveGameFoldersApart(game.saveFolder, catalogue, chosen, last) ||
        !requireFoldersPresent(game.saveFolder, mod))
        return false;
    const LastEntry lastEntry = lastEntryOf(settings, catalogue, last);
    removeCopyLeftovers(game, lastEntry);
    if (chosen == last && readLaunchRecord().found == LaunchRecord::State::None)
        return relaunchMod(game, lastEntry, catalogue, chosen);
    // The save folder's slots are deleted below: a slot not safely backed up
    // would be lost, so the launch ends here. From the journal on, a crash
    // would leave the game half switched: the journal lets the next start
    // finish the launch.
    return backUpAndBeginLaunch(game.saveFolder, lastEntry, chosen) &&
           switchToMod(game, settings, catalogue, last, chosen, LaunchStep::Empty);
}

bool launchMod(const GameFolders& game, const Catalogue& catalogue, int chosen, StartedGame& startedGame)
{
    if (!switchForLaunch(game, catalogue, chosen, startedGame))
        return false;
    const std::optional<StartedGame> started = startGame(game);
    startedGame = started.value_or(StartedGame{});
    return started.has_value();
}
