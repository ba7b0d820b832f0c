// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartUp.h"

#include "Application.h"
#include "BringBackRecord.h"
#include "Catalogue.h"
#include "CatalogueLoading.h"
#include "EntryFolders.h"
#include "FileTransfer.h"
#include "Files.h"
#include "FirstRunSetup.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "LaunchRecord.h"
#include "LaunchSteps.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "RunningGame.h"
#include "Settings.h"

#include <set>
#include <vector>

namespace {

// At start-up: removes what copies cut short left in the entries' folders
// and their versions folders, each listed entry's and each folder in the
// program folder, where an import killed half-way leaves one no entry names.
void removeEntryLeftovers(const Catalogue& catalogue)
{
    std::set<std::string> folders;
    for (const std::string& name : namesIn(programFolder()))
        folders.insert(withTrailingSeparator(withAddedSeparator(programFolder()) + name));
    for (int i = 0; i < catalogue.count(); ++i)
        if (isFolderValue(catalogue.at(i).saveGameFolder))
            folders.insert(catalogue.at(i).saveGameFolder);
    for (const std::string& folder : folders)
        removeSlotLeftovers(folder);
}

// At start-up, before a launch cut short is finished: a bring-back record
// still there is a bring-back cut short, made again here. Where the entry's
// slots have moved since (a launch, or a game folder changed), it is dropped
// with nothing changed: both copies stay kept.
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
        bringBack.cleoSaves != game.cleoSaves || !isRegularFile(bringBack.version)) {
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

// At start-up, once the catalogue is listed: a launch record still there is a
// launch cut short, finished here from its step, without starting the game,
// and then the entry now installed is named. A record that cannot be read,
// or names an entry the list does not hold, is left in place and reported.
void finishInterruptedLaunch(const GameFolders& game, IniFile& settings, const Catalogue& catalogue)
{
    const LaunchRecord record = readLaunchRecord();
    if (record.found == LaunchRecord::State::None)
        return;
    if (record.found == LaunchRecord::State::Unreadable) {
        showMessage(msgLaunchRecordUnreadable(launchRecordFileName()));
        return;
    }
    if (!catalogue.holds(record.entry)) {
        showMessage(msgLaunchRecordUnlisted(launchRecordFileName()));
        return;
    }
    if (!requireGameClosed(game.exeFile, {}, MsgGameRunning))
        return;
    const int last = lastMod(settings);
    if (!entryFoldersUsable(game.saveFolder, catalogue, record.entry, last))
        return;
    const LastEntry lastEntry = lastEntryOf(settings, catalogue, last);
    removeCopyLeftovers(game, lastEntry);
    // The install step is trusted only where LASTMOD agrees that the entry
    // was recorded: otherwise (a hand edit of either) the save folder's slots
    // are still LASTMOD's, and the launch is carried out from its first step.
    const LaunchStep step =
        record.step == LaunchStep::Install && last == record.entry ? LaunchStep::Install : LaunchStep::Empty;
    // The save folder's slots are still those of the entry LASTMOD names, and
    // the game, started by hand, may have saved since: they are backed up
    // again before anything replaces them. From the install step on they are
    // the chosen entry's own, and stay where they are.
    const BackupMethod how = step == LaunchStep::Empty ? BackupMethod::Move : BackupMethod::Copy;
    if (!backupLastModSaves(game.saveFolder, lastEntry, how, game.cleoSaves))
        return;
    if (switchToMod(game, settings, catalogue, last, record.entry, step))
        showMessage(msgInterruptedLaunchFinished(catalogue.at(record.entry).name));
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
