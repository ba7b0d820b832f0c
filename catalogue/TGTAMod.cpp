/*
 * Fills a catalogue entry, picture first, so a failed load throws before any text is copied.
 */
#include "TGTAMod.h"

TGTAMod::TGTAMod(const std::string& description, const std::string& saveGameFolder,
                 const std::string& modFolder, const std::string& screenshot)
{
    Picture.LoadFromFile(screenshot);
    DescriptionText = description;
    SaveGameFolder = saveGameFolder;
    ModFolder = modFolder;
}
