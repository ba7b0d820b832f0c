#include "CatalogueLoading.h"

#include "CatalogueEntry.h"
#include "Exception.h"
#include "Files.h"
#include "IniFile.h"
#include "IniSnapshot.h"
#include "ListItems.h"
#include "PlainText.h"
#include "Settings.h"
#include "TextLines.h"

#include <memory>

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

void loadCatalogue(const IniFile& settings, ListItems& list)
{
    list.clear();
    // One reading of the file serves the catalogue's 250 keys.
    const IniSnapshot catalogue(settings.fileName());
    for (int n = 0; n < CatalogueSize; ++n) {
        const std::string name = catalogue.readString(SectionMods, entryKey(StemName, n), AbsentValue);
        const std::string description =
            catalogue.readString(SectionMods, entryKey(StemDescription, n), NoValue);
        const std::string screenshot =
            recordedPath(catalogue.readString(SectionMods, entryKey(StemScreenshot, n), NoValue));
        const std::string modFolder =
            recordedFolder(catalogue.readString(SectionMods, entryKey(StemFolder, n), NoValue));
        const std::string saveGameFolder =
            recordedFolder(catalogue.readString(SectionMods, entryKey(StemSaveGame, n), NoValue));
        if (name == AbsentValue)
            return;
        list.addObject(name, std::make_unique<CatalogueEntry>(wholeDescription(modFolder, description),
                                                              saveGameFolder, modFolder, screenshot));
    }
}
