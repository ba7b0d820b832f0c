#include "TGTAMod.h"

TGTAMod::TGTAMod(const std::string& description, const std::string& saveGames,
                 const std::string& folder, const std::string& screenshot)
{
    Picture.LoadFromFile(screenshot);
    DescriptionText = description;
    SaveGameFolder = saveGames;
    ModFolder = folder;
}
