#pragma once

#include <string>

// Opening a folder in the desktop's file manager goes through this one seam,
// so a test can record what was opened instead of opening it.
class TFileManager {
public:
    virtual ~TFileManager() = default;

    // False when no file manager could be asked to open `folder`.
    virtual bool OpenFolder(const std::string& folder) = 0;
};

// The seam in use; SetFileManager(nullptr) goes back to xdg-open.
TFileManager& FileManager();
void SetFileManager(TFileManager* fileManager);
