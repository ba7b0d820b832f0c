#pragma once

#include "ListObject.h"
#include "Picture.h"

#include <string>

// One catalogue entry in memory: its screenshot, description and two folders.
// Its name is the text of its list entry and its index is its list position.
class CatalogueEntry : public ListObject {
public:
    // Loads the screenshot first: a picture that cannot be loaded raises the
    // loader's error, and no record is made.
    CatalogueEntry(const std::string& description, const std::string& saveGameFolder,
                   const std::string& modFolder, const std::string& screenshot);

    Picture picture;
    std::string descriptionText;
    std::string saveGameFolder;
    std::string modFolder;
};
