// SPDX-License-Identifier: GPL-3.0-or-later
#include "BringBackRecord.h"

#include "FileTransfer.h"
#include "IniText.h"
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

RecordFile bringBackRecordFile()
{
    return RecordFile(".BRINGBACK");
}

} // namespace

std::string bringBackRecordFileName()
{
    return bringBackRecordFile().fileName();
}

void writeBringBackRecord(const BringBack& bringBack)
{
    bringBackRecordFile().write({{Section, KeyFolder, bringBack.keeper},
                                 {Section, KeySlot, intToStr(bringBack.slot)},
                                 {Section, KeyVersion, bringBack.version},
                                 {Section, KeySaveFolder, bringBack.saveFolder},
                                 {Section, KeyInstalled, bringBack.installed ? "1" : "0"},
                                 {Section, KeyCleoSaves, bringBack.cleoSaves}});
}

BringBackRecord readBringBackRecord()
{
    BringBackRecord record;
    record.found = bringBackRecordFile().read([&record](const std::string& text) {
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
            return false;
        bringBack.slot = parseSettingsInteger(*slot);
        if (bringBack.slot < 1 || bringBack.slot > SaveSlotCount)
            return false;
        record.bringBack = bringBack;
        return true;
    });
    return record;
}

bool removeBringBackRecord()
{
    return bringBackRecordFile().remove();
}
