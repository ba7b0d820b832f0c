#include "CatalogueEntry.h"

CatalogueEntry::CatalogueEntry(const std::string& description, const std::string& saveGames,
                               const std::string& folder, const std::string& screenshot)
{
    picture.loadFromFile(screenshot);
    descriptionText = description;
    saveGameFolder = saveGames;
    modFolder = folder;
}
