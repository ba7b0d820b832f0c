// The program as `cmake --install` lays it out under a prefix: the files in
// their usual places, the desktop entry and the AppStream metainfo valid, and
// the installed executable, whose folder it cannot write, keeping its files in
// the user's data folder.

#include "ProgramMessages.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestProgram.h"
#include "TestText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

std::string ReadFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

class Installed : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ProgramRun install =
            RunProgram({"cmake", "--install", QString::fromStdString(Env("QUORVANE_BUILD_DIR")), "--prefix",
                        QString::fromStdString(prefix)},
                       dir.Path());
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    }

    TempFolder dir;
    const std::string prefix = dir / "usr";
};

TEST_F(Installed, PutsEachFileInItsPlaceAndTheyValidate)
{
    const std::string source = Env("QUORVANE_SOURCE_DIR");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(prefix + "/bin/Quorvane")).isExecutable());
    EXPECT_EQ(ReadFile(prefix + "/share/quorvane/original.bmp"), ReadFile(source + "/shell/original.bmp"));
    EXPECT_EQ(ReadFile(prefix + "/share/icons/hicolor/scalable/apps/quorvane.svg"),
              ReadFile(source + "/shell/quorvane.svg"));

    const std::string entry = prefix + "/share/applications/quorvane.desktop";
    const ProgramRun desktop =
        RunProgram({"desktop-file-validate", QString::fromStdString(entry)}, dir.Path());
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
    EXPECT_EQ(desktop.out + desktop.err, "");
    EXPECT_NE(ReadFile(entry).find("\nExec=Quorvane\n"), std::string::npos) << "started from PATH";

    // Pedantic, and clean of every remark, down to the informational ones.
    const std::string metainfo = prefix + "/share/metainfo/org.quorvane.quorvane.metainfo.xml";
    const ProgramRun validated = RunProgram(
        {"appstreamcli", "validate", "--pedantic", "--no-net", QString::fromStdString(metainfo)}, dir.Path());
    EXPECT_EQ(validated.exitCode, 0) << validated.out << validated.err;
    EXPECT_FALSE(QString::fromStdString(validated.out)
                     .contains(QRegularExpression("^[EWIP]: ", QRegularExpression::MultilineOption)))
        << validated.out;
    EXPECT_NE(ReadFile(metainfo).find("<release version=\"0.7.0\" date=\"2026-12-21\"/>"), std::string::npos)
        << "the release is the program's version, dated as in CHANGELOG.md";

    // The manual page, gzipped, formats without a warning.
    const std::string manual = prefix + "/share/man/man1/Quorvane.1.gz";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(manual)));
    const ProgramRun man = RunProgram({"man", "--warnings", "-l", QString::fromStdString(manual)}, dir.Path(),
                                      {{"MANWIDTH", "80"}, {"MANPAGER", "cat"}, {"PAGER", "cat"}});
    EXPECT_EQ(man.exitCode, 0) << man.err;
    EXPECT_EQ(man.err, "");
    EXPECT_TRUE(Contains(man.out, "--wrap NAME|INDEX -- COMMAND [ARGS...]")) << man.out;
}

// Where the data folder is: XDG_DATA_HOME, else under the home folder.
struct DataHome {
    const char* name;
    Environment environment;
    std::string folder;    // under the test's folder
    std::string madeFirst; // the folder that is there before, for the program to write in
};

void PrintTo(const DataHome& row, std::ostream* os)
{
    *os << row.name;
}

class InstalledProgramFolder : public Installed, public ::testing::WithParamInterface<DataHome> {
protected:
    ProgramRun RunInstalled(const QStringList& prefixCommand, const QStringList& arguments)
    {
        Environment environment = GetParam().environment;
        for (auto& [name, value] : environment)
            if (value)
                value->replace("<dir>", QString::fromStdString(dir.Path()));
        return RunProgram(prefixCommand + QStringList{QString::fromStdString(prefix + "/bin/Quorvane")} +
                              arguments,
                          dir.Path(), environment);
    }
};

// Named by --version and --list, which make nothing; made at the first start
// that needs it, with the installed picture; the settings file is read from
// it, named after the executable.
TEST_P(InstalledProgramFolder, IsTheUsersDataFolderWhenTheExecutablesCannotBeWritten)
{
    const std::string folder = dir / GetParam().folder;
    const auto readOnly = WithReadOnlyFolder(dir.Path(), prefix + "/bin", {dir / GetParam().madeFirst});
    if (!readOnly)
        GTEST_SKIP() << "no way to make a folder read-only here";

    const ProgramRun version = RunInstalled(*readOnly, {"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "Quorvane 0.7.0\nProgram folder: " + folder + "\n");
    const ProgramRun notSetUp = RunInstalled(*readOnly, {"--list"});
    EXPECT_EQ(notSetUp.exitCode, 1);
    EXPECT_EQ(notSetUp.err, "Quorvane: " + MsgNotSetUp(folder) + "\n");
    EXPECT_TRUE(FilesUnder(dir / GetParam().madeFirst).empty()) << "--version and --list make nothing";

    const ProgramRun play = RunInstalled(*readOnly, {"--play", "0"});
    EXPECT_EQ(play.err, "Quorvane: " + MsgSetupNeedsWindow + "\n");
    EXPECT_EQ(ReadFile(folder + "/original.bmp"), ReadFile(prefix + "/share/quorvane/original.bmp"));

    dir.Write(GetParam().folder + "/Quorvane.INI",
              "[MODS]\r\nNAME0=ORIGINAL\r\nSCREENSHOT0=" + folder + "/original.bmp\r\n");
    const ProgramRun list = RunInstalled(*readOnly, {"--list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "0 * ORIGINAL\n");
    EXPECT_EQ(FilesUnder(prefix + "/bin").size(), 1u) << "nothing written beside the executable";
}

INSTANTIATE_TEST_SUITE_P(
    , InstalledProgramFolder,
    ::testing::Values(DataHome{"xdgDataHome", {{"XDG_DATA_HOME", "<dir>/data"}}, "data/quorvane", "data"},
                      DataHome{"home",
                               {{"XDG_DATA_HOME", std::nullopt}, {"HOME", "<dir>/home"}},
                               "home/.local/share/quorvane",
                               "home"},
                      DataHome{"relativeXdgDataHomeIgnored",
                               {{"XDG_DATA_HOME", "data"}, {"HOME", "<dir>/home"}},
                               "home/.local/share/quorvane",
                               "home"}),
    [](const auto& row) { return std::string(row.param.name); });

// Installed under a prefix the user can write (`--prefix ~/.local`), or
// run by root, whom nothing stops writing /usr/bin: the executable's folder
// holds no picture, so the program is the installed one all the same.
TEST_F(Installed, AWritableFolderWithoutThePictureIsNoProgramFolder)
{
    const ProgramRun play = RunProgram({QString::fromStdString(prefix + "/bin/Quorvane"), "--play", "0"},
                                       dir.Path(), {{"XDG_DATA_HOME", QString::fromStdString(dir / "data")}});
    EXPECT_EQ(play.exitCode, 1);
    EXPECT_EQ(play.err, "Quorvane: " + MsgSetupNeedsWindow + "\n");
    EXPECT_EQ(FilesUnder(prefix + "/bin").size(), 1u) << "nothing written beside the executable";
    EXPECT_EQ(ReadFile(dir / "data/quorvane/original.bmp"),
              ReadFile(prefix + "/share/quorvane/original.bmp"));
}

} // namespace
