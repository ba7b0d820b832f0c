#pragma once

#include <string>

// Windows finds files without regard to letter case, and the game's files keep
// the case their installer gave them. `path` itself when it names a file or
// when its folder holds no file or more than one whose name matches it without
// regard to case (two such names are the user's to tell apart); otherwise the
// path of that one file.
std::string FileIgnoringCase(const std::string& path);
