// SPDX-License-Identifier: GPL-3.0-or-later
#include "BringBackRecord.h"

#include "Application.h"
#include "Exception.h"
#include "FileTransfer.h"
#include "IniFile.h"
#include "IniText.h"
#include "Paths.h"
#include "SettingsInteger.h"

#include <optional>

namespace {

const std::string Section = "BRINGBACK";
const std::string KeyFolder = "FOLDER";
const std::string KeySlot = "SLOT";
const std::string KeyVersion = "VERSION";
const std::string KeySaveFolder = "SAVEFOLDER";
const std::string KeyInstalled = "INSTALLED";
const std::string KeyCleoSaves = "CLEOSAVES";

} // namespace

std::string bringBackRecordFileName()
{
    return programFile(".BRINGBACK");
}

void writeBringBackRecord(const BringBack& bringBack)
{
    IniFile(bringBackRecordFileName())
        .writeStrings({{Section, KeyFolder, bringBack.keeper},
                       {Section, KeySlot, intToStr(bringBack.slot)},
                       {Section, KeyVersion, bringBack.version},
                       {Section, KeySaveFolder, bringBack.saveFolder},
                       {Section, KeyInstalled, bringBack.installed ? "1" : "0"},
                       {Section, KeyCleoSaves, bringBack.cleoSaves}});
}

BringBackRecord readBringBackRecord()
{
    const std::string file = bringBackRecordFileName();
    if (!pathExists(file))
        return {};
    const BringBackRecord unreadable = {BringBackRecord::State::Unreadable, {}};
    try {
        const std::string text = readFileBytes(file);
        const auto value = [&](const std::string& key) { return iniValue(text, Section, key); };
        const std::optional<std::string> slot = value(KeySlot);
        const std::optional<std::string> installed = value(KeyInstalled);
        BringBack bringBack = {value(KeyFolder).value_or(""),
                               0,
                               value(KeyVersion).value_or(""),
                               value(KeySaveFolder).value_or(""),
                               installed == "1",
                               value(KeyCleoSaves).value_or("")};
        if (!slot || (installed != "0" && installed != "1") || bringBack.keeper.empty() ||
            bringBack.version.empty() || bringBack.saveFolder.empty())
            return unreadable;
        bringBack.slot = parseSettingsInteger(*slot);
        if (bringBack.slot < 1 || bringBack.slot > SaveSlotCount)
            return unreadable;
        return {BringBackRecord::State::Found, bringBack};
    } catch (const Exception&) {
        return unreadable;
    }
}

bool removeBringBackRecord()
{
    const std::string file = bringBackRecordFileName();
    return deleteFile(file) && flushFolder(folderOf(file));
}
