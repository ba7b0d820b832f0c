#pragma once

#include <functional>
#include <string>

// Every folder shown in the file manager goes through this one seam, so that a
// test can record the folders instead of opening them.

// Opens `folder` in the desktop's file manager, through xdg-open; raises the
// platform's error naming it when nothing could open it.
void OpenFolder(const std::string& folder);

// Puts `opener` in the place of xdg-open; an empty one goes back to it.
void SetFolderOpener(std::function<bool(const std::string& folder)> opener);
