// SPDX-License-Identifier: GPL-3.0-or-later
// The real executable's command line, run without a display as a script, a
// shortcut or Steam runs it: what it prints, how it exits and what it changes.
// The game is the stand-in (tests/fakegame), started by a stand-in wine.

#include "InstanceLock.h"
#include "ProgramMessages.h"
#include "ProgramRun.h"
#include "RunningProcess.h"
#include "SaveGameBytes.h"
#include "SettingsText.h"
#include "StandInGame.h"
#include "StandInPrograms.h"
#include "TestProgram.h"
#include "TestText.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A program folder holding the executable and its picture, set up for a game
// whose save folder holds the unmodded game's slot 1, with two entries:
// ORIGINAL, installed, and "Rainy Days", whose folder holds its script files
// and slot 2.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = dir.makeFolder("Quorvane");
        for (const char* file : {"Quorvane", "original.bmp"})
            ASSERT_TRUE(QFile::copy(q(env("QUORVANE_PROGRAM_DIR") + "/" + file), q(program + "/" + file)))
                << file;
        saves = dir.makeFolder("saves") + "/";
        putSlots(saves, {{1, "unmodded 1"}});
        game = dir.makeFolder("game");
        exe = game + "/gta_sa.exe";
        ASSERT_TRUE(QFile::copy(q(env("QUORVANE_FAKE_GAME")), q(exe)));
        QFile::setPermissions(q(exe), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        dir.write("game/data/script/main.scm", "main unmodded");
        dir.write("game/data/script/script.img", "img unmodded");
        original = dir.makeFolder("original") + "/";
        dir.write("original/main.scm", "main unmodded");
        dir.write("original/script.img", "img unmodded");
        rainy = dir.makeFolder("rainy") + "/";
        dir.write("rainy/main.scm", "main rainy");
        dir.write("rainy/script.img", "img rainy");
        putSlots(rainy, {{2, "rainy 2"}});
        // The game is a Linux program: the wine it is started with runs it.
        programs.addRunner("wine");
        writeSettings("0");
    }

    // The settings of both entries, `lastMod` the entry installed.
    void writeSettings(const std::string& lastMod) const
    {
        dir.write("Quorvane/Quorvane.INI",
                  SettingsText()
                      .game(saves, exe, game + "/data/script/")
                      .lastMod(lastMod)
                      .entry(0, "ORIGINAL", "unmodded", program + "/original.bmp", original, original)
                      .entry(1, "Rainy Days", "rain", program + "/original.bmp", rainy, rainy));
    }

    // The program run in the test's folder (not the program's), with the
    // stand-in wine first on PATH.
    ProgramRun Run(const QStringList& arguments, const QStringList& prefix = {}) const
    {
        return runProgram(prefix + QStringList{q(program + "/Quorvane")} + arguments, dir.path(),
                          environment);
    }

    // Every file of the test's folder but the lock, which a launch leaves.
    std::map<std::string, std::string> files() const
    {
        auto files = filesUnder(dir.path());
        files.erase(program + "/Quorvane.lock");
        return files;
    }

    void expectRainyDaysInstalled() const
    {
        EXPECT_EQ(slotsIn(saves), (Slots{{2, "rainy 2"}}));
        EXPECT_EQ(slotsIn(original), (Slots{{1, "unmodded 1"}}));
        EXPECT_EQ(dir.read("game/data/script/main.scm"), "main rainy");
        EXPECT_TRUE(contains(dir.read("Quorvane/Quorvane.INI"), "\r\nLASTMOD=1\r\n"));
    }

    TempFolder dir;
    StandInPrograms programs;
    std::string program, saves, game, exe, original, rainy;
    Environment environment{{"XDG_DATA_HOME", q(dir / "data")}};
};

// A form that changes nothing: its arguments, its exit status, and a part of
// what it prints to standard output and to standard error ("" for nothing).
struct Form {
    const char* name;
    QStringList arguments;
    int exitCode;
    std::string out;
    std::string err;
};

void PrintTo(const Form& form, std::ostream* os)
{
    *os << form.name;
}

class CommandLineForm : public CommandLine, public ::testing::WithParamInterface<Form> { };

