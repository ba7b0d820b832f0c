// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempFolder.h"

#include <string>
#include <vector>

// A program folder whose settings list `entries` mods, each with a 350 x 239,
// 24-bit screenshot of its own, and record the game so that no first-run
// setup runs. The settings file is named for an executable "Quorvane".
class CatalogueFixture {
public:
    explicit CatalogueFixture(int entries);

    std::string folder() const { return folder_.path(); }
    std::string settingsPath() const;
    const std::vector<std::string>& picturePaths() const { return pictures_; }

private:
    TempFolder folder_;
    std::vector<std::string> pictures_;
};
