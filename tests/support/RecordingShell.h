#pragma once

#include "Shell.h"

#include <string>
#include <vector>

// Records each start of the game as "started <file> in <folder>", in order,
// instead of starting anything, and answers `Answer`. Installed for its
// lifetime.
class RecordingShell : public TShell {
public:
    RecordingShell();
    ~RecordingShell() override;

    std::vector<std::string> Started;
    // False plays a game that could not be started.
    bool Answer = true;

    TShellStart ShellExecuteOpen(const std::string& file, const std::string& folder) override;
};

// Records each folder opened in the file manager, in order, instead of opening
// it, and answers `Answer`. Installed for its lifetime.
class RecordingFolders {
public:
    RecordingFolders();
    ~RecordingFolders();

    std::vector<std::string> Opened;
    // False plays a file manager that failed to open the folder.
    bool Answer = true;
};
