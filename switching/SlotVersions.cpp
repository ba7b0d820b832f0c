/*
 * Names, lists and thins out the replaced copies of each save slot. Age is read from the file
 * names alone, so the order of names is what NewSlotVersion, SlotVersions and PruneSlotVersions
 * all depend on. NewSlotVersion only gives a path; the caller stores the copy there and prunes
 * afterwards.
 */
#include "SlotVersions.h"

#include "Clock.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Paths.h"
#include "StrToInt.h"

#include <algorithm>

namespace {

const std::string VersionsFolderName = "versions";
const std::string VersionExt = ".b";

} // namespace

std::string SlotVersionsFolder(const std::string& saveGameFolder, int n)
{
    return saveGameFolder + VersionsFolderName + PathSep + SaveSlotName(n) + PathSep;
}

std::string NewSlotVersion(const std::string& saveGameFolder, int n)
{
    const std::string folder = SlotVersionsFolder(saveGameFolder, n);
    const std::string stamp = LocalTimeStamp();
    const std::vector<std::string> kept = FileNamesIn(folder);
    // Several kept within one second: "_001" sorts after the plain name, and
    // the numbers as they count, so that the new one sorts as the newest.
    const std::string newest = !kept.empty() && kept.back().starts_with(stamp) ? kept.back() : "";
    std::string name = stamp + VersionExt;
    // With S.b and S_001.b kept for stamp S, S.b and S_001.b are passed over and S_002.b is taken.
    // Comparing with the newest name also keeps a gap left by a deleted file from being filled.
    for (int k = 1; name <= newest || PathExists(folder + name); ++k) {
        const std::string number = IntToStr(k);
        name =
            stamp + "_" + std::string(number.size() < 3 ? 3 - number.size() : 0, '0') + number + VersionExt;
    }
    return folder + name;
}

std::vector<std::string> SlotVersions(const std::string& saveGameFolder, int n)
{
    const std::string folder = SlotVersionsFolder(saveGameFolder, n);
    std::vector<std::string> versions;
    for (const std::string& name : FileNamesIn(folder))
        if (name.ends_with(VersionExt))
            versions.push_back(folder + name);
    // The names come oldest first; reversed, index 0 is the newest, as pruning expects.
    std::reverse(versions.begin(), versions.end());
    return versions;
}

void PruneSlotVersions(const std::string& saveGameFolder, int n)
{
    std::vector<std::string> versions = SlotVersions(saveGameFolder, n);
    // The duplicate goes before the count: of 12 versions with equal newest two, 11 remain and
    // only the oldest is deleted below.
    if (versions.size() >= 2 && SameBytes(versions[0], versions[1])) {
        DeleteFile(versions[0]);
        versions.erase(versions.begin());
    }
    for (std::size_t i = KeptVersionsPerSlot; i < versions.size(); ++i)
        DeleteFile(versions[i]);
}

std::vector<TSlotHistory> SlotHistories(const std::string& saveGameFolder, const std::string& saveFolder,
                                        bool installed)
{
    std::vector<TSlotHistory> histories;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        TSlotHistory history;
        history.Slot = n;
        // Only the current copy moves with installation; the versions stay in the entry's own
        // folder.
        history.Current = (installed ? saveFolder : saveGameFolder) + SaveSlotName(n);
        history.CurrentStamp = StampOf(history.Current);
        history.Versions = SlotVersions(saveGameFolder, n);
        for (const std::string& version : history.Versions)
            history.VersionStamps.push_back(StampOf(version));
        histories.push_back(history);
    }
    return histories;
}
