#include "LaunchFixture.h"

#include "BitmapBytes.h"
#include "SettingsText.h"

#include <QStandardPaths>

namespace {

constexpr std::size_t KB = 1024;
constexpr std::size_t MainScmSize = 3 * KB * KB;
constexpr std::size_t ScriptImgSize = 1 * KB * KB;
constexpr std::size_t SlotSize = 200 * KB;

const char* const EntryNames[] = {"ORIGINAL", "Mod number 1"};

} // namespace

std::vector<std::string> SaveSlotNames()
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
    settings.Game(SaveFolder(), QStandardPaths::findExecutable("true").toStdString(), ScriptsFolder())
        .LastMod("0");
    for (int n = 0; n < 2; ++n) {
        const std::string index = std::to_string(n);
        const std::string entry = EntryFolder(n);
        const std::string shot =
            folder_.Write("mod" + index + "/sshot.bmp", NoiseBitmapBytes(350, 239, seed++));
        const std::string main = NoiseBytes(MainScmSize, seed++);
        const std::string img = NoiseBytes(ScriptImgSize, seed++);
        folder_.Write("mod" + index + "/main.scm", main);
        folder_.Write("mod" + index + "/script.img", img);
        if (n == 0) {
            installedMain = main;
            installedImg = img;
        }
        for (const std::string& slot : SaveSlotNames())
            folder_.Write("mod" + index + "/" + slot, NoiseBytes(SlotSize, seed++));
        settings.Entry(n, EntryNames[n], "A mod.", shot, entry, entry);
    }
    for (const std::string& slot : SaveSlotNames())
        folder_.Write("save/" + slot, NoiseBytes(SlotSize, seed++));
    folder_.Write("data/script/main.scm", installedMain);
    folder_.Write("data/script/script.img", installedImg);
    folder_.Write("Quorvane.INI", settings);
}

std::string LaunchFixture::EntryFolder(int index) const
{
    return folder_ / ("mod" + std::to_string(index) + "/");
}

void LaunchFixture::SaveIntoSlots(int count)
{
    const std::vector<std::string> names = SaveSlotNames();
    for (int n = 0; n < count; ++n)
        folder_.Write("save/" + names[static_cast<std::size_t>(n)], NoiseBytes(SlotSize, seed_++));
}