// The program folder stays the executable's, so nothing appears in the data
// folder an installed program would use.
TEST_P(CommandLineForm, PrintsAndExitsChangingNothing)
{
    const Form& form = GetParam();
    const auto before = files();
    const ProgramRun run = Run(form.arguments);
    EXPECT_EQ(run.exitCode, form.exitCode) << run.err;
    const std::string out = form.out == "<program>" ? program : form.out;
    EXPECT_TRUE(contains(run.out, out)) << run.out;
    EXPECT_TRUE(form.out.empty() == run.out.empty()) << run.out;
    EXPECT_TRUE(contains(run.err, form.err)) << run.err;
    EXPECT_TRUE(form.err.empty() == run.err.empty()) << run.err;
    EXPECT_EQ(files(), before);
    EXPECT_EQ(gameRunsIn(game).size(), 0u);
}

const std::string NamesListed = "The MODs are:\n0   ORIGINAL\n1   Rainy Days\n";

INSTANTIATE_TEST_SUITE_P(
    , CommandLineForm,
    ::testing::Values(
        Form{"help", {"--help"}, 0, "--wrap <NAME|INDEX>", ""},
        Form{"helpShort", {"-h"}, 0, "--play <NAME|INDEX>", ""},
        Form{"version", {"--version"}, 0, "Quorvane 0.7.0\nProgram folder: ", ""},
        Form{"versionNamesTheFolder", {"-v"}, 0, "<program>", ""},
        Form{"list", {"--list"}, 0, "0 * ORIGINAL\n1   Rainy Days\n", ""},
        Form{"unknownOption", {"--bogus"}, 2, "", "Unknown option 'bogus'. Try --help."},
        Form{"twoForms", {"--list", "--play", "1"}, 2, "", MsgOneForm},
        Form{"wrapWithoutCommand", {"--wrap", "1"}, 2, "", MsgWrapNeedsCommand},
        Form{"argumentWithoutWrap", {"--play", "1", "gta_sa.exe"}, 2, "", "Unexpected argument: gta_sa.exe."},
        Form{"playWithoutEntry", {"--play"}, 2, "", "Missing value after '--play'."},
        Form{"playTwice", {"--play", "1", "--play", "0"}, 2, "", msgRepeatedOption("--play")},
        Form{"listTwice", {"--list", "--list"}, 2, "", msgRepeatedOption("--list")},
        Form{"savesTwice", {"--saves", "0", "--saves", "1"}, 2, "", msgRepeatedOption("--saves")},
        Form{
            "fileSavesToWithoutALaunch", {"--list", "--file-saves-to", "0"}, 2, "", MsgFileSavesToWithLaunch},
        Form{"fileSavesToTwice",
             {"--play", "1", "--file-saves-to", "0", "--file-saves-to", "1"},
             2,
             "",
             msgRepeatedOption("--file-saves-to")},
        Form{"versionTwiceByBothNames", {"-v", "--version"}, 2, "", msgRepeatedOption("--version")},
        Form{"playUnknownName",
             {"--play", "Sunny Days"},
             1,
             "",
             "No MOD in the list is named or numbered \"Sunny Days\". " + NamesListed},
        Form{"playIndexPastTheList", {"--play", "2"}, 1, "", NamesListed},
        Form{"wrapUnknownName", {"--wrap", "rainy days", "--", "true"}, 1, "", NamesListed},
        Form{"savesUnknownName", {"--saves", "Sunny Days"}, 1, "", NamesListed},
        Form{"savesOfAnEntryWithAPartSave",
             {"--saves", "Rainy Days"},
             0,
             "slot 2: not a whole save (7 bytes)\n",
             ""}),
    [](const auto& row) { return std::string(row.param.name); });

// --help and a refusal in the system's language (LANGUAGE's list first, then
// LC_MESSAGES, then LANG), with the translations the build put beside the
// executable: exactly today's texts under C, and English for a language with
// no translation.
struct Spoken {
    const char* name;
    Environment locale;
    std::string help;
    std::string refusal;
};

void PrintTo(const Spoken& spoken, std::ostream* os)
{
    *os << spoken.name;
}

class CommandLineLanguage : public CommandLine, public ::testing::WithParamInterface<Spoken> { };

