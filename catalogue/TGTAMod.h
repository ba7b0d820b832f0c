#pragma once

#include "Picture.h"
#include "TObject.h"

#include <string>

// One catalogue entry in memory: its screenshot, description and two folders.
// Its name is the text of its list entry and its index is its list position.
class TGTAMod : public TObject {
public:
    // Loads the screenshot first: a picture that cannot be loaded raises the
    // loader's error, and no record is made.
    TGTAMod(const std::string& description, const std::string& saveGameFolder, const std::string& modFolder,
            const std::string& screenshot);

    TPicture Picture;
    std::string DescriptionText;
    std::string SaveGameFolder;
    std::string ModFolder;
};
