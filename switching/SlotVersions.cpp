// SPDX-License-Identifier: GPL-3.0-or-later
#include "SlotVersions.h"

#include "Application.h"
#include "Clock.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Paths.h"
#include "PlainText.h"
#include "SettingsInteger.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

const std::string VersionsFolderName = "versions";
const std::string VersionExt = ".b";
const std::string UnsortedFolderName = "unsorted";

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Whether version name `a` sorts before `b`: as texts, but each run of
// digits as the number it spells, so that "_1000" follows "_999"; time
// stamps, whose fields have fixed widths, sort as their times. Names that
// spell the same numbers differently are ordered by their bytes.
bool keptBefore(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (!isDigit(a[i]) || !isDigit(b[j])) {
            if (a[i] != b[j])
                return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
            continue;
        }
        const auto run = [](const std::string& s, std::size_t& at) {
            while (at < s.size() && s[at] == '0')
                ++at;
            const std::size_t from = at;
            while (at < s.size() && isDigit(s[at]))
                ++at;
            return s.substr(from, at - from);
        };
        const std::string x = run(a, i);
        const std::string y = run(b, j);
        if (x.size() != y.size())
            return x.size() < y.size();
        if (x != y)
            return x < y;
    }
    if (i < a.size() || j < b.size())
        return j < b.size();
    return a < b;
}

// Slot n's kept version names, oldest first.
std::vector<std::string> keptNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& name : fileNamesIn(folder))
        if (name.ends_with(VersionExt))
            names.push_back(name);
    std::sort(names.begin(), names.end(), keptBefore);
    return names;
}

// A version's name without its extension and the counter ending it, if any,
// and that counter (0 for none).
std::pair<std::string, long long> stemAndCounter(const std::string& name)
{
    const std::string stem = name.substr(0, name.size() - VersionExt.size());
    const std::size_t bar = stem.rfind('_');
    const std::string digits = bar == std::string::npos ? std::string() : stem.substr(bar + 1);
    // Within what a counter holds; a longer run of digits is part of the stem.
    if (digits.size() > 18 || !isDecimal(digits))
        return {stem, 0};
    return {stem.substr(0, bar), std::stoll(digits)};
}

// "_001" ... "_999", "_1000" ...: three digits at least, as the names a
// second's versions took before.
std::string counterName(const std::string& stem, long long counter)
{
    std::string number = std::to_string(counter);
    if (number.size() < 3)
        number.insert(0, 3 - number.size(), '0');
    return stem + "_" + number + VersionExt;
}

// The copies filed aside of each slot, slot 1 first: one from each dated
// folder that holds one, the folder read once for all eight.
std::vector<std::vector<std::string>> keptAsideSlots()
{
    const std::string folder = unsortedFolder();
    std::vector<std::vector<std::string>> copies(SaveSlotCount);
    for (const std::string& name : namesIn(folder))
        for (int n = 1; n <= SaveSlotCount; ++n)
            if (const std::string copy = joinPath(joinPath(folder, name), saveSlotName(n));
                isRegularFile(copy))
                copies[static_cast<std::size_t>(n - 1)].push_back(copy);
    return copies;
}

} // namespace

std::string slotVersionsFolder(const std::string& saveGameFolder, int n)
{
    return withTrailingSeparator(joinPath(saveGameFolder + VersionsFolderName, saveSlotName(n)));
}

std::string newSlotVersion(const std::string& saveGameFolder, int n)
{
    const std::string folder = slotVersionsFolder(saveGameFolder, n);
    const std::vector<std::string> kept = keptNames(folder);
    // A keep cut short leaves its state file without the version, which
    // would pair it with the next version given its name.
    const auto taken = [&](const std::string& name) {
        return pathExists(folder + name) || pathExists(companionOf(folder + name));
    };
    std::string name = localTimeStamp() + VersionExt;
    // The pruning drops the oldest: the version kept now must be the newest,
    // whatever the clock says.
    if (!kept.empty() && !keptBefore(kept.back(), name))
        name = kept.back();
    else if (!taken(name))
        return folder + name;
    auto [stem, counter] = stemAndCounter(name);
    do
        name = counterName(stem, ++counter);
    while (taken(name));
    return folder + name;
}

std::vector<std::string> slotVersions(const std::string& saveGameFolder, int n)
{
    const std::string folder = slotVersionsFolder(saveGameFolder, n);
    std::vector<std::string> versions;
    for (const std::string& name : keptNames(folder))
        versions.push_back(folder + name);
    std::reverse(versions.begin(), versions.end());
    return versions;
}

bool sameCompanions(const std::string& companion, const std::string& other)
{
    const bool there = isRegularFile(companion);
    return there == isRegularFile(other) && (!there || sameBytes(companion, other));
}

std::string keptVersionHolding(const std::string& saveGameFolder, int n, const std::string& file,
                               const std::string& companion)
{
    for (const std::string& version : slotVersions(saveGameFolder, n))
        if (version != file && sameBytes(version, file) &&
            (!isRegularFile(companion) || sameCompanions(companionOf(version), companion)))
            return version;
    return "";
}

namespace {

void deleteVersion(const std::string& version)
{
    deleteFile(version);
    if (isRegularFile(companionOf(version)))
        deleteFile(companionOf(version));
}

} // namespace

void pruneSlotVersions(const std::string& saveGameFolder, int n)
{
    std::vector<std::string> versions = slotVersions(saveGameFolder, n);
    if (!versions.empty() &&
        std::any_of(versions.begin() + 1, versions.end(), [&](const std::string& version) {
            return sameBytes(version, versions.front()) &&
                   sameCompanions(companionOf(version), companionOf(versions.front()));
        })) {
        deleteVersion(versions.front());
        versions.erase(versions.begin());
    }
    for (std::size_t i = KeptVersionsPerSlot; i < versions.size(); ++i)
        deleteVersion(versions[i]);
}

std::string unsortedFolder()
{
    return withAddedSeparator(programFolder()) + UnsortedFolderName;
}

std::string keptAsideName(const std::string& copy)
{
    return joinPath(UnsortedFolderName, fileNameOf(folderOf(copy)));
}

std::vector<SlotHistory> slotHistories(const std::string& saveGameFolder, const std::string& saveFolder,
                                       bool installed)
{
    const std::vector<std::string> current = slotFilesIn(installed ? saveFolder : saveGameFolder);
    const std::vector<std::vector<std::string>> keptAside = keptAsideSlots();
    std::vector<SlotHistory> histories;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        SlotHistory history;
        history.slot = n;
        history.current = current[static_cast<std::size_t>(n - 1)];
        history.currentStamp = stampOf(history.current);
        history.versions = slotVersions(saveGameFolder, n);
        history.ownVersions = history.versions.size();
        const std::vector<std::string>& aside = keptAside[static_cast<std::size_t>(n - 1)];
        history.versions.insert(history.versions.end(), aside.begin(), aside.end());
        for (const std::string& version : history.versions)
            history.versionStamps.push_back(stampOf(version));
        histories.push_back(history);
    }
    return histories;
}
