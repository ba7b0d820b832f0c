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
std::string Missing(std::initializer_list<const char*> tools)
{
    for (const char* tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    return "";
}

class Package : public ::testing::Test {
protected:
    // The package made of this build into the test's folder, as a path.
    QString Make()
    {
        const ProgramRun made = RunProgram({"cpack", "-G", "DEB", "-B", Q(dir / "out"), "--config",
                                            Q(Env("QUORVANE_BUILD_DIR") + "/CPackConfig.cmake")},
                                           dir.Path());
        EXPECT_EQ(made.exitCode, 0) << made.out << made.err;
        const QStringList packages = QDir(Q(dir / "out")).entryList({"quorvane_0.7.0_*.deb"});
        EXPECT_EQ(packages.size(), 1) << made.out;
        return packages.size() == 1 ? Q(dir / "out/") + packages.front() : QString();
    }

    TempFolder dir;
};

TEST_F(Package, HoldsTheProgramWithItsDependenciesAndRunsInstalled)
{
    if (const std::string tool = Missing({"cpack", "dpkg-deb", "dpkg-shlibdeps", "file"}); !tool.empty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps package)";
    const QString deb = Make();
    ASSERT_FALSE(deb.isEmpty());

    const ProgramRun fields =
        RunProgram({"dpkg-deb", "-f", deb, "Package", "Version", "Section", "Depends"}, dir.Path());
    EXPECT_TRUE(Contains(fields.out, "Package: quorvane\nVersion: 0.7.0\nSection: utils\n")) << fields.out;
    for (const char* library :
         {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libjpeg62-turbo", "libfontconfig1"})
        EXPECT_TRUE(Contains(fields.out, library)) << "depends on " << library << ": " << fields.out;

    const ProgramRun contents = RunProgram({"dpkg-deb", "-c", deb}, dir.Path());
    for (const char* file :
         {"./usr/bin/Quorvane", "./usr/share/quorvane/original.bmp",
          "./usr/share/applications/quorvane.desktop", "./usr/share/icons/hicolor/scalable/apps/quorvane.svg",
          "./usr/share/metainfo/org.quorvane.quorvane.metainfo.xml",
          "./usr/share/quorvane/quorvane-window.png", "./usr/share/man/man1/Quorvane.1.gz",
          "./usr/share/doc/quorvane/copyright", "./usr/share/doc/quorvane/changelog.gz"})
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

// Every tag lintian knows up to the pedantic ones, informational included:
// the package is clean of them all.
TEST_F(Package, PassesLintian)
{
    if (const std::string tool = Missing({"cpack", "dpkg-deb", "dpkg-shlibdeps", "file", "lintian"});
        !tool.empty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps package)";
    if (Env("QUORVANE_HARDENED") != "ON")
        GTEST_SKIP() << "this build is not hardened (a sanitizer or Debug build, or QUORVANE_HARDENING off)";
    const QString deb = Make();
    ASSERT_FALSE(deb.isEmpty());
    const ProgramRun lintian = RunProgram({"lintian", "--pedantic", "--display-info", deb}, dir.Path());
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
    if (const std::string tool = Missing({"cpack", "dpkg-deb", "dpkg-shlibdeps", "file", "hardening-check"});
        !tool.empty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps package)";
    if (Env("QUORVANE_HARDENED") != "ON")
        GTEST_SKIP() << "this build is not hardened (a sanitizer or Debug build, or QUORVANE_HARDENING off)";
    const QString deb = Make();
    ASSERT_FALSE(deb.isEmpty());
    ASSERT_EQ(RunProgram({"dpkg-deb", "-x", deb, Q(dir / "root")}, dir.Path()).exitCode, 0);
    const ProgramRun check =
        RunProgram({"hardening-check", "--nocfprotection", Q(dir / "root/usr/bin/Quorvane")}, dir.Path());
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    for (const char* line :
         {"Position Independent Executable: yes", "Stack protected: yes", "Fortify Source functions: yes",
          "Read-only relocations: yes", "Immediate binding: yes"})
        EXPECT_TRUE(Contains(check.out, line)) << line << "\n" << check.out;
}

} // namespace
