#include "CatalogueFixture.h"

#include "BitmapBytes.h"
#include "SettingsText.h"

#include <QStandardPaths>

namespace {

constexpr int ShotWidth = 350;
constexpr int ShotHeight = 239;

} // namespace

CatalogueFixture::CatalogueFixture(int entries)
{
    const std::string folder = Folder() + "/";
    SettingsText settings;
    settings.Game(folder + "save/", QStandardPaths::findExecutable("true").toStdString(), folder + "scripts/")
        .LastMod("0");
    for (int n = 0; n < entries; ++n) {
        const std::string index = std::to_string(n);
        const std::string modFolder = "mod" + index + "/";
        pictures_.push_back(folder_.Write(
            modFolder + "sshot.bmp", NoiseBitmapBytes(ShotWidth, ShotHeight, static_cast<std::uint32_t>(n))));
        settings.Entry(n, "Mod number " + index, "A mod with missions of its own, number " + index + ".",
                       pictures_.back(), folder + modFolder, folder + modFolder);
    }
    folder_.Write("Quorvane.INI", settings);
}

std::string CatalogueFixture::SettingsPath() const
{
    return folder_ / "Quorvane.INI";
}
