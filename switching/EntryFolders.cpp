// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFolders.h"

#include "Catalogue.h"
#include "CatalogueEntry.h"
#include "Files.h"
#include "Folders.h"
#include "LaunchSteps.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "Settings.h"

#include <algorithm>
#include <vector>

bool isFolderValue(const std::string& folder)
{
    return !folder.empty() && folder != NoValue;
}

namespace {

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

} // namespace

void reportSharedSaveGameFolders(const std::string& saveFolder, const Catalogue& catalogue)
{
    const std::vector<std::string> identities = saveGameFolderIdentities(catalogue);
    for (int n = 0; n < catalogue.count(); ++n)
        if (const std::string clash = saveGameFolderClash(saveFolder, catalogue, identities, n, n + 1);
            !clash.empty())
            showMessage(clash);
}

bool entryFoldersUsable(const std::string& saveFolder, const Catalogue& catalogue, int chosen,
                        std::optional<int> last)
{
    const CatalogueEntry& mod = catalogue.at(chosen);
    return requireSaveGameFolder(mod) &&
           (!last || saveGameFoldersApart(saveFolder, catalogue, chosen, *last)) &&
           requireFoldersPresent(saveFolder, mod);
}
