// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsText.h"

SettingsText& SettingsText::game(const std::string& saves, const std::string& exe)
{
    return key("ORIGINAL", "SAVEFOLDER", saves).key("ORIGINAL", "EXE", exe);
}

SettingsText& SettingsText::game(const std::string& saves, const std::string& exe, const std::string& scripts)
{
    return game(saves, exe).key("ORIGINAL", "SCRIPTS", scripts);
}

SettingsText& SettingsText::lastMod(const std::string& value)
{
    return key("DESCRIPTION", "LASTMOD", value);
}

SettingsText& SettingsText::entry(int n, const std::string& name, const std::string& description,
                                  const std::string& screenshot, const std::string& folder,
                                  const std::string& saveGame)
{
    const std::string i = std::to_string(n);
    return key("MODS", "NAME" + i, name)
        .key("MODS", "DESCRIPTION" + i, description)
        .key("MODS", "SCREENSHOT" + i, screenshot)
        .key("MODS", "FOLDER" + i, folder)
        .key("MODS", "SAVEGAME" + i, saveGame);
}

SettingsText& SettingsText::section(const std::string& name)
{
    if (name != section_) {
        text_ += "[" + name + "]\r\n";
        section_ = name;
    }
    return *this;
}

SettingsText& SettingsText::key(const std::string& inSection, const std::string& name,
                                const std::string& value)
{
    section(inSection);
    text_ += name + "=" + value + "\r\n";
    return *this;
}
