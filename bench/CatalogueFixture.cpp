// SPDX-License-Identifier: GPL-3.0-or-later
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
    const std::string root = folder() + "/";
    SettingsText settings;
    settings.game(root + "save/", QStandardPaths::findExecutable("true").toStdString(), root + "scripts/")
        .lastMod("0");
    for (int n = 0; n < entries; ++n) {
        const std::string index = std::to_string(n);
        const std::string modFolder = "mod" + index + "/";
        pictures_.push_back(folder_.write(
            modFolder + "sshot.bmp", noiseBitmapBytes(ShotWidth, ShotHeight, static_cast<std::uint32_t>(n))));
        settings.entry(n, "Mod number " + index, "A mod with missions of its own, number " + index + ".",
                       pictures_.back(), root + modFolder, root + modFolder);
    }
    folder_.write("Quorvane.INI", settings);
}

std::string CatalogueFixture::settingsPath() const
{
    return folder_ / "Quorvane.INI";
}
