// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstalledScripts.h"

#include "Application.h"
#include "Catalogue.h"
#include "CatalogueEntry.h"
#include "EditMod.h"
#include "EntryFolders.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "GameFolders.h"
#include "Messages.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "Settings.h"
#include "SlotVersions.h"

#include <algorithm>
#include <vector>

namespace {

// `last` first, then the other entries in list order.
std::vector<int> comparisonOrder(const Catalogue& catalogue, int last)
{
    std::vector<int> order;
    if (catalogue.holds(last))
        order.push_back(last);
    for (int n = 0; n < catalogue.count(); ++n)
        if (n != last)
            order.push_back(n);
    return order;
}

// Whether the game's `file` holds the bytes of entry `entry`'s own copy, or
// of one that an edit of its script files replaced: a game played before the
// edit still holds that one, and its saves are still the entry's. Sizes
// first, so that a copy of other scripts is told apart without a read.
bool holdsScript(const GameFolders& game, const std::string& file, const Catalogue& catalogue, int entry)
{
    const std::string installed = game.scriptsFolder + file;
    const FileStamp stamp = stampOf(installed);
    const auto holds = [&](const std::string& copy) {
        const FileStamp own = stampOf(copy);
        return own.exists && own.size == stamp.size && sameBytes(installed, copy, Compare::BlocksOrBytes);
    };
    if (!stamp.exists)
        return false;
    const std::string& folder = catalogue.at(entry).modFolder;
    if (holds(folder + file))
        return true;
    const std::vector<std::string> replaced = replacedCopies(folder, file);
    return std::any_of(replaced.begin(), replaced.end(), holds);
}

bool holdsBothScripts(const GameFolders& game, const Catalogue& catalogue, int entry)
{
    return holdsScript(game, ScriptImg, catalogue, entry) && holdsScript(game, MainScm, catalogue, entry);
}

// Whether entry `entry`'s own copies are there to compare with: without them
// nothing tells whose the installed files are, and the launch reports the
// missing copies as it installs.
bool holdsOwnScripts(const Catalogue& catalogue, int entry)
{
    const std::string& folder = catalogue.at(entry).modFolder;
    return isRegularFile(folder + MainScm) && isRegularFile(folder + ScriptImg);
}

// Asks where the slots go: the entry whose script files are installed first,
// where one is, then `last`, ORIGINAL and aside. Nothing when cancelled.
std::optional<SavesTarget> askWhere(const std::string& found, const Catalogue& catalogue, int last, int owner)
{
    std::vector<int> entries;
    if (owner >= 0)
        entries.push_back(owner);
    entries.push_back(last);
    if (owner != OriginalEntry && last != OriginalEntry && catalogue.holds(OriginalEntry))
        entries.push_back(OriginalEntry);
    std::vector<std::string> buttons;
    for (const int entry : entries)
        buttons.push_back(textFileSavesInto(catalogue.at(entry).name));
    buttons.push_back(translated(TextFileSavesAside));
    const int chosen = choose(found + "\n" + translated(MsgWhereSavesGo), buttons);
    if (chosen < 0)
        return std::nullopt;
    const auto at = static_cast<std::size_t>(chosen);
    return at < entries.size() ? SavesTarget{entries[at]} : SavesTarget{};
}

// A dated folder of its own in the program folder, made on disk; "" after
// saying so when it cannot be made.
std::string newUnsortedFolder()
{
    const std::string folder = makeDatedFolder(unsortedFolder());
    if (!folder.empty())
        return withTrailingSeparator(folder);
    showMessage(format(SCreateDirError, {unsortedFolder()}));
    return {};
}

// The folder `target` names, "" after saying why when it cannot take slots.
std::string targetFolder(const GameFolders& game, const Catalogue& catalogue, const SavesTarget& target)
{
    if (target.entry == SavesTarget::Unsorted)
        return newUnsortedFolder();
    const CatalogueEntry& mod = catalogue.at(target.entry);
    if (!entryFoldersUsable(game.saveFolder, catalogue, target.entry, target.entry))
        return {};
    return mod.saveGameFolder;
}

// Copies, rather than moves, so that a crash before the deletes leaves every
// slot in the save folder, still `last`'s, with at most a copy filed.
bool fileInto(const GameFolders& game, const Catalogue& catalogue, const SavesTarget& target)
{
    const std::string folder = targetFolder(game, catalogue, target);
    const std::string& cleoSaves = game.cleoSaves;
    if (folder.empty() || !copySaveGames(game.saveFolder, folder, folder, cleoSaves) ||
        !emptySaveFolder(game.saveFolder, cleoSaves))
        return false;
    if (target.entry == SavesTarget::Unsorted)
        showMessage(msgSavesKeptAside(folder));
    return true;
}

} // namespace

int entryHoldingScript(const GameFolders& game, const std::string& file, const Catalogue& catalogue, int last)
{
    for (const int entry : comparisonOrder(catalogue, last))
        if (holdsScript(game, file, catalogue, entry))
            return entry;
    return -1;
}

int installedScriptsEntry(const GameFolders& game, const Catalogue& catalogue, int last)
{
    for (const int entry : comparisonOrder(catalogue, last))
        if (holdsBothScripts(game, catalogue, entry))
            return entry;
    return -1;
}

bool savesNeedFiling(const GameFolders& game, const Catalogue& catalogue, int last)
{
    return catalogue.holds(last) && holdsSlots(game.saveFolder, game.cleoSaves) &&
           holdsOwnScripts(catalogue, last) && !holdsBothScripts(game, catalogue, last);
}

std::string scriptsReplacedMessage(const Catalogue& catalogue, int last, int owner)
{
    const std::string replaced = msgScriptsReplaced(catalogue.at(last).name);
    return owner < 0 ? replaced : replaced + " " + msgScriptsAreThoseOf(catalogue.at(owner).name);
}

bool fileSavesOfOtherScripts(const GameFolders& game, const Catalogue& catalogue, int last,
                             const std::optional<SavesTarget>& target)
{
    if (!savesNeedFiling(game, catalogue, last))
        return true;
    const int owner = target ? -1 : installedScriptsEntry(game, catalogue, last);
    const std::optional<SavesTarget> where =
        target ? target : askWhere(scriptsReplacedMessage(catalogue, last, owner), catalogue, last, owner);
    if (!where)
        return false;
    return where->entry == last || fileInto(game, catalogue, *where);
}
