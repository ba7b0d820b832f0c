// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchFixture.h"

#include "BitmapBytes.h"
#include "Paths.h"
#include "SettingsText.h"

#include <QStandardPaths>

namespace {

constexpr std::size_t KB = 1024;
constexpr std::size_t MainScmSize = 3 * KB * KB;
constexpr std::size_t ScriptImgSize = 1 * KB * KB;
constexpr std::size_t SlotSize = 200 * KB;

const char* const EntryNames[] = {"ORIGINAL", "Mod number 1"};

} // namespace

std::vector<std::string> saveSlotNames()
{
    std::vector<std::string> names;
    for (int n = 1; n <= 8; ++n)
        names.push_back("GTASAsf" + std::to_string(n) + ".b");
    return names;
}

LaunchFixture::LaunchFixture()
{
    std::uint32_t& seed = seed_;
    // Entry 0's script files are installed, as a launch of it leaves them.
    std::string installedMain, installedImg;
    SettingsText settings;
    settings.game(saveFolder(), QStandardPaths::findExecutable("true").toStdString(), scriptsFolder())
        .lastMod("0");
    for (int n = 0; n < 2; ++n) {
        const std::string mod = "mod" + std::to_string(n);
        const std::string entry = entryFolder(n);
        const std::string shot =
            folder_.write(joinPath(mod, "sshot.bmp"), noiseBitmapBytes(350, 239, seed++));
        const std::string main = noiseBytes(MainScmSize, seed++);
        const std::string img = noiseBytes(ScriptImgSize, seed++);
        folder_.write(joinPath(mod, "main.scm"), main);
        folder_.write(joinPath(mod, "script.img"), img);
        if (n == 0) {
            installedMain = main;
            installedImg = img;
        }
        for (const std::string& slot : saveSlotNames())
            folder_.write(joinPath(mod, slot), noiseBytes(SlotSize, seed++));
        settings.entry(n, EntryNames[n], "A mod.", shot, entry, entry);
    }
    for (const std::string& slot : saveSlotNames())
        folder_.write(joinPath("save", slot), noiseBytes(SlotSize, seed++));
    folder_.write("data/script/main.scm", installedMain);
    folder_.write("data/script/script.img", installedImg);
    folder_.write("Quorvane.INI", settings);
}

std::string LaunchFixture::entryFolder(int index) const
{
    return withTrailingSeparator(folder_ / ("mod" + std::to_string(index)));
}

void LaunchFixture::saveIntoSlots(int count)
{
    const std::vector<std::string> names = saveSlotNames();
    for (int n = 0; n < count; ++n)
        folder_.write(joinPath("save", names[static_cast<std::size_t>(n)]), noiseBytes(SlotSize, seed_++));
}
