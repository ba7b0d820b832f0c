// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFolders.h"

#include "FileCase.h"
#include "Files.h"
#include "IniFile.h"
#include "Paths.h"
#include "Settings.h"

GameFolders readGameFolders(const IniFile& settings)
{
    GameFolders game;
    game.exeFile = recordedPath(settings.readString(SectionOriginal, KeyExe, AbsentValue));
    game.saveFolder = recordedFolder(settings.readString(SectionOriginal, KeySaveFolder, AbsentValue));
    game.scriptsFolder = recordedFolder(settings.readString(SectionOriginal, KeyScripts, AbsentValue));
    game.cleoSaves = cleoSavesFolder(game);
    return game;
}

namespace {

// The folder in `folder` named `name` letter case aside, "" where none is.
std::string subfolderIgnoringCase(const std::string& folder, const std::string& name)
{
    const std::vector<std::vector<std::string>> found = namesIgnoringCase(folder, {name});
    for (const std::string& there : found.front())
        if (isFolder(folder + there))
            return withTrailingSeparator(folder + there);
    return {};
}

} // namespace

std::string cleoSavesFolder(const GameFolders& game)
{
    // An executable not recorded yet names no folder.
    const std::string folder = folderOf(game.exeFile);
    if (folder.empty())
        return {};
    const std::string cleo = subfolderIgnoringCase(withTrailingSeparator(folder), "cleo");
    return cleo.empty() ? cleo : subfolderIgnoringCase(cleo, "cleo_saves");
}
