// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class Catalogue;

// The checks before entry `chosen`'s saves are touched: it names a savegame
// folder, that folder and the save folder exist (a disk not mounted must not
// pass for a folder without saves), and, given `last`, the entry launched
// last, the savegame folders of both are each their own. False after saying why.
bool entryFoldersUsable(const std::string& saveFolder, const Catalogue& catalogue, int chosen,
                        std::optional<int> last = std::nullopt);
