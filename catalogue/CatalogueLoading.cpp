#include "CatalogueLoading.h"

#include "Exception.h"
#include "Files.h"
#include "IniFile.h"
#include "ListItems.h"
#include "MemIniFile.h"
#include "PlainText.h"
#include "Settings.h"
#include "StringList.h"
#include "TGTAMod.h"

#include <memory>

std::string WholeDescription(const std::string& modFolder, const std::string& recorded)
{
    const std::string file = modFolder + DescriptionFileName;
    // An unreadable description must not stop the catalogue: its first line is recorded.
    if (!FileExists(file))
        return recorded;
    try {
        const FileHead head = ReadFileHead(file, DescriptionReadBytes);
        TStringList lines;
        lines.SetText(std::string(head.size > head.bytes.size() ? WholeLinesOf(head.bytes) : head.bytes));
        return lines.Text();
    } catch (const Exception&) {
        return recorded;
    }
}

std::string RecordedDescription(const TStringList& lines)
{
    return lines.Count() > 0 ? lines.Strings(0) : std::string();
}

void LoadCatalogue(const TIniFile& settings, TListItems& list)
{
    list.Clear();
    // One reading of the file serves the catalogue's 250 keys.
    const TMemIniFile catalogue(settings.FileName());
    for (int n = 0; n < CatalogueSize; ++n) {
        const std::string name = catalogue.ReadString(SectionMods, EntryKey(StemName, n), Vazio);
        const std::string description =
            catalogue.ReadString(SectionMods, EntryKey(StemDescription, n), NoValue);
        const std::string screenshot =
            RecordedPath(catalogue.ReadString(SectionMods, EntryKey(StemScreenshot, n), NoValue));
        const std::string modFolder =
            RecordedFolder(catalogue.ReadString(SectionMods, EntryKey(StemFolder, n), NoValue));
        const std::string saveGameFolder =
            RecordedFolder(catalogue.ReadString(SectionMods, EntryKey(StemSaveGame, n), NoValue));
        if (name == Vazio)
            return;
        list.AddObject(name, std::make_unique<TGTAMod>(WholeDescription(modFolder, description),
                                                       saveGameFolder, modFolder, screenshot));
    }
}
