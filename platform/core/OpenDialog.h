// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The open-file dialog: one existing file, no filter. What a caller sets stays
// for the next show, and fileName holds the file chosen at the last completed show.
// The dialog opens in the folder of fileName, or in initialDir when fileName
// names none, or else in the working folder. A name that names no file but one
// of its folder without regard to letter case chooses that file.
class OpenDialog {
public:
    std::string title;
    std::string defaultExt;
    std::string fileName;
    std::string initialDir;

    bool execute();
};
