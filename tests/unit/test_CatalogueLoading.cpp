#include "BitmapBytes.h"
#include "CatalogueLoading.h"
#include "Exception.h"
#include "IniFile.h"
#include "ItemList.h"
#include "SettingsText.h"
#include "StartMod.h"
#include "TGTAMod.h"
#include "TempFolder.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct Catalogue {
    const char* name;
    // Entries as name, screenshot ("" for none: the key is left out); "-" skips the index.
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> listed;
    std::string error; // "%p" stands for the folder
};

class CatalogueLoading : public ::testing::TestWithParam<Catalogue> {
protected:
    TempFolder dir;
};

std::vector<std::pair<std::string, std::string>> Numbered(int count)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < count; ++i)
        entries.emplace_back("M" + std::to_string(i), "ok.bmp");
    return entries;
}

std::vector<std::string> Names(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("M" + std::to_string(i));
    return names;
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST_P(CatalogueLoading, ListsEntriesUntilTheCatalogueEnds)
{
    dir.Write("ok.bmp", BitmapBytes(4, 4, Qt::white));
    dir.Write("bad.bmp", "this is no bitmap at all");
    SettingsText ini;
    ini.Section("MODS");
    for (std::size_t n = 0; n < GetParam().entries.size(); ++n) {
        const auto& [name, screenshot] = GetParam().entries[n];
        if (name == "-")
            continue;
        const std::string i = std::to_string(n);
        ini.Key("MODS", "NAME" + i, name)
            .Key("MODS", "FOLDER" + i, "/f" + i + "/")
            .Key("MODS", "SAVEGAME" + i, "/s" + i + "/");
        if (!screenshot.empty())
            ini.Key("MODS", "SCREENSHOT" + i, dir / screenshot);
    }
    dir.Write("Q.INI", ini);
    TItemList list;
    list.AddObject("stale", nullptr);

    std::string error;
    try {
        LoadCatalogue(TIniFile(dir / "Q.INI"), list);
    } catch (const Exception& e) {
        error = e.Message();
    }

    std::vector<std::string> listed;
    for (int i = 0; i < list.Count(); ++i)
        listed.push_back(list.Items(i));
    EXPECT_EQ(listed, GetParam().listed);
    EXPECT_EQ(error, Replace(GetParam().error, "%p", dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    , CatalogueLoading,
    ::testing::Values(
        Catalogue{
            "GapAtEntry2", {{"A", "ok.bmp"}, {"B", "ok.bmp"}, {"-", ""}, {"D", "ok.bmp"}}, {"A", "B"}, ""},
        Catalogue{"VazioAtEntry5",
                  {{"A", "ok.bmp"},
                   {"B", "ok.bmp"},
                   {"C", "ok.bmp"},
                   {"D", "ok.bmp"},
                   {"E", "ok.bmp"},
                   {"VAZIO", "ok.bmp"},
                   {"G", "ok.bmp"}},
                  {"A", "B", "C", "D", "E"},
                  ""},
        Catalogue{"LowerCaseVazioIsAName", {{"vazio", "ok.bmp"}}, {"vazio"}, ""},
        Catalogue{"SixtyEntries", Numbered(60), Names(50), ""},
        Catalogue{"AbsentScreenshot",
                  {{"A", "ok.bmp"}, {"B", ""}, {"C", "ok.bmp"}},
                  {"A"},
                  "Unknown picture file extension (.)"},
        Catalogue{"MissingPicture", {{"A", "gone.bmp"}}, {}, "Cannot open file %p/gone.bmp"},
        Catalogue{"BadBitmap", {{"A", "ok.bmp"}, {"B", "bad.bmp"}}, {"A"}, "Bitmap image is not valid"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CatalogueRecord, FieldsComeFromTheEntryAndAbsentDescriptionReadsXxx)
{
    TempFolder dir;
    dir.Write("ok.bmp", BitmapBytes(4, 4, Qt::white));
    dir.Write("Q.INI", SettingsText()
                           .Key("MODS", "NAME0", "A")
                           .Key("MODS", "SCREENSHOT0", dir / "ok.bmp")
                           .Key("MODS", "FOLDER0", "/mods/a/")
                           .Key("MODS", "SAVEGAME0", "/saves/a/")
                           .Key("MODS", "NAME1", "B")
                           .Key("MODS", "SCREENSHOT1", dir / "ok.bmp")
                           .Key("MODS", "DESCRIPTION1", "Second"));
    TItemList list;
    LoadCatalogue(TIniFile(dir / "Q.INI"), list);

    ASSERT_EQ(list.Count(), 2);
    const TGTAMod& a = ListedMod(list, 0);
    EXPECT_EQ(a.DescriptionText, "xxx");
    EXPECT_EQ(a.ModFolder, "/mods/a/");
    EXPECT_EQ(a.SaveGameFolder, "/saves/a/");
    const TGTAMod& b = ListedMod(list, 1);
    EXPECT_EQ(b.DescriptionText, "Second");
    EXPECT_EQ(b.ModFolder, "xxx");
    EXPECT_EQ(b.SaveGameFolder, "xxx");
}

struct DescriptionCase {
    const char* name;
    std::string file;
    std::string shown;
};

void PrintTo(const DescriptionCase& row, std::ostream* out)
{
    *out << row.name;
}

// `kept` bytes of filler, then `rest`.
std::string Filled(std::size_t kept, const std::string& rest)
{
    return std::string(kept, 'x') + rest;
}

constexpr std::size_t Bound = DescriptionReadBytes;

class DescriptionShown : public ::testing::TestWithParam<DescriptionCase> { };

// A description file is read no further than the bound, and cut where neither
// a line nor a character is torn.
TEST_P(DescriptionShown, IsTheFilesLinesWithinTheReadBound)
{
    TempFolder dir;
    dir.Write("mod/description.txt", GetParam().file);
    const std::string shown = WholeDescription(dir / "mod/", "recorded");
    // Their ends, rather than a quarter of a megabyte of each.
    const auto end = [](const std::string& text) {
        return std::to_string(text.size()) + " bytes ending " +
               ::testing::PrintToString(text.substr(text.size() - std::min<std::size_t>(text.size(), 16)));
    };
    EXPECT_TRUE(shown == GetParam().shown) << "shown " << end(shown) << ", not " << end(GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    , DescriptionShown,
    ::testing::Values(
        DescriptionCase{"ShortFileWhole", "First\nSecond\rThird", "First\r\nSecond\r\nThird\r\n"},
        DescriptionCase{"FillingTheBoundWhole", Filled(Bound - 1, "\n"), Filled(Bound - 1, "\r\n")},
        DescriptionCase{"CutAfterTheLastWholeLine", Filled(Bound - 10, "\nnext line passes the bound\n"),
                        Filled(Bound - 10, "\r\n")},
        DescriptionCase{"CrLfAcrossTheBound", Filled(Bound - 1, "\r\nnext"), Filled(Bound - 1, "\r\n")},
        DescriptionCase{"OneLongLineCutBeforeACharacterAcrossTheBound",
                        Filled(Bound - 1, "\xC3\xA9 and more"), Filled(Bound - 1, "\r\n")},
        DescriptionCase{"OneLongLineCutBeforeAFourByteCharacter",
                        Filled(Bound - 2, "\xF0\x9F\x98\x80 and more"), Filled(Bound - 2, "\r\n")},
        DescriptionCase{"OneLongLineKeepsACharacterEndingAtTheBound", Filled(Bound - 2, "\xC3\xA9 and more"),
                        Filled(Bound - 2, "\xC3\xA9\r\n")},
        DescriptionCase{"NulEndsTheText", "Shown\n\0hidden"s + Filled(Bound, "\n"), "Shown\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Loading judges each screenshot without its pixels, which are read when the
// entry is first shown: a picture changed since shows as it is then.
TEST(CatalogueRecord, ScreenshotPixelsAreReadWhenFirstShown)
{
    TempFolder dir;
    dir.Write("a.bmp", BitmapBytes(4, 4, Qt::white));
    const std::string b = dir.Write("b.bmp", BitmapBytes(4, 4, Qt::white));
    dir.Write("Q.INI", SettingsText()
                           .Key("MODS", "NAME0", "A")
                           .Key("MODS", "SCREENSHOT0", dir / "a.bmp")
                           .Key("MODS", "NAME1", "B")
                           .Key("MODS", "SCREENSHOT1", b));
    TItemList list;
    LoadCatalogue(TIniFile(dir / "Q.INI"), list);
    ASSERT_EQ(list.Count(), 2);

    dir.Write("a.bmp", BitmapBytes(4, 4, Qt::blue));
    ASSERT_EQ(std::remove(b.c_str()), 0);

    EXPECT_EQ(ListedMod(list, 0).Picture.Bitmap().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(ListedMod(list, 1).Picture.GetKind(), TPicture::Kind::Bitmap);
    EXPECT_TRUE(ListedMod(list, 1).Picture.Bitmap().isNull()) << "a picture gone since shows empty";
}

} // namespace
