// SPDX-License-Identifier: GPL-3.0-or-later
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

std::string readFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

class Installed : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ProgramRun install =
            runProgram({"cmake", "--install", QString::fromStdString(env("QUORVANE_BUILD_DIR")), "--prefix",
                        QString::fromStdString(prefix)},
                       dir.path());
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    }

    TempFolder dir;
    const std::string prefix = dir / "usr";
};

TEST_F(Installed, PutsEachFileInItsPlaceAndTheyValidate)
{
    const std::string source = env("QUORVANE_SOURCE_DIR");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(prefix + "/bin/Quorvane")).isExecutable());
    EXPECT_EQ(readFile(prefix + "/share/quorvane/original.bmp"), readFile(source + "/shell/original.bmp"));
    EXPECT_EQ(readFile(prefix + "/share/icons/hicolor/scalable/apps/quorvane.svg"),
              readFile(source + "/shell/quorvane.svg"));

    const std::string entry = prefix + "/share/applications/quorvane.desktop";
    const ProgramRun desktop =
        runProgram({"desktop-file-validate", QString::fromStdString(entry)}, dir.path());
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
    EXPECT_EQ(desktop.out + desktop.err, "");
    EXPECT_NE(readFile(entry).find("\nExec=Quorvane\n"), std::string::npos) << "started from PATH";

    // Pedantic, and clean of every remark, down to the informational ones.
    const std::string metainfo = prefix + "/share/metainfo/org.quorvane.quorvane.metainfo.xml";
    const ProgramRun validated = runProgram(
        {"appstreamcli", "validate", "--pedantic", "--no-net", QString::fromStdString(metainfo)}, dir.path());
    EXPECT_EQ(validated.exitCode, 0) << validated.out << validated.err;
    EXPECT_FALSE(QString::fromStdString(validated.out)
                     .contains(QRegularExpression("^[EWIP]: ", QRegularExpression::MultilineOption)))
        << validated.out;
    EXPECT_NE(readFile(metainfo).find("<release version=\"0.7.0\" date=\"2026-12-21\"/>"), std::string::npos)
        << "the release is the program's version, dated as in CHANGELOG.md";

    // The manual page, gzipped, formats without a warning.
    const std::string manual = prefix + "/share/man/man1/Quorvane.1.gz";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(manual)));
    const ProgramRun man = runProgram({"man", "--warnings", "-l", QString::fromStdString(manual)}, dir.path(),
                                      {{"MANWIDTH", "80"}, {"MANPAGER", "cat"}, {"PAGER", "cat"}});
    EXPECT_EQ(man.exitCode, 0) << man.err;
    EXPECT_EQ(man.err, "");
    EXPECT_TRUE(contains(man.out, "--wrap NAME|INDEX -- COMMAND [ARGS...]")) << man.out;
}

// The installed program finds its translations in the installed data folder.
TEST_F(Installed, SpeaksTheSystemLanguage)
{
    for (const char* file : {"quorvane_pt_BR.qm", "quorvane_es.qm"})
        EXPECT_TRUE(
            QFileInfo::exists(QString::fromStdString(prefix + "/share/quorvane/translations/" + file)))
            << file;
    const ProgramRun help = runProgram({QString::fromStdString(prefix + "/bin/Quorvane"), "--help"},
                                       dir.path(), {{"LANG", "pt_BR.UTF-8"}});
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_TRUE(contains(help.out, "Mostra a versão e a pasta do programa.")) << help.out;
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
    ProgramRun runInstalled(const QStringList& prefixCommand, const QStringList& arguments)
    {
        Environment environment = GetParam().environment;
        for (auto& [name, value] : environment)
            if (value)
                value->replace("<dir>", QString::fromStdString(dir.path()));
        return runProgram(prefixCommand + QStringList{QString::fromStdString(prefix + "/bin/Quorvane")} +
                              arguments,
                          dir.path(), environment);
    }
};

// Named by --version and --list, which make nothing; made at the first start
// that needs it, with the installed picture; the settings file is read from
// it, named after the executable.
TEST_P(InstalledProgramFolder, IsTheUsersDataFolderWhenTheExecutablesCannotBeWritten)
{
    const std::string folder = dir / GetParam().folder;
    const auto readOnly = withReadOnlyFolder(dir.path(), prefix + "/bin", {dir / GetParam().madeFirst});
    if (!readOnly)
        GTEST_SKIP() << "no way to make a folder read-only here";

    const ProgramRun version = runInstalled(*readOnly, {"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "Quorvane 0.7.0\nProgram folder: " + folder + "\n");
    const ProgramRun notSetUp = runInstalled(*readOnly, {"--list"});
    EXPECT_EQ(notSetUp.exitCode, 1);
    EXPECT_EQ(notSetUp.err, "Quorvane: " + msgNotSetUp(folder) + "\n");
    EXPECT_TRUE(filesUnder(dir / GetParam().madeFirst).empty()) << "--version and --list make nothing";

    const ProgramRun play = runInstalled(*readOnly, {"--play", "0"});
    EXPECT_EQ(play.err, "Quorvane: " + MsgSetupNeedsWindow + "\n");
    EXPECT_EQ(readFile(folder + "/original.bmp"), readFile(prefix + "/share/quorvane/original.bmp"));

    dir.write(GetParam().folder + "/Quorvane.INI",
              "[MODS]\r\nNAME0=ORIGINAL\r\nSCREENSHOT0=" + folder + "/original.bmp\r\n");
    const ProgramRun list = runInstalled(*readOnly, {"--list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "0 * ORIGINAL\n");
    EXPECT_EQ(filesUnder(prefix + "/bin").size(), 1u) << "nothing written beside the executable";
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
    const ProgramRun play = runProgram({QString::fromStdString(prefix + "/bin/Quorvane"), "--play", "0"},
                                       dir.path(), {{"XDG_DATA_HOME", QString::fromStdString(dir / "data")}});
    EXPECT_EQ(play.exitCode, 1);
    EXPECT_EQ(play.err, "Quorvane: " + MsgSetupNeedsWindow + "\n");
    EXPECT_EQ(filesUnder(prefix + "/bin").size(), 1u) << "nothing written beside the executable";
    EXPECT_EQ(readFile(dir / "data/quorvane/original.bmp"),
              readFile(prefix + "/share/quorvane/original.bmp"));
}

} // namespace
