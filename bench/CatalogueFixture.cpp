// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueFixture.h"

#include "BitmapBytes.h"
#include "Paths.h"
#include "SettingsText.h"

#include <QStandardPaths>

namespace {

constexpr int ShotWidth = 350;
constexpr int ShotHeight = 239;

} // namespace

CatalogueFixture::CatalogueFixture(int entries)
{
    SettingsText settings;
    settings
        .game(folder_ / "save/", QStandardPaths::findExecutable("true").toStdString(), folder_ / "scripts/")
        .lastMod("0");
    for (int n = 0; n < entries; ++n) {
        const std::string index = std::to_string(n);
        const std::string mod = "mod" + index;
        pictures_.push_back(
            folder_.write(joinPath(mod, "sshot.bmp"),
                          noiseBitmapBytes(ShotWidth, ShotHeight, static_cast<std::uint32_t>(n))));
        const std::string modFolder = withTrailingSeparator(folder_ / mod);
        settings.entry(n, "Mod number " + index, "A mod with missions of its own, number " + index + ".",
                       pictures_.back(), modFolder, modFolder);
    }
    folder_.write("Quorvane.INI", settings);
}

std::string CatalogueFixture::settingsPath() const
{
    return folder_ / "Quorvane.INI";
}
