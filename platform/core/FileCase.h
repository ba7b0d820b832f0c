// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Windows finds files without regard to letter case, and the game's files keep
// the case their installer gave them. `path` itself when it names a file or
// when its folder holds no file or more than one whose name matches it without
// regard to case (two such names are the user's to tell apart); otherwise the
// path of that one file.
std::string fileIgnoringCase(const std::string& path);

// For each of `names`, the names of whatever stands in `folder` under it,
// letter case aside: the name itself first when something stands there, as
// Wine then opens it, and the others after it in byte order. One read of the
// folder for all of them; none for a folder that cannot be read.
std::vector<std::vector<std::string>> namesIgnoringCase(const std::string& folder,
                                                        const std::vector<std::string>& names);
