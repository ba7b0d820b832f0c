/*
 * Registers itself as the file manager when constructed and clears that registration when
 * destroyed.
 */
#include "RecordingFileManager.h"

RecordingFileManager::RecordingFileManager()
{
    SetFileManager(this);
}

RecordingFileManager::~RecordingFileManager()
{
    SetFileManager(nullptr);
}

bool RecordingFileManager::OpenFolder(const std::string& folder)
{
    Opened.push_back(folder);
    return Answer;
}
