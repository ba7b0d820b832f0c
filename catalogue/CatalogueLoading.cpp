#include "CatalogueLoading.h"

#include "IniFile.h"
#include "ListBox.h"
#include "Settings.h"
#include "TGTAMod.h"

#include <memory>

void LoadCatalogue(const TIniFile& settings, TListBox& list)
{
    list.Clear();
    for (int n = 0; n < CatalogueSize; ++n) {
        const std::string name = settings.ReadString(SectionMods, EntryKey(StemName, n), Vazio);
        const std::string description = settings.ReadString(SectionMods, EntryKey(StemDescription, n), NoValue);
        const std::string screenshot = settings.ReadString(SectionMods, EntryKey(StemScreenshot, n), NoValue);
        const std::string modFolder = settings.ReadString(SectionMods, EntryKey(StemFolder, n), NoValue);
        const std::string saveGameFolder = settings.ReadString(SectionMods, EntryKey(StemSaveGame, n), NoValue);
        if (name == Vazio)
            return;
        list.AddObject(name, std::make_unique<TGTAMod>(description, saveGameFolder, modFolder, screenshot));
    }
}
