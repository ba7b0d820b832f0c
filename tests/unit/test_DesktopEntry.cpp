// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramRun.h"
#include "TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs with `home` as the home folder and no XDG_DATA_HOME.
ProgramRun runIn(const TempFolder& home, const QString& program, const QStringList& arguments)
{
    return runProgram(QStringList{program} + arguments, home.path(),
                      {{"HOME", QString::fromStdString(home.path())}, {"XDG_DATA_HOME", std::nullopt}});
}

std::string sourceFolder()
{
    const char* folder = std::getenv("QUORVANE_SOURCE_DIR");
    return folder == nullptr ? "" : folder;
}

struct Folder {
    const char* name;
    std::string relative;
    // The Exec and Path lines, with <home> for the home folder.
    std::string exec, path;
};

// GoogleTest finds this overload by its name and signature, and shows a failing row by its name.
void PrintTo(const Folder& f, std::ostream* os)
{
    *os << f.name;
}

std::string expand(std::string text, const std::string& home)
{
    for (std::size_t at = text.find("<home>"); at != std::string::npos; at = text.find("<home>"))
        text.replace(at, 6, home);
    return text;
}

class DesktopEntry : public ::testing::TestWithParam<Folder> { };

// The entry is what desktop-file-validate accepts, and it names the program
// folder so that the desktop starts that folder's Quorvane in it.
TEST_P(DesktopEntry, ValidatesAndStartsTheProgramInItsFolder)
{
    ASSERT_FALSE(sourceFolder().empty()) << "QUORVANE_SOURCE_DIR names the source tree";
    TempFolder home;
    const ProgramRun made = runIn(home, QString::fromStdString(sourceFolder() + "/scripts/desktop-entry"),
                                  {QString::fromStdString(home / GetParam().relative)});
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
    const std::string entry = home / ".local/share/applications/quorvane.desktop";
    EXPECT_EQ(made.out + made.err, entry + "\n");

    const ProgramRun validated = runIn(home, "desktop-file-validate", {QString::fromStdString(entry)});
    EXPECT_EQ(validated.exitCode, 0) << validated.out << validated.err;
    EXPECT_EQ(validated.out + validated.err, "");

    const std::string text = home.read(".local/share/applications/quorvane.desktop");
    EXPECT_NE(text.find("\n" + expand(GetParam().exec, home.path()) + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n" + expand(GetParam().path, home.path()) + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=quorvane\n"), std::string::npos) << text;
    QFile icon(QString::fromStdString(sourceFolder() + "/shell/quorvane.svg"));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    EXPECT_EQ(home.read(".local/share/icons/hicolor/scalable/apps/quorvane.svg"),
              icon.readAll().toStdString());
}

// Exec is escaped twice, first as a quoted argument and then as a text value, Path only as a text
// value. The backslash in a\b thus becomes four in Exec and two in Path, and $ becomes \\$ in Exec
// but stays $ in Path. The percent sign is doubled in Exec alone, where a single one would start a
// field code.
INSTANTIATE_TEST_SUITE_P(
    , DesktopEntry,
    ::testing::Values(
        Folder{"plain", "Games/Quorvane", "Exec=\"<home>/Games/Quorvane/Quorvane\"",
               "Path=<home>/Games/Quorvane"},
        // Each of these has an escape of its own in the entry.
        Folder{"charactersTheEntryEscapes", "My $Games \"q\" 100% a\\b `x`",
               "Exec=\"<home>/My \\\\$Games \\\\\"q\\\\\" 100%% a\\\\\\\\b \\\\`x\\\\`/Quorvane\"",
               "Path=<home>/My $Games \"q\" 100% a\\\\b `x`"},
        Folder{"accented", "Jeux \xC3\xA9t\xC3\xA9", "Exec=\"<home>/Jeux \xC3\xA9t\xC3\xA9/Quorvane\"",
               "Path=<home>/Jeux \xC3\xA9t\xC3\xA9"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DesktopEntryRefused, AFolderWithALineBreakWritesNothing)
{
    TempFolder home;
    const ProgramRun made = runIn(home, QString::fromStdString(sourceFolder() + "/scripts/desktop-entry"),
                                  {QString::fromStdString(home / "two\nlines")});
    EXPECT_EQ(made.exitCode, 1) << made.out << made.err;
    EXPECT_FALSE(home.exists(".local/share/applications/quorvane.desktop"));
}

} // namespace
