// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntrySaves.h"

#include "BringBackRecord.h"
#include "Exception.h"
#include "FileTransfer.h"
#include "Files.h"
#include "OpenFolder.h"
#include "ProgramMessages.h"
#include "Progress.h"
#include "Prompts.h"
#include "SaveGame.h"
#include "SaveGameText.h"
#include "Text.h"

#include <optional>

namespace {

// The line of a copy, `save` read from it where it exists.
SaveLine lineOf(const std::string& what, const FileStamp& stamp, const SaveGame& save)
{
    if (!stamp.exists)
        return {what, "", translated(TextNoSaveInSlot), ""};
    // Never the file's time: a copy made by anything but this program changes it.
    const std::string saved = save.whole() && save.saved ? saveTimeText(*save.saved) : "";
    return {what, saveGameWhat(save), saved, sizeText(stamp.size)};
}

// A slot of the entry installed is the game's own: its copy is "in the game
// now", or there is "no save in the game".
SaveLine currentLineOf(int slot, const FileStamp& stamp, const SaveGame& save, bool installed)
{
    if (!installed)
        return lineOf(textSlot(slot), stamp, save);
    if (!stamp.exists)
        return {textSlot(slot), "", translated(TextNoSaveInGame), ""};
    return lineOf(textSlotInGame(slot), stamp, save);
}

// Whether save `one` was made before save `other`: by the date inside both
// where both have one and they differ, else by the play time.
bool madeBefore(const SaveGame& one, const SaveGame& other)
{
    if (one.saved && other.saved && *one.saved != *other.saved)
        return *one.saved < *other.saved;
    return one.playTimeMs < other.playTimeMs;
}

// Why bringing back `version` over `current` ("" for no copy) deserves a
// question, "" when it does not.
std::string bringBackDoubt(int n, const std::string& version, const std::string& current)
{
    const SaveGame chosen = readSaveGameFile(version);
    if (!chosen.whole())
        return msgBringBackNotWhole(n, saveGameLine(chosen));
    if (current.empty() || !isRegularFile(current))
        return {};
    const SaveGame replaced = readSaveGameFile(current);
    if (replaced.whole() && madeBefore(chosen, replaced))
        return msgBringBackOlder(n, saveGameLine(chosen), saveGameLine(replaced));
    return {};
}

} // namespace

EntrySaves::EntrySaves(const std::string& saveGameFolder, const std::string& saveFolder, bool installed,
                       const std::string& cleoSaves)
    : saveGameFolder_(saveGameFolder),
      saveFolder_(saveFolder),
      installed_(installed),
      cleoSaves_(cleoSaves)
{
}

std::vector<SlotLines> EntrySaves::list()
{
    // Kept only once every slot is read, so that a bring-back after a slot
    // that could not be read still takes a version the window shows.
    std::vector<SlotHistory> histories = slotHistories(saveGameFolder_, saveFolder_, installed_);
    std::vector<SlotLines> lines;
    for (SlotHistory& history : histories) {
        const SaveGame current = history.currentStamp.exists ? readSaveGameFile(history.current) : SaveGame{};
        SlotLines slotLines{
            history.slot, currentLineOf(history.slot, history.currentStamp, current, installed_), {}};
        std::vector<SaveGame> saves;
        for (const std::string& version : history.versions)
            saves.push_back(readSaveGameFile(version));
        // Listed in the order shown, so that a bring-back takes the version chosen.
        SlotHistory shown = history;
        shown.versions.clear();
        shown.versionStamps.clear();
        for (std::size_t k : newestFirst(saves)) {
            shown.versions.push_back(history.versions[k]);
            shown.versionStamps.push_back(history.versionStamps[k]);
            const std::string what = k < history.ownVersions
                                         ? translated(TextKeptVersion)
                                         : textKeptAside(keptAsideName(history.versions[k]));
            slotLines.versions.push_back(lineOf(what, history.versionStamps[k], saves[k]));
        }
        history = shown;
        lines.push_back(slotLines);
    }
    listed_ = histories;
    return lines;
}

std::string EntrySaves::lastSave() const
{
    const std::string folder = installed_ ? saveFolder_ : saveGameFolder_;
    if (folder.empty() || !isFolder(folder))
        return "";
    std::optional<SaveGame> newest;
    for (const std::string& slot : slotFilesIn(folder)) {
        if (!isRegularFile(slot))
            continue;
        SaveGame save;
        // The pane is filled at each selection: a slot it cannot read is left
        // out, for the saves window to say why.
        try {
            save = readSaveGameFile(slot);
        } catch (const Exception&) {
            continue;
        }
        if (newest ? savedAfter(save, *newest) : save.whole() && save.saved)
            newest = save;
    }
    return newest ? lastSaveLine(*newest) : "";
}

void EntrySaves::bringBack(int n, int version) const
{
    const SlotHistory& history = listed_.at(static_cast<std::size_t>(n - 1));
    const std::string& chosen = history.versions.at(static_cast<std::size_t>(version));
    if (const std::string doubt = bringBackDoubt(n, chosen, history.current);
        !doubt.empty() && !confirm(doubt))
        return;
    const ProgressStep step(msgProgressBringBack(n));
    const BringBack bringBack = {saveGameFolder_, n, chosen, saveFolder_, installed_, cleoSaves_};
    // A slot and its state lie in two folders and change in two steps: a
    // bring-back cut between them is finished at the next start. One that
    // failed here has said so, and what it kept stays kept.
    if (cleoSaves_.empty()) {
        bringBackVersion(bringBack);
        return;
    }
    writeBringBackRecord(bringBack);
    bringBackVersion(bringBack);
    removeBringBackRecord();
}

void EntrySaves::showFolder(int n) const
{
    const std::string versions = slotVersionsFolder(saveGameFolder_, n);
    const std::string folder = isFolder(versions) ? versions : saveGameFolder_;
    openFolder(folder);
}
