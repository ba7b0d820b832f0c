// The Debian package that CPack makes of the build, as scripts/package makes
// it: its name, version and the dependencies read from the linked libraries,
// its files under /usr, and its executable run from the unpacked tree. The
// install on a fresh system is checked by hand in a chroot; see the README.

#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestText.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(Package, HoldsTheProgramWithItsDependenciesAndRunsInstalled)
{
    for (const char* tool : {"cpack", "dpkg-deb", "dpkg-shlibdeps", "file"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/install-deps package)";
    TempFolder dir;
    const ProgramRun made = RunProgram({"cpack", "-G", "DEB", "-B", Q(dir / "out"), "--config",
                                        Q(Env("QUORVANE_BUILD_DIR") + "/CPackConfig.cmake")},
                                       dir.Path());
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
    const QStringList packages = QDir(Q(dir / "out")).entryList({"quorvane_0.7.0_*.deb"});
    ASSERT_EQ(packages.size(), 1) << made.out;
    const QString deb = Q(dir / "out/") + packages.front();

    const ProgramRun fields =
        RunProgram({"dpkg-deb", "-f", deb, "Package", "Version", "Depends"}, dir.Path());
    EXPECT_TRUE(Contains(fields.out, "Package: quorvane\nVersion: 0.7.0\n")) << fields.out;
    for (const char* library :
         {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libjpeg62-turbo", "libfontconfig1"})
        EXPECT_TRUE(Contains(fields.out, library)) << "depends on " << library << ": " << fields.out;

    const ProgramRun contents = RunProgram({"dpkg-deb", "-c", deb}, dir.Path());
    for (const char* file :
         {"./usr/bin/Quorvane", "./usr/share/quorvane/original.bmp",
          "./usr/share/applications/quorvane.desktop", "./usr/share/icons/hicolor/scalable/apps/quorvane.svg",
          "./usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml"})
        EXPECT_TRUE(Contains(contents.out, std::string(file) + "\n")) << file << "\n" << contents.out;

    ASSERT_EQ(RunProgram({"dpkg-deb", "-x", deb, Q(dir / "root")}, dir.Path()).exitCode, 0);
    const auto readOnly = WithReadOnlyFolder(dir.Path(), dir / "root/usr/bin", {dir / "data"});
    if (!readOnly)
        GTEST_SKIP() << "no way to make a folder read-only here";
    const ProgramRun version =
        RunProgram(*readOnly + QStringList{Q(dir / "root/usr/bin/Quorvane"), "--version"}, dir.Path(),
                   {{"XDG_DATA_HOME", Q(dir / "data")}});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "Quorvane 0.7.0\nProgram folder: " + dir / "data/quorvane" + "\n");
    EXPECT_FALSE(dir.Exists("data/quorvane")) << "--version makes nothing";
}

} // namespace
