// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Picture.h"

#include <string>

// One catalogue entry in memory: its name, description, screenshot and two
// folders. Its index is its place in the catalogue.
struct CatalogueEntry {
    std::string name;
    std::string descriptionText;
    Picture picture;
    std::string saveGameFolder;
    std::string modFolder;
};
