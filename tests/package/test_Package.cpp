// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package that CPack makes of the build, as scripts/package makes
// it: its name, version, section and the dependencies read from the linked
// libraries, its files under /usr, its executable run from the unpacked tree,
// lintian's verdict on it and the executable's hardening. The install on a
// fresh system is checked by hand in a chroot; see the README.

#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestText.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The first of `tools` that is not installed, or an empty string.
std::string missing(std::initializer_list<const char*> tools)
{
    for (const char* tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    return "";
}

class Package : public ::testing::Test {
protected:
    // The package made of this build into the test's folder, as a path.
    QString make()
    {
        const ProgramRun made = runProgram({"cpack", "-G", "DEB", "-B", q(dir / "out"), "--config",
                                            q(env("QUORVANE_BUILD_DIR") + "/CPackConfig.cmake")},
                                           dir.path());
        EXPECT_EQ(made.exitCode, 0) << made.out << made.err;
        const QStringList packages = QDir(q(dir / "out")).entryList({"quorvane_0.7.0_*.deb"});
        EXPECT_EQ(packages.size(), 1) << made.out;
        return packages.size() == 1 ? q(dir / "out/") + packages.front() : QString();
    }

    TempFolder dir;
};

TEST_F(Package, HoldsTheProgramWithItsDependenciesAndRunsInstalled)
{
    if (const std::string tool = missing({"cpack", "dpkg-deb", "dpkg-shlibdeps", "file"}); !tool.empty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps package)";
    const QString deb = make();
    ASSERT_FALSE(deb.isEmpty());

    const ProgramRun fields =
        runProgram({"dpkg-deb", "-f", deb, "Package", "Version", "Section", "Depends"}, dir.path());
    EXPECT_TRUE(contains(fields.out, "Package: quorvane\nVersion: 0.7.0\nSection: utils\n")) << fields.out;
    for (const char* library :
         {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libjpeg62-turbo", "libfontconfig1"})
        EXPECT_TRUE(contains(fields.out, library)) << "depends on " << library << ": " << fields.out;

    const ProgramRun contents = runProgram({"dpkg-deb", "-c", deb}, dir.path());
    for (const char* file :
         {"./usr/bin/Quorvane", "./usr/share/quorvane/original.bmp",
          "./usr/share/applications/quorvane.desktop", "./usr/share/icons/hicolor/scalable/apps/quorvane.svg",
          "./usr/share/metainfo/org.quorvane.quorvane.metainfo.xml",
          "./usr/share/quorvane/quorvane-window.png", "./usr/share/quorvane/translations/quorvane_pt_BR.qm",
          "./usr/share/quorvane/translations/quorvane_es.qm", "./usr/share/man/man1/Quorvane.1.gz",
          "./usr/share/doc/quorvane/copyright", "./usr/share/doc/quorvane/changelog.gz"})
        EXPECT_TRUE(contains(contents.out, std::string(file) + "\n")) << file << "\n" << contents.out;

    ASSERT_EQ(runProgram({"dpkg-deb", "-x", deb, q(dir / "root")}, dir.path()).exitCode, 0);
    const auto readOnly = withReadOnlyFolder(dir.path(), dir / "root/usr/bin", {dir / "data"});
    if (!readOnly)
        GTEST_SKIP() << "no way to make a folder read-only here";
    const ProgramRun version =
        runProgram(*readOnly + QStringList{q(dir / "root/usr/bin/Quorvane"), "--version"}, dir.path(),
                   {{"XDG_DATA_HOME", q(dir / "data")}});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "Quorvane 0.7.0\nProgram folder: " + dir / "data/quorvane" + "\n");
    EXPECT_FALSE(dir.exists("data/quorvane")) << "--version makes nothing";
}

// Every tag lintian knows up to the pedantic ones, informational included:
// the package is clean of them all.
TEST_F(Package, PassesLintian)
{
    if (const std::string tool = missing({"cpack", "dpkg-deb", "dpkg-shlibdeps", "file", "lintian"});
        !tool.empty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps package)";
    if (env("QUORVANE_HARDENED") != "ON")
        GTEST_SKIP() << "this build is not hardened (a sanitizer or Debug build, or QUORVANE_HARDENING off)";
    const QString deb = make();
    ASSERT_FALSE(deb.isEmpty());
    const ProgramRun lintian = runProgram({"lintian", "--pedantic", "--display-info", deb}, dir.path());
    EXPECT_EQ(lintian.exitCode, 0) << lintian.out << lintian.err;
    EXPECT_FALSE(QString::fromStdString(lintian.out)
                     .contains(QRegularExpression("^[EWIP]: ", QRegularExpression::MultilineOption)))
        << lintian.out;
}

// Debian's hardening of the packaged executable. Control flow protection is
// not asked for: Debian 12's own start files (crt1.o, crti.o) lack its
// marks, so no program linked there has them, Debian's own included.
TEST_F(Package, ItsExecutableIsHardened)
{
    if (const std::string tool = missing({"cpack", "dpkg-deb", "dpkg-shlibdeps", "file", "hardening-check"});
        !tool.empty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps package)";
    if (env("QUORVANE_HARDENED") != "ON")
        GTEST_SKIP() << "this build is not hardened (a sanitizer or Debug build, or QUORVANE_HARDENING off)";
    const QString deb = make();
    ASSERT_FALSE(deb.isEmpty());
    ASSERT_EQ(runProgram({"dpkg-deb", "-x", deb, q(dir / "root")}, dir.path()).exitCode, 0);
    const ProgramRun check =
        runProgram({"hardening-check", "--nocfprotection", q(dir / "root/usr/bin/Quorvane")}, dir.path());
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    for (const char* line :
         {"Position Independent Executable: yes", "Stack protected: yes", "Fortify Source functions: yes",
          "Read-only relocations: yes", "Immediate binding: yes"})
        EXPECT_TRUE(contains(check.out, line)) << line << "\n" << check.out;
}

} // namespace