TEST_P(CommandLineLanguage, HelpAndRefusalsFollowTheSystemLanguage)
{
    const std::string translations = dir.makeFolder("Quorvane/translations");
    for (const char* file : {"quorvane_pt_BR.qm", "quorvane_es.qm"})
        ASSERT_TRUE(QFile::copy(q(env("QUORVANE_PROGRAM_DIR") + "/translations/" + file),
                                q(translations + "/" + file)))
            << file;
    environment.insert(GetParam().locale.begin(), GetParam().locale.end());

    const ProgramRun help = Run({"--help"});
    const ProgramRun wrong = Run({"--list", "--play", "1"});

    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(contains(help.out, GetParam().help)) << help.out;
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err, "Quorvane: " + GetParam().refusal + "\n");

    // What a launch writes is the same in every language.
    std::string settings = dir.read("Quorvane/Quorvane.INI");
    settings.replace(settings.find("\r\nLASTMOD=0\r\n"), 13, "\r\nLASTMOD=1\r\n");
    const ProgramRun play = Run({"--play", "1"});
    EXPECT_EQ(play.exitCode, 0) << play.err;
    expectRainyDaysInstalled();
    EXPECT_EQ(dir.read("Quorvane/Quorvane.INI"), settings);
}

INSTANTIATE_TEST_SUITE_P(
    , CommandLineLanguage,
    ::testing::Values(
        Spoken{"brazilianPortuguese",
               {{"LANG", "pt_BR.UTF-8"}},
               "  --list                                 Lista os MODs: número, nome e *",
               "Use só uma de --help, --version, --list, --saves, --play e --wrap. Tente --help."},
        Spoken{"languageBeforeMessagesBeforeLang",
               {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LANGUAGE", "pt_BR:es"}},
               "  --list                                 Lista os MODs: número, nome e *",
               "Use só uma de --help, --version, --list, --saves, --play e --wrap. Tente --help."},
        Spoken{"messagesBeforeLang",
               {{"LANG", "pt_BR.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}},
               "  --list                                 Lista los MODs: número, nombre y *",
               "Usa solo una de --help, --version, --list, --saves, --play y --wrap. Prueba --help."},
        Spoken{"spanish",
               {{"LANG", "es_ES.UTF-8"}},
               "  --list                                 Lista los MODs: número, nombre y *",
               "Usa solo una de --help, --version, --list, --saves, --play y --wrap. Prueba --help."},
        Spoken{"c",
               {{"LANG", "C"}},
               "  --list                                 Lists the MODs: index, name, and *",
               "Give one of --help, --version, --list, --saves, --play and --wrap. Try --help."},
        Spoken{"untranslatedGerman",
               {{"LANG", "de_DE.UTF-8"}},
               "  --list                                 Lists the MODs: index, name, and *",
               "Give one of --help, --version, --list, --saves, --play and --wrap. Try --help."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CommandLine, ListMarksTheInstalledEntry)
{
    writeSettings("1");
    const ProgramRun run = Run({"--list"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "0   ORIGINAL\n1 * Rainy Days\n");
}

// The installed entry's slots are the save folder's, each read from the file
// with its versions below it, newest first by the date inside them where
// they hold one, and the copies filed aside with them; nothing is changed.
TEST_F(CommandLine, SavesListsEachSlotWithItsVersions)
{
    dir.write("saves/GTASAsf1.b", saveGameBytes());
    SaveGameLayout earlier;
    earlier.title = "In the Beginning";
    earlier.progress = 1;
    earlier.playTimeMs = 25 * 60000;
    earlier.saved = {2026, 12, 0, 20, 21, 9, 5, 0};
    dir.write("original/versions/GTASAsf1.b/2026-12-20T21-30-00.b", saveGameBytes(earlier));
    dir.write("original/versions/GTASAsf1.b/2026-12-21T10-20-00.b", "torn");
    // Kept first, but saved by the game last: listed before the one it saved earlier.
    dir.write("original/versions/GTASAsf1.b/2026-12-18T08-00-00.b", saveGameBytes());
    dir.write("original/versions/GTASAsf4.b/2026-12-19T08-00-00.b", saveGameBytes(earlier));
    // Filed aside by a launch: offered with every entry's saves.
    dir.write("Quorvane/unsorted/2026-12-22T09-00-00/GTASAsf4.b", saveGameBytes());
    const auto before = files();

    const ProgramRun run = Run({"--saves", "0"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "slot 1: Dirt Track, 12%, day 3 14:05, played 13:46, saved 2026-12-21 10:15\n"
              "    not a whole save (4 bytes)\n"
              "    Dirt Track, 12%, day 3 14:05, played 13:46, saved 2026-12-21 10:15\n"
              "    In the Beginning, 0%, day 3 14:05, played 0:25, saved 2026-12-20 21:09\n"
              "slot 4: none\n"
              "    Dirt Track, 12%, day 3 14:05, played 13:46, saved 2026-12-21 10:15 (kept aside in "
              "unsorted/2026-12-22T09-00-00)\n"
              "    In the Beginning, 0%, day 3 14:05, played 0:25, saved 2026-12-20 21:09\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(files(), before);
}

// Without a display the first start's questions cannot be asked: it says so.
TEST_F(CommandLine, PlayBeforeTheGameIsSetUpSaysTheFirstStartNeedsTheWindow)
{
    QFile::remove(q(program + "/Quorvane.INI"));
    const ProgramRun run = Run({"--play", "0"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Quorvane: " + MsgSetupNeedsWindow + "\n");
    EXPECT_FALSE(dir.exists("Quorvane/Quorvane.INI"));
}

TEST_F(CommandLine, ListBeforeTheGameIsSetUpSaysSo)
{
    QFile::remove(q(program + "/Quorvane.INI"));
    const auto before = filesUnder(dir.path());
    const ProgramRun run = Run({"--list"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Quorvane: " + msgNotSetUp(program) + "\n");
    EXPECT_EQ(filesUnder(dir.path()), before);
}

// Names as a hand edit or a Windows editor leaves them: Windows-1252, a NUL
// byte, terminal controls. Each is listed whole, as the window shows it, with
// its controls escaped; a name typed in UTF-8 finds its Windows-1252 entry.
TEST_F(CommandLine, NamesAreListedWholeWithControlsEscapedAndMatchedAsText)
{
    const std::string shot = program + "/original.bmp";
    const std::string nul = dir.makeFolder("nul") + "/";
    const std::string bell = dir.makeFolder("bell") + "/";
    dir.write("Quorvane/Quorvane.INI", SettingsText()
                                           .game(saves, exe, game + "/data/script/")
                                           .lastMod("0")
                                           .entry(0, "ORIGINAL", "unmodded", shot, original, original)
                                           .entry(1, "Caf\xE9", "rain", shot, rainy, rainy)
                                           .entry(2, std::string("Nul\0after", 9), "d", shot, nul, nul)
                                           .entry(3, "Bell\a and \x1B[31mred", "d", shot, bell, bell));

    const ProgramRun list = Run({"--list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "0 * ORIGINAL\n1   Caf\xC3\xA9\n2   Nul\\x00after\n3   Bell\\x07 and \\x1B[31mred\n");

    const ProgramRun unknown = Run({"--play", "\x1B]0;title\a"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.err.find_first_of(std::string("\x1B\a\0", 3)), std::string::npos) << unknown.err;
    EXPECT_TRUE(contains(unknown.err, "\"\\x1B]0;title\\x07\"")) << unknown.err;
    EXPECT_TRUE(contains(unknown.err, "\n3   Bell\\x07 and \\x1B[31mred\n")) << unknown.err;

    const ProgramRun play = Run({"--play", "Caf\xC3\xA9"});
    EXPECT_EQ(play.exitCode, 0) << play.err;
    expectRainyDaysInstalled();
}

// As the window's start does, a launch cut short is finished first: here one
// stopped at its install of "Rainy Days", the save folder emptied.
TEST_F(CommandLine, PlayFinishesAnInterruptedLaunchFirst)
{
    QFile::remove(q(saves + "GTASAsf1.b"));
    putSlots(original, {{1, "unmodded 1"}});
    writeSettings("1");
    dir.write("Quorvane/Quorvane.LAUNCH", "[LAUNCH]\r\nENTRY=1\r\nSTEP=INSTALL\r\n");

    const ProgramRun run = Run({"--play", "ORIGINAL"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "Quorvane: " + msgInterruptedLaunchFinished("Rainy Days") + "\n");
    EXPECT_FALSE(dir.exists("Quorvane/Quorvane.LAUNCH"));
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "unmodded 1"}}));
    EXPECT_EQ(slotsIn(rainy), (Slots{{2, "rainy 2"}}));
    EXPECT_EQ(dir.read("game/data/script/main.scm"), "main unmodded");
    ASSERT_TRUE(QTest::qWaitFor([&] { return gameRunsIn(game).size() == 1; }, 10000))
        << "the game did not start";
}

// Entries kept in the program folder follow it when it is copied (the old
// folder keeps its own settings file) and when it is moved (the old one is
// gone): each copy files the saves into its own folders, says so once, and
// leaves the folder it came from as it was. The game's folders stay.
TEST_F(CommandLine, ACopiedAndAMovedProgramFolderFileSavesIntoTheirOwn)
{
    for (const auto& [folder, own] : {std::pair{"original", "unmodded"}, {"mod1", "rainy"}}) {
        dir.write("Quorvane/" + std::string(folder) + "/main.scm", "main " + std::string(own));
        dir.write("Quorvane/" + std::string(folder) + "/script.img", "img " + std::string(own));
    }
    putSlots(program + "/mod1/", {{2, "rainy 2"}});
    const auto inside = [&](const std::string& folder) { return program + "/" + folder + "/"; };
    dir.write("Quorvane/Quorvane.INI",
              SettingsText()
                  .game(saves, exe, game + "/data/script/")
                  .lastMod("0")
                  .entry(0, "ORIGINAL", "unmodded", inside("original") + "original.bmp", inside("original"),
                         inside("original"))
                  .entry(1, "Rainy Days", "rain", program + "/original.bmp", inside("mod1"), inside("mod1"))
                  .entry(2, "Kept outside", "out", program + "/original.bmp", rainy, rainy));
    ASSERT_TRUE(QFile::copy(q(program + "/original.bmp"), q(inside("original") + "original.bmp")));
    const auto left = filesUnder(program);
    const std::string copy = dir / "Copy";
    const std::string moved = dir / "Moved";
    ASSERT_EQ(runProgram({"cp", "-a", q(program), q(copy)}, dir.path()).exitCode, 0);

    const ProgramRun copied = runProgram({q(copy + "/Quorvane"), "--wrap", "1", "--", "true"}, dir.path());
    EXPECT_EQ(copied.exitCode, 0) << copied.err;
    EXPECT_EQ(copied.err, "Quorvane: " + msgFollowedProgramFolder(program, copy) + "\n");
    EXPECT_EQ(slotsIn(copy + "/original/"), (Slots{{1, "unmodded 1"}}));
    EXPECT_EQ(slotsIn(saves), (Slots{{2, "rainy 2"}}));
    EXPECT_EQ(dir.read("game/data/script/main.scm"), "main rainy");
    EXPECT_FALSE(contains(dir.read("Copy/Quorvane.INI"), program + "/")) << dir.read("Copy/Quorvane.INI");
    EXPECT_TRUE(contains(dir.read("Copy/Quorvane.INI"), "\r\nSAVEFOLDER=" + saves + "\r\n"));
    EXPECT_TRUE(contains(dir.read("Copy/Quorvane.INI"), "\r\nFOLDER2=" + rainy + "\r\nSAVEGAME2=" + rainy));
    EXPECT_EQ(filesUnder(program), left) << "the folder copied from is not touched";

    ASSERT_EQ(runProgram({"mv", q(copy), q(moved)}, dir.path()).exitCode, 0);
    const ProgramRun first = runProgram({q(moved + "/Quorvane"), "--wrap", "0", "--", "true"}, dir.path());
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err, "Quorvane: " + msgFollowedProgramFolder(copy, moved) + "\n");
    EXPECT_EQ(slotsIn(moved + "/mod1/"), (Slots{{2, "rainy 2"}}));
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "unmodded 1"}}));
    EXPECT_EQ(dir.read("game/data/script/main.scm"), "main unmodded");

    const ProgramRun second = runProgram({q(moved + "/Quorvane"), "--wrap", "1", "--", "true"}, dir.path());
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err, "") << "said once";
    EXPECT_EQ(slotsIn(moved + "/original/"), (Slots{{1, "unmodded 1"}}));
    EXPECT_EQ(filesUnder(program), left);
}

class PlayByName : public CommandLine, public ::testing::WithParamInterface<const char*> { };

// The double-click's launch: the slots and script files switched, LASTMOD
// recorded, the game started in its folder; started by a parent that names
// the game, as Steam's reaper does while it waits.
TEST_P(PlayByName, LaunchesAndStartsTheGame)
{
    const ProgramRun run = Run({"--play", GetParam()}, {"sh", "-c", "\"$@\"; exit $?", q(exe)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    expectRainyDaysInstalled();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gameRunsIn(game).size() == 1; }, 10000))
        << "the game did not start";
    EXPECT_EQ(gameRunsIn(game)[0].folder, game);
    EXPECT_EQ(gameRunsIn(game)[0].mainScm, "main rainy");
}

INSTANTIATE_TEST_SUITE_P(, PlayByName, ::testing::Values("Rainy Days", "1"),
                         [](const auto& row) { return std::string(row.param[0] == '1' ? "index" : "name"); });

// A start that starts nothing is said and fails, though the switch is made:
// a Steam copy whose link nothing takes (xdg-open ends with status 3), and a
// game in a Wine prefix with no wine, which is never handed to xdg-open.
struct NothingStarts {
    const char* name;
    std::string gameFolder; // below the test's folder
    std::function<std::string(const std::string& exe)> message;
};

void PrintTo(const NothingStarts& row, std::ostream* os)
{
    *os << row.name;
}

class PlayStartingNothing : public CommandLine, public ::testing::WithParamInterface<NothingStarts> { };

TEST_P(PlayStartingNothing, SaysWhyAndFails)
{
    game = dir.makeFolder(GetParam().gameFolder);
    exe = game + "/gta_sa.exe";
    dir.write(GetParam().gameFolder + "/gta_sa.exe", "game");
    dir.write(GetParam().gameFolder + "/data/script/main.scm", "main unmodded");
    dir.write(GetParam().gameFolder + "/data/script/script.img", "img unmodded");
    dir.write("lib/steamapps/appmanifest_12120.acf",
              "\"AppState\" { \"appid\" \"12120\" \"installdir\" \"Grand Theft Auto San Andreas\" }");
    dir.write("prefix/system.reg", "WINE REGISTRY Version 2\n");
    dir.makeFolder("prefix/drive_c");
    writeSettings("0");
    StandInPrograms alone(true);
    alone.addFailing("xdg-open", 3);

    const ProgramRun run = Run({"--play", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Quorvane: " + GetParam().message(exe) + "\n");
    EXPECT_EQ(dir.read(GetParam().gameFolder + "/data/script/main.scm"), "main rainy");
}

INSTANTIATE_TEST_SUITE_P(
    , PlayStartingNothing,
    ::testing::Values(NothingStarts{"steamLinkNothingTakes",
                                    "lib/steamapps/common/Grand Theft Auto San Andreas",
                                    [](const std::string&) {
                                        return msgSteamNotStarted("xdg-open ended with exit status 3");
                                    }},
                      NothingStarts{"wineGameWithoutWine", "prefix/drive_c/Games/San Andreas",
                                    [](const std::string& exe) {
                                        return msgWineNotInstalled(exe, exe.substr(0, exe.find("/drive_c/")));
                                    }}),
    [](const auto& row) { return std::string(row.param.name); });

// The program itself is the game's launcher: its own command line names the
// game, and so does Steam's, which waits on it; after the switch the command
// runs in its place, in the same process, in the folder it was started in.
TEST_F(CommandLine, WrapSwitchesThenRunsTheCommandInItsPlace)
{
    const QString script = "echo $PPID >\"$0.parent\"; exec wine \"$0\"";
    QProcess steam;
    steam.setWorkingDirectory(q(game));
    QProcessEnvironment steamEnvironment = QProcessEnvironment::systemEnvironment();
    steamEnvironment.remove("DISPLAY");
    steam.setProcessEnvironment(steamEnvironment);
    steam.start("sh", {"-c", "\"$@\"; exit $?", q(exe), q(program + "/Quorvane"), "--wrap", "Rainy Days",
                       "--", "sh", "-c", script, q(exe)});
    ASSERT_TRUE(steam.waitForStarted());
    const qint64 steamPid = steam.processId();
    ASSERT_TRUE(steam.waitForFinished(60000));
    EXPECT_EQ(steam.exitCode(), 0) << steam.readAllStandardError().toStdString();
    expectRainyDaysInstalled();
    ASSERT_EQ(gameRunsIn(game).size(), 1u);
    EXPECT_EQ(gameRunsIn(game)[0].mainScm, "main rainy");
    // Run in the program's place, the command's parent is the one that
    // started the program.
    QFile parent(q(exe + ".parent"));
    ASSERT_TRUE(parent.open(QIODevice::ReadOnly));
    EXPECT_EQ(parent.readAll().trimmed().toLongLong(), steamPid);
}

// The launch's progress goes to standard error when that is a terminal (a
// pseudo-terminal that `script` makes), and never into a pipe.
TEST_F(CommandLine, ALaunchShowsItsProgressOnATerminalOnly)
{
    const ProgramRun piped = Run({"--wrap", "1", "--", "true"});
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.err, "");
    expectRainyDaysInstalled();
    if (QStandardPaths::findExecutable("script").isEmpty())
        GTEST_SKIP() << "no script(1) to make a terminal";
    const QString command = "'" + q(program + "/Quorvane") + "' --wrap 0 -- true";
    const ProgramRun onTerminal =
        runProgram({"script", "-qefc", command, "/dev/null"}, dir.path(), environment);
    EXPECT_EQ(onTerminal.exitCode, 0) << onTerminal.out;
    EXPECT_TRUE(contains(onTerminal.out, "\rLaunching ORIGINAL: its script files and save games are put in "
                                         "place. File 1 of "))
        << onTerminal.out;
    EXPECT_TRUE(contains(onTerminal.out, "(100 %)\x1b[K\r\n")) << onTerminal.out;
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "unmodded 1"}}));
    EXPECT_EQ(slotsIn(rainy), (Slots{{2, "rainy 2"}}));
    EXPECT_EQ(dir.read("game/data/script/main.scm"), "main unmodded");
}

// As Steam may run it: no environment at all (no PATH, no HOME), a preload
// that cannot be loaded, and the game's folder as the working folder. The
// command is found on the system's default path.
TEST_F(CommandLine, WrapWorksWithAnEmptyEnvironment)
{
    const ProgramRun run =
        runProgram({"env", "-i", "LD_PRELOAD=/nonexistent/gameoverlayrenderer.so", q(program + "/Quorvane"),
                    "--wrap", "1", "--", "sh", "-c", "echo \"${HOME-none}\" >home.txt; exec \"$0\"", q(exe)},
                   game);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    expectRainyDaysInstalled();
    ASSERT_EQ(gameRunsIn(game).size(), 1u);
    EXPECT_EQ(gameRunsIn(game)[0].folder, game);
    EXPECT_EQ(dir.read("game/home.txt"), "none\n") << "the command has the environment it was given";
}

// The game already runs (not as the program's parent): the switch is refused,
// nothing changes and the command is not run.
TEST_F(CommandLine, WrapRefusedRunsNoCommand)
{
    const RunningProcess running(exe);
    const auto before = files();
    const ProgramRun run = Run({"--wrap", "1", "--", "touch", q(dir / "ran")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Quorvane: " + MsgGameRunning + "\n");
    EXPECT_FALSE(dir.exists("ran"));
    EXPECT_EQ(files(), before);
}

// One instance per program folder: with the window open, neither launches.
TEST_F(CommandLine, PlayAndWrapRefusedWhileTheWindowIsOpen)
{
    const InstanceLock window(program + "/Quorvane.lock");
    ASSERT_FALSE(window.heldElsewhere());
    const auto before = files();
    for (const QStringList& arguments :
         {QStringList{"--play", "1"}, QStringList{"--wrap", "1", "--", "touch", "ran"}}) {
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "Quorvane: " + MsgAlreadyRunning + "\n");
    }
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(dir.exists("ran"));
}

// A portable folder (its picture beside the executable) that cannot be
// written, with its settings: never swapped for the data folder an installed
// program uses. It is listed, and a launch is refused with what to do.
TEST_F(CommandLine, AReadOnlyPortableFolderIsListedAndALaunchRefused)
{
    const auto readOnly = withReadOnlyFolder(dir.path(), program, {dir / "data"});
    if (!readOnly)
        GTEST_SKIP() << "no way to make a folder read-only here";
    const auto before = files();

    const ProgramRun version = Run({"--version"}, *readOnly);
    EXPECT_EQ(version.out, "Quorvane 0.7.0\nProgram folder: " + program + "\n");
    const ProgramRun list = Run({"--list"}, *readOnly);
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "0 * ORIGINAL\n1   Rainy Days\n");
    const ProgramRun play = Run({"--play", "1"}, *readOnly);
    EXPECT_EQ(play.exitCode, 1);
    EXPECT_TRUE(contains(play.err, "Quorvane: " + msgPortableFolderNotWritable(program, "").substr(0, 40)))
        << play.err;
    EXPECT_TRUE(contains(play.err, "Copy the folder to a place you can write to, or install the package."))
        << play.err;

    EXPECT_EQ(files(), before);
    EXPECT_TRUE(filesUnder(dir / "data").empty());
}

// A pipe in the lock's place: refused at once with a message, never waited on.
TEST_F(CommandLine, PlayAndWrapRefusedWhenTheLockIsNotAFile)
{
    ASSERT_EQ(::mkfifo((program + "/Quorvane.lock").c_str(), 0644), 0);
    const auto before = filesUnder(dir.path());
    for (const QStringList& arguments :
         {QStringList{"--play", "1"}, QStringList{"--wrap", "1", "--", "touch", "ran"}}) {
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "Quorvane: " + msgLockNotAFile(program + "/Quorvane.lock") + "\n");
    }
    EXPECT_EQ(filesUnder(dir.path()), before);
}

// A command that cannot be run: the switch is made, the message says the game
// was not started.
TEST_F(CommandLine, WrapOfACommandNotFoundSaysSo)
{
    const ProgramRun run = Run({"--wrap", "1", "--", "no-such-game-launcher"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "Quorvane: " + msgCommandNotRun("no-such-game-launcher", "No such file or directory") + "\n");
    expectRainyDaysInstalled();
}

// The game's script files replaced since the last launch: --play does not
// ask where the save folder's slots go, it is told, or refuses.
struct FiledSaves {
    const char* name;
    QStringList arguments;
    int exitCode;
    std::string err;
    Slots originalAfter, rainyAfter, unsortedAfter;
};

void PrintTo(const FiledSaves& f, std::ostream* os)
{
    *os << f.name;
}

class PlayOverReplacedScripts : public CommandLine, public ::testing::WithParamInterface<FiledSaves> { };

TEST_P(PlayOverReplacedScripts, FilesTheSavesWhereToldOrRefuses)
{
    const FiledSaves& row = GetParam();
    putSlots(original, {{1, "unmodded 1 older"}});
    dir.write("game/data/script/main.scm", "main steam");
    const auto before = files();

    const ProgramRun run = Run(row.arguments);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
    EXPECT_TRUE(contains(run.err, row.err)) << run.err;
    if (row.exitCode != 0) {
        EXPECT_EQ(files(), before);
        return;
    }
    EXPECT_EQ(slotsIn(original), row.originalAfter);
    EXPECT_EQ(slotsIn(rainy), row.rainyAfter);
    EXPECT_EQ(slotsIn(saves), row.rainyAfter);
    const QStringList aside = QDir(q(program + "/unsorted")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(aside.isEmpty() ? Slots{} : slotsIn(program + "/unsorted/" + aside[0].toStdString() + "/"),
              row.unsortedAfter)
        << run.err;
}

const std::string ReplacedOriginal = msgScriptsReplaced("ORIGINAL") + "\n" + MsgGiveFileSavesTo;
const Slots Unmodded1 = {{1, "unmodded 1"}};
const Slots Rainy = {{2, "rainy 2"}};

INSTANTIATE_TEST_SUITE_P(
    , PlayOverReplacedScripts,
    ::testing::Values(
        FiledSaves{"refusedUntold", {"--play", "1"}, 3, ReplacedOriginal, {}, {}, {}},
        FiledSaves{
            "wrapRefusedUntold", {"--wrap", "1", "--", "touch", "ran"}, 3, ReplacedOriginal, {}, {}, {}},
        FiledSaves{"toAnUnknownName",
                   {"--play", "1", "--file-saves-to", "Sunny Days"},
                   1,
                   "No MOD in the list is named or numbered \"Sunny Days\".",
                   {},
                   {},
                   {}},
        FiledSaves{"toTheEntryLaunchedLast",
                   {"--play", "1", "--file-saves-to", "ORIGINAL"},
                   0,
                   "",
                   Unmodded1,
                   Rainy,
                   {}},
        FiledSaves{"toAnEntryByItsIndex",
                   {"--play", "1", "--file-saves-to", "1"},
                   0,
                   "",
                   {{1, "unmodded 1 older"}},
                   {{1, "unmodded 1"}, {2, "rainy 2"}},
                   {}},
        FiledSaves{"aside",
                   {"--play", "1", "--file-saves-to", "unsorted"},
                   0,
                   "",
                   {{1, "unmodded 1 older"}},
                   Rainy,
                   Unmodded1}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
