// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Where Windows games lie on this machine: in Steam's libraries, run by
// Proton in a prefix of Steam's own for each game, or in Wine prefixes (the
// default one, $WINEPREFIX, Lutris' and Bottles'). Looked for from $HOME;
// links are followed. A Steam file that is missing, empty or malformed is read
// for what it holds, never failing.

// The first folder that a game's `underDocuments` is, looked for in the
// Documents (and My Documents) of Steam's prefix for app `steamAppId` in each
// library (its user is always steamuser), then of each user folder of each
// Wine prefix's drive_c/users, $USER's first; "" when none is.
std::string likelyDocumentsFolder(const std::string& steamAppId, const std::string& underDocuments);

// The first folder that a game is installed in, looked for as
// steamapps/common/`steamInstallDir` in each Steam library, then as
// `underProgramFiles` in Program Files (x86) and Program Files of each Wine
// prefix, or in the steamapps/common of a Windows Steam installed there; ""
// when none is.
std::string likelyProgramFolder(const std::string& steamInstallDir, const std::string& underProgramFiles);

// The Wine prefix that `file` lies in: its nearest folder holding drive_c and
// system.reg.
std::optional<std::string> winePrefixOf(const std::string& file);

// A game of a Steam library: its app id, and whether Flatpak's Steam is the
// one that lists that library (its own data folder, or one its
// libraryfolders.vdf names and the native Steam's does not).
struct SteamGame {
    std::string appId;
    bool flatpak = false;
};

// The game that `file` lies in, when it lies in a Steam library's
// steamapps/common/<dir>/ and that library's appmanifest_*.acf for <dir>
// names it.
std::optional<SteamGame> steamGameOf(const std::string& file);
