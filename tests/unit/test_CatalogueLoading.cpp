// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapBytes.h"
#include "Catalogue.h"
#include "CatalogueEntry.h"
#include "CatalogueLoading.h"
#include "Exception.h"
#include "IniFile.h"
#include "SettingsText.h"
#include "TempFolder.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct LoadingCase {
    const char* name;
    // Entries as name, screenshot ("" for none: the key is left out); "-" skips the index.
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> listed;
    std::string error; // "%p" stands for the folder
};

class CatalogueLoading : public ::testing::TestWithParam<LoadingCase> {
protected:
    TempFolder dir;
};

std::vector<std::pair<std::string, std::string>> numbered(int count)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < count; ++i)
        entries.emplace_back("M" + std::to_string(i), "ok.bmp");
    return entries;
}

std::vector<std::string> names(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("M" + std::to_string(i));
    return names;
}

std::string replace(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST_P(CatalogueLoading, ListsEntriesUntilTheCatalogueEnds)
{
    dir.write("ok.bmp", bitmapBytes(4, 4, Qt::white));
    dir.write("bad.bmp", "this is no bitmap at all");
    SettingsText ini;
    ini.section("MODS");
    for (std::size_t n = 0; n < GetParam().entries.size(); ++n) {
        const auto& [name, screenshot] = GetParam().entries[n];
        if (name == "-")
            continue;
        const std::string i = std::to_string(n);
        ini.key("MODS", "NAME" + i, name)
            .key("MODS", "FOLDER" + i, "/f" + i + "/")
            .key("MODS", "SAVEGAME" + i, "/s" + i + "/");
        if (!screenshot.empty())
            ini.key("MODS", "SCREENSHOT" + i, dir / screenshot);
    }
    dir.write("Q.INI", ini);
    Catalogue list;
    list.add(CatalogueEntry{"stale", "", {}, "", ""});

    std::string error;
    try {
        loadCatalogue(IniFile(dir / "Q.INI"), list);
    } catch (const Exception& e) {
        error = e.message();
    }

    std::vector<std::string> listed;
    for (int i = 0; i < list.count(); ++i)
        listed.push_back(list.at(i).name);
    EXPECT_EQ(listed, GetParam().listed);
    EXPECT_EQ(error, replace(GetParam().error, "%p", dir.path()));
}

INSTANTIATE_TEST_SUITE_P(
    , CatalogueLoading,
    ::testing::Values(
        LoadingCase{
            "GapAtEntry2", {{"A", "ok.bmp"}, {"B", "ok.bmp"}, {"-", ""}, {"D", "ok.bmp"}}, {"A", "B"}, ""},
        LoadingCase{"VazioAtEntry5",
                    {{"A", "ok.bmp"},
                     {"B", "ok.bmp"},
                     {"C", "ok.bmp"},
                     {"D", "ok.bmp"},
                     {"E", "ok.bmp"},
                     {"VAZIO", "ok.bmp"},
                     {"G", "ok.bmp"}},
                    {"A", "B", "C", "D", "E"},
                    ""},
        LoadingCase{"LowerCaseVazioIsAName", {{"vazio", "ok.bmp"}}, {"vazio"}, ""},
        LoadingCase{"SixtyEntries", numbered(60), names(50), ""},
        LoadingCase{"AbsentScreenshot",
                    {{"A", "ok.bmp"}, {"B", ""}, {"C", "ok.bmp"}},
                    {"A"},
                    "Unknown picture file extension (.)"},
        LoadingCase{"MissingPicture", {{"A", "gone.bmp"}}, {}, "Cannot open file %p/gone.bmp"},
        LoadingCase{"BadBitmap", {{"A", "ok.bmp"}, {"B", "bad.bmp"}}, {"A"}, "Bitmap image is not valid"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CatalogueRecord, FieldsComeFromTheEntryAndAbsentDescriptionReadsXxx)
{
    TempFolder dir;
    dir.write("ok.bmp", bitmapBytes(4, 4, Qt::white));
    dir.write("Q.INI", SettingsText()
                           .key("MODS", "NAME0", "A")
                           .key("MODS", "SCREENSHOT0", dir / "ok.bmp")
                           .key("MODS", "FOLDER0", "/mods/a/")
                           .key("MODS", "SAVEGAME0", "/saves/a/")
                           .key("MODS", "NAME1", "B")
                           .key("MODS", "SCREENSHOT1", dir / "ok.bmp")
                           .key("MODS", "DESCRIPTION1", "Second"));
    Catalogue list;
    loadCatalogue(IniFile(dir / "Q.INI"), list);

    ASSERT_EQ(list.count(), 2);
    const CatalogueEntry& a = list.at(0);
    EXPECT_EQ(a.descriptionText, "xxx");
    EXPECT_EQ(a.modFolder, "/mods/a/");
    EXPECT_EQ(a.saveGameFolder, "/saves/a/");
    const CatalogueEntry& b = list.at(1);
    EXPECT_EQ(b.descriptionText, "Second");
    EXPECT_EQ(b.modFolder, "xxx");
    EXPECT_EQ(b.saveGameFolder, "xxx");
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
std::string filled(std::size_t kept, const std::string& rest)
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
    dir.write("mod/description.txt", GetParam().file);
    const std::string shown = wholeDescription(dir / "mod/", "recorded");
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
        DescriptionCase{"FillingTheBoundWhole", filled(Bound - 1, "\n"), filled(Bound - 1, "\r\n")},
        DescriptionCase{"CutAfterTheLastWholeLine", filled(Bound - 10, "\nnext line passes the bound\n"),
                        filled(Bound - 10, "\r\n")},
        DescriptionCase{"CrLfAcrossTheBound", filled(Bound - 1, "\r\nnext"), filled(Bound - 1, "\r\n")},
        DescriptionCase{"OneLongLineCutBeforeACharacterAcrossTheBound",
                        filled(Bound - 1, "\xC3\xA9 and more"), filled(Bound - 1, "\r\n")},
        DescriptionCase{"OneLongLineCutBeforeAFourByteCharacter",
                        filled(Bound - 2, "\xF0\x9F\x98\x80 and more"), filled(Bound - 2, "\r\n")},
        DescriptionCase{"OneLongLineKeepsACharacterEndingAtTheBound", filled(Bound - 2, "\xC3\xA9 and more"),
                        filled(Bound - 2, "\xC3\xA9\r\n")},
        DescriptionCase{"NulEndsTheText", "Shown\n\0hidden"s + filled(Bound, "\n"), "Shown\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Loading judges each screenshot without its pixels, which are read when the
// entry is first shown: a picture changed since shows as it is then.
TEST(CatalogueRecord, ScreenshotPixelsAreReadWhenFirstShown)
{
    TempFolder dir;
    dir.write("a.bmp", bitmapBytes(4, 4, Qt::white));
    const std::string b = dir.write("b.bmp", bitmapBytes(4, 4, Qt::white));
    dir.write("Q.INI", SettingsText()
                           .key("MODS", "NAME0", "A")
                           .key("MODS", "SCREENSHOT0", dir / "a.bmp")
                           .key("MODS", "NAME1", "B")
                           .key("MODS", "SCREENSHOT1", b));
    Catalogue list;
    loadCatalogue(IniFile(dir / "Q.INI"), list);
    ASSERT_EQ(list.count(), 2);

    dir.write("a.bmp", bitmapBytes(4, 4, Qt::blue));
    ASSERT_EQ(std::remove(b.c_str()), 0);

    EXPECT_EQ(list.at(0).picture.bitmap().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(list.at(1).picture.getKind(), Picture::Kind::Bitmap);
    EXPECT_TRUE(list.at(1).picture.bitmap().isNull()) << "a picture gone since shows empty";
}

} // namespace
