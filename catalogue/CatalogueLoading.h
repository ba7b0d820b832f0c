#pragma once

class TIniFile;
class TListItems;

// Rebuilds the list from entries 0 to 49 of section "MODS". The catalogue ends
// at the first entry named "VAZIO" (an absent name reads so); an entry whose
// screenshot cannot be loaded ends it with the loader's error, the entries
// before it staying listed. The settings file is read once for all entries.
void LoadCatalogue(const TIniFile& settings, TListItems& list);
