#include "CatalogueFixture.h"

#include "Bitmap.h"

#include <QStandardPaths>

namespace {

constexpr int ShotWidth = 350;
constexpr int ShotHeight = 239;

} // namespace

std::string SettingsLine(const std::string& key, const std::string& value)
{
    return key + "=" + value + "\r\n";
}

CatalogueFixture::CatalogueFixture(int entries)
{
    const std::string folder = Folder() + "/";
    std::string settings = "[ORIGINAL]\r\n" + SettingsLine("SAVEFOLDER", folder + "save/") +
                           SettingsLine("EXE", QStandardPaths::findExecutable("true").toStdString()) +
                           SettingsLine("SCRIPTS", folder + "scripts/") + "[DESCRIPTION]\r\n" +
                           SettingsLine("LASTMOD", "0") + "[MODS]\r\n";
    for (int n = 0; n < entries; ++n) {
        const std::string index = std::to_string(n);
        const std::string modFolder = "mod" + index + "/";
        pictures_.push_back(folder_.Write(modFolder + "sshot.bmp",
                                          BitmapBytes(ShotWidth, ShotHeight, static_cast<std::uint32_t>(n))));
        settings += SettingsLine("NAME" + index, "Mod number " + index) +
                    SettingsLine("DESCRIPTION" + index, "A mod with missions of its own, number " + index + ".") +
                    SettingsLine("SCREENSHOT" + index, pictures_.back()) +
                    SettingsLine("FOLDER" + index, folder + modFolder) +
                    SettingsLine("SAVEGAME" + index, folder + modFolder);
    }
    folder_.Write("Quorvane.INI", settings);
}

std::string CatalogueFixture::SettingsPath() const
{
    return folder_ / "Quorvane.INI";
}
