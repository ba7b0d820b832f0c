#pragma once

#include "FileManager.h"

#include <string>
#include <vector>

// Records each folder it is asked to open instead of opening it, and answers
// `Answer`. Installed for its lifetime.
class RecordingFileManager : public TFileManager {
public:
    RecordingFileManager();
    ~RecordingFileManager() override;

    std::vector<std::string> Opened;
    // False plays a desktop with no file manager.
    bool Answer = true;

    bool OpenFolder(const std::string& folder) override;
};
