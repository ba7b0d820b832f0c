// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueLoading.h"

#include "Exception.h"
#include "Files.h"
#include "IniFile.h"
#include "IniSnapshot.h"
#include "PlainText.h"
#include "Settings.h"
#include "TextLines.h"

std::string wholeDescription(const std::string& modFolder, const std::string& recorded)
{
    const std::string file = modFolder + DescriptionFileName;
    // An unreadable description must not stop the catalogue: its first line is recorded.
    if (!isRegularFile(file))
        return recorded;
    try {
        const FileHead head = readFileHead(file, DescriptionReadBytes);
        TextLines lines;
        lines.setText(std::string(head.size > head.bytes.size() ? wholeLinesOf(head.bytes) : head.bytes));
        return lines.text();
    } catch (const Exception&) {
        return recorded;
    }
}

std::string recordedDescription(const TextLines& lines)
{
    return lines.count() > 0 ? lines.strings(0) : std::string();
}

CatalogueEntry loadedEntry(const std::string& name, const std::string& description,
                           const std::string& saveGameFolder, const std::string& modFolder,
                           const std::string& screenshot)
{
    CatalogueEntry entry;
    entry.picture.loadFromFile(screenshot);
    entry.name = name;
    entry.descriptionText = description;
    entry.saveGameFolder = saveGameFolder;
    entry.modFolder = modFolder;
    return entry;
}

void loadCatalogue(const IniFile& settings, Catalogue& catalogue)
{
    catalogue.clear();
    // One reading of the file serves the catalogue's 250 keys.
    const IniSnapshot recorded(settings.fileName());
    for (int n = 0; n < CatalogueSize; ++n) {
        const std::string name = recorded.readString(SectionMods, entryKey(StemName, n), AbsentValue);
        const std::string description =
            recorded.readString(SectionMods, entryKey(StemDescription, n), NoValue);
        const std::string screenshot =
            recordedPath(recorded.readString(SectionMods, entryKey(StemScreenshot, n), NoValue));
        const std::string modFolder =
            recordedFolder(recorded.readString(SectionMods, entryKey(StemFolder, n), NoValue));
        const std::string saveGameFolder =
            recordedFolder(recorded.readString(SectionMods, entryKey(StemSaveGame, n), NoValue));
        if (name == AbsentValue)
            return;
        catalogue.add(loadedEntry(name, wholeDescription(modFolder, description), saveGameFolder, modFolder,
                                  screenshot));
    }
}
