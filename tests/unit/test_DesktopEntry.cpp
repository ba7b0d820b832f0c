#include "TempFolder.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

Outcome RunIn(const TempFolder& home, const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.Path()));
    environment.remove("XDG_DATA_HOME");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, program.toStdString() + " did not finish: " + process.errorString().toStdString()};
    return {process.exitCode(), process.readAll().toStdString()};
}

std::string SourceFolder()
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

void PrintTo(const Folder& f, std::ostream* os)
{
    *os << f.name;
}

std::string Expand(std::string text, const std::string& home)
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
    ASSERT_FALSE(SourceFolder().empty()) << "QUORVANE_SOURCE_DIR names the source tree";
    TempFolder home;
    const Outcome made = RunIn(home, QString::fromStdString(SourceFolder() + "/scripts/desktop-entry"),
                               {QString::fromStdString(home / GetParam().relative)});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::string entry = home / ".local/share/applications/quorvane.desktop";
    EXPECT_EQ(made.output, entry + "\n");

    const Outcome validated = RunIn(home, "desktop-file-validate", {QString::fromStdString(entry)});
    EXPECT_EQ(validated.exitCode, 0) << validated.output;
    EXPECT_EQ(validated.output, "");

    const std::string text = home.Read(".local/share/applications/quorvane.desktop");
    EXPECT_NE(text.find("\n" + Expand(GetParam().exec, home.Path()) + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n" + Expand(GetParam().path, home.Path()) + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=quorvane\n"), std::string::npos) << text;
    QFile icon(QString::fromStdString(SourceFolder() + "/shell/quorvane.svg"));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    EXPECT_EQ(home.Read(".local/share/icons/hicolor/scalable/apps/quorvane.svg"),
              icon.readAll().toStdString());
}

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
    const Outcome made = RunIn(home, QString::fromStdString(SourceFolder() + "/scripts/desktop-entry"),
                               {QString::fromStdString(home / "two\nlines")});
    EXPECT_EQ(made.exitCode, 1) << made.output;
    EXPECT_FALSE(home.Exists(".local/share/applications/quorvane.desktop"));
}

} // namespace
