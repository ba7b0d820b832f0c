// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "Catalogue.h"

class IniFile;
class TextLines;

// An entry's whole description, kept in its mod folder: the settings file
// holds one line of it.
inline const std::string DescriptionFileName = "description.txt";
// The screenshot, in the mod folder, as the import and an edit copy it.
inline const std::string ScreenshotFileName = "sshot.bmp";

// How much of a description file is read: far more than a description holds
// or its box shows at a glance, and little enough that a huge file costs next
// to nothing at each start.
inline constexpr std::size_t DescriptionReadBytes = 256 * 1024;

// The description shown for an entry: the lines of the description file in
// `modFolder` (ending with the separator), each followed by CR LF, or, where
// that file is not there or cannot be read, the line `recorded`. Of a file
// longer than DescriptionReadBytes, the lines within those first bytes.
std::string wholeDescription(const std::string& modFolder, const std::string& recorded);

// The line a description is recorded as in the settings file, its first: a
// value is one line, later reads see the first only, and further lines would
// stand in the section as lines of their own.
std::string recordedDescription(const TextLines& lines);

// An entry as the catalogue holds it. Loads the screenshot first: a picture
// that cannot be loaded raises the loader's error, and no entry is made.
CatalogueEntry loadedEntry(const std::string& name, const std::string& description,
                           const std::string& saveGameFolder, const std::string& modFolder,
                           const std::string& screenshot);

// Fills `catalogue` anew from entries 0 to 49 of section "MODS". The catalogue
// ends at the first entry named "VAZIO" (an absent name reads so); an entry
// whose screenshot cannot be loaded ends it with the loader's error, the
// entries before it staying in `catalogue`. The settings file is read once for
// all entries.
void loadCatalogue(const IniFile& settings, Catalogue& catalogue);
