/*
 * Builds the text strictly in call order, with no sorting and no check for repeated keys. Each key
 * line goes through Key, which has Section write a header when the section changes, and returning
 * *this lets calls be chained.
 */
#include "SettingsText.h"

SettingsText& SettingsText::Game(const std::string& saves, const std::string& exe)
{
    return Key("ORIGINAL", "SAVEFOLDER", saves).Key("ORIGINAL", "EXE", exe);
}

SettingsText& SettingsText::Game(const std::string& saves, const std::string& exe, const std::string& scripts)
{
    return Game(saves, exe).Key("ORIGINAL", "SCRIPTS", scripts);
}

SettingsText& SettingsText::LastMod(const std::string& value)
{
    return Key("DESCRIPTION", "LASTMOD", value);
}

SettingsText& SettingsText::Entry(int n, const std::string& name, const std::string& description,
                                  const std::string& screenshot, const std::string& folder,
                                  const std::string& saveGame)
{
    // The number is appended to each key name, so n = 3 gives NAME3 to SAVEGAME3.
    const std::string i = std::to_string(n);
    return Key("MODS", "NAME" + i, name)
        .Key("MODS", "DESCRIPTION" + i, description)
        .Key("MODS", "SCREENSHOT" + i, screenshot)
        .Key("MODS", "FOLDER" + i, folder)
        .Key("MODS", "SAVEGAME" + i, saveGame);
}

SettingsText& SettingsText::Section(const std::string& section)
{
    // Compares with the latest section only: keys for MODS, then DESCRIPTION, then MODS again
    // write the [MODS] header twice.
    if (section != section_) {
        text_ += "[" + section + "]\r\n";
        section_ = section;
    }
    return *this;
}

SettingsText& SettingsText::Key(const std::string& section, const std::string& key, const std::string& value)
{
    Section(section);
    text_ += key + "=" + value + "\r\n";
    return *this;
}
