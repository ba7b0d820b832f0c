// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameStarter.h"

#include <string>
#include <vector>

// Records each start of the game as "started <file> in <folder>", in order,
// instead of starting anything, and answers `answer`. Installed for its
// lifetime.
class RecordingGameStarter : public GameStarter {
public:
    RecordingGameStarter();
    ~RecordingGameStarter() override;

    std::vector<std::string> started;
    // False plays a game that could not be started.
    bool answer = true;

    StartOutcome startDetached(const std::string& file, const std::string& folder) override;
};

// Records each folder opened in the file manager, in order, instead of opening
// it, and answers `answer`. Installed for its lifetime.
class RecordingFolders {
public:
    RecordingFolders();
    ~RecordingFolders();

    std::vector<std::string> opened;
    // False plays a file manager that failed to open the folder.
    bool answer = true;
};
