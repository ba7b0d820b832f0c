#include "InstalledScripts.h"

#include "Application.h"
#include "CatalogueEntry.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "GameFolders.h"
#include "ListItems.h"
#include "Messages.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "StartMod.h"

#include <vector>

namespace {

// The unmodded game, which the first start lists first.
constexpr int OriginalEntry = 0;
const std::string UnsortedFolderName = "unsorted";

bool isListed(const ListItems& list, int index)
{
    return index >= 0 && index < list.count();
}

// `last` first, then the other entries in list order.
std::vector<int> comparisonOrder(const ListItems& list, int last)
{
    std::vector<int> order;
    if (isListed(list, last))
        order.push_back(last);
    for (int n = 0; n < list.count(); ++n)
        if (n != last)
            order.push_back(n);
    return order;
}

bool holdsScript(const GameFolders& game, const std::string& file, const ListItems& list, int entry)
{
    return sameBytes(game.scriptsFolder + file, listedMod(list, entry).modFolder + file,
                     Compare::BlocksOrBytes);
}

// Both sizes first: an entry of other scripts has either of another size as
// a rule, and is then told apart without a read.
bool holdsBothScripts(const GameFolders& game, const ListItems& list, int entry)
{
    const std::string& folder = listedMod(list, entry).modFolder;
    for (const std::string& file : {ScriptImg, MainScm}) {
        const FileStamp installed = stampOf(game.scriptsFolder + file);
        const FileStamp own = stampOf(folder + file);
        if (!installed.exists || !own.exists || installed.size != own.size)
            return false;
    }
    return holdsScript(game, ScriptImg, list, entry) && holdsScript(game, MainScm, list, entry);
}

// Whether entry `entry`'s own copies are there to compare with: without them
// nothing tells whose the installed files are, and the launch reports the
// missing copies as it installs.
bool holdsOwnScripts(const ListItems& list, int entry)
{
    const std::string& folder = listedMod(list, entry).modFolder;
    return isRegularFile(folder + MainScm) && isRegularFile(folder + ScriptImg);
}

// Asks where the slots go: the entry whose script files are installed first,
// where one is, then `last`, ORIGINAL and aside. Nothing when cancelled.
std::optional<SavesTarget> askWhere(const std::string& found, const ListItems& list, int last, int owner)
{
    std::vector<int> entries;
    if (owner >= 0)
        entries.push_back(owner);
    entries.push_back(last);
    if (owner != OriginalEntry && last != OriginalEntry && isListed(list, OriginalEntry))
        entries.push_back(OriginalEntry);
    std::vector<std::string> buttons;
    for (const int entry : entries)
        buttons.push_back(textFileSavesInto(list.items(entry)));
    buttons.push_back(TextFileSavesAside);
    const int chosen = choose(found + "\n" + MsgWhereSavesGo, buttons);
    if (chosen < 0)
        return std::nullopt;
    const auto at = static_cast<std::size_t>(chosen);
    return at < entries.size() ? SavesTarget{entries[at]} : SavesTarget{};
}

// A dated folder of its own in the program folder, made on disk; "" after
// saying so when it cannot be made.
std::string newUnsortedFolder()
{
    const std::string folder = datedFreeName(unsortedFolder() + PathSep, "");
    if (makeFolders(folder))
        return folder + PathSep;
    showMessage(format(SCreateDirError, folder));
    return {};
}

// The folder `target` names, "" after saying why when it cannot take slots.
std::string targetFolder(const GameFolders& game, const ListItems& list, const SavesTarget& target)
{
    if (target.entry == SavesTarget::Unsorted)
        return newUnsortedFolder();
    const CatalogueEntry& mod = listedMod(list, target.entry);
    if (!requireSaveGameFolder(mod) ||
        !saveGameFoldersApart(game.saveFolder, list, target.entry, target.entry) ||
        !requireFoldersPresent(game.saveFolder, mod))
        return {};
    return mod.saveGameFolder;
}

// Copies, rather than moves, so that a crash before the deletes leaves every
// slot in the save folder, still `last`'s, with at most a copy filed.
bool fileInto(const GameFolders& game, const ListItems& list, const SavesTarget& target)
{
    const std::string folder = targetFolder(game, list, target);
    const std::string cleoSaves = cleoSavesFolder(game);
    if (folder.empty() || !copySaveGames(game.saveFolder, folder, folder, cleoSaves) ||
        !emptySaveFolder(game.saveFolder, cleoSaves))
        return false;
    if (target.entry == SavesTarget::Unsorted)
        showMessage(msgSavesKeptAside(folder));
    return true;
}

} // namespace

int entryHoldingScript(const GameFolders& game, const std::string& file, const ListItems& list, int last)
{
    for (const int entry : comparisonOrder(list, last))
        if (holdsScript(game, file, list, entry))
            return entry;
    return -1;
}

int installedScriptsEntry(const GameFolders& game, const ListItems& list, int last)
{
    for (const int entry : comparisonOrder(list, last))
        if (holdsBothScripts(game, list, entry))
            return entry;
    return -1;
}

std::string unsortedFolder()
{
    return programFolder() + PathSep + UnsortedFolderName;
}

bool savesNeedFiling(const GameFolders& game, const ListItems& list, int last)
{
    return isListed(list, last) && holdsSlots(game.saveFolder) && holdsOwnScripts(list, last) &&
           !holdsBothScripts(game, list, last);
}

std::string scriptsReplacedMessage(const ListItems& list, int last, int owner)
{
    const std::string replaced = msgScriptsReplaced(list.items(last));
    return owner < 0 ? replaced : replaced + " " + msgScriptsAreThoseOf(list.items(owner));
}

bool fileSavesOfOtherScripts(const GameFolders& game, const ListItems& list, int last,
                             const std::optional<SavesTarget>& target)
{
    if (!savesNeedFiling(game, list, last))
        return true;
    const int owner = target ? -1 : installedScriptsEntry(game, list, last);
    const std::optional<SavesTarget> where =
        target ? target : askWhere(scriptsReplacedMessage(list, last, owner), list, last, owner);
    if (!where)
        return false;
    return where->entry == last || fileInto(game, list, *where);
}
