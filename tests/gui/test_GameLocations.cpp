// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCase.h"
#include "ListBox.h"
#include "ModalDriver.h"
#include "StandInPrograms.h"
#include "TempHome.h"
#include "TestProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const std::string SaveFiles = "GTA San Andreas User Files";
const std::string SteamGameFolder = "steamapps/common/Grand Theft Auto San Andreas";
// Ends at the user's folder; SteamGameIn adds the name of the documents folder, which differs
// between rows.
const std::string ProtonDocuments = "steamapps/compatdata/12120/pfx/drive_c/users/steamuser/";
// The installdir value must equal the last part of SteamGame, since it ties the number 12120 to
// that folder.
const std::string Manifest =
    "\"AppState\"\n{\n\t\"appid\"\t\t\"12120\"\n\t\"name\"\t\t\"Grand Theft Auto: San "
    "Andreas\"\n\t\"installdir\"\t\t\"Grand Theft Auto San Andreas\"\n}\n";

std::string canonical(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).canonicalPath().toStdString();
}

std::string upper(const std::string& name)
{
    return QString::fromStdString(name).toUpper().toStdString();
}

// libraryfolders.vdf as Steam writes it, listing `libraries`.
std::string libraryFolders(const std::vector<std::string>& libraries)
{
    std::string text = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < libraries.size(); ++i)
        text +=
            "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + libraries[i] +
            "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"12120\"\t\t\"4700000000\"\n\t\t}\n\t}\n";
    return text + "}\n";
}

void writeFile(const std::string& path, const std::string& bytes)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The program's picture and the game's script files, for a setup that
// shows nothing.
void completeTheGame(const TestProgram& program, const std::string& game)
{
    program.dir.write("original.bmp", bitmapBytes(4, 4, Qt::blue));
    writeFile(game + "/data/script/main.scm", "scm");
    writeFile(game + "/data/script/script.img", "img");
}

void link(const std::string& target, const std::string& link)
{
    ASSERT_TRUE(QFile::link(QString::fromStdString(target), QString::fromStdString(link))) << link;
}

// What the dialogs open in, and how the game is started.
struct Layout {
    std::string saves, game; // the folders the two dialogs open in, "" for none
    std::vector<std::string> onPath;
    std::string startedBy;
    std::vector<std::string> arguments; // "<exe>" stands for the game's file
    std::optional<std::string> winePrefix;
    std::vector<std::string> failing; // on PATH, ending at once with status 3
    std::string message;              // what is said when nothing starts
};

const std::string SteamNotStarted =
    ".\nThe MOD is installed; start the game from Steam yourself, or install Steam and launch again.";

// The game's folder in a library `library` of Steam, known to it, and its
// saves in Steam's prefix for it, under `documents`.
Layout steamGameIn(const TempFolder& root, const std::string& library, const std::string& exe,
                   const std::string& documents = "Documents")
{
    root.write(library + "/steamapps/appmanifest_12120.acf", Manifest);
    root.write(library + "/steamapps/appmanifest_7.acf",
               "\"AppState\" { \"appid\" \"7\" \"installdir\" \"Other\" }");
    root.write(library + "/" + SteamGameFolder + "/" + exe, "exe");
    root.write(library + "/steamapps/compatdata/12120/pfx/system.reg", "");
    root.write(library + "/" + ProtonDocuments + documents + "/" + SaveFiles + "/GTASAsf1.b", "slot 1");
    return {root / (library + "/" + ProtonDocuments + documents + "/" + SaveFiles),
            root / (library + "/" + SteamGameFolder),
            {"steam", "wine"},
            "steam",
            {"-applaunch", "12120"},
            std::nullopt,
            {},
            ""};
}

// A Wine prefix at `prefix` with the saves of `user` and the game in
// `programFiles`.
Layout wineGameIn(const TempFolder& root, const std::string& prefix, const std::string& exe,
                  const std::string& programFiles = "Program Files (x86)/Rockstar Games/GTA San Andreas",
                  const std::string& user = "player")
{
    const std::string game = prefix + "/drive_c/" + programFiles;
    const std::string documents = prefix + "/drive_c/users/" + user + "/Documents/";
    root.write(prefix + "/system.reg", "WINE REGISTRY Version 2\n");
    root.write(game + "/" + exe, "exe");
    root.write(documents + SaveFiles + "/GTASAsf1.b", "slot 1");
    return {root / (documents + SaveFiles),
            root / game,
            {"steam", "wine"},
            "wine",
            {"<exe>"},
            root / prefix,
            {},
            ""};
}

struct Row {
    const char* name;
    // Lays out the home folder (or a folder elsewhere) and gives what comes of it.
    std::function<Layout(TempHome& home, const TempFolder& elsewhere, const std::string& exe)> lay;
};

// Found through the type's namespace, so that a failure names the row and does not print its
// bytes.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

const Row Rows[] = {
    {"steamInItsDefaultFolderReachedThroughDotSteam",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         Layout layout = steamGameIn(home, ".local/share/Steam", exe);
         home.write(".local/share/Steam/steamapps/libraryfolders.vdf",
                    libraryFolders({home / ".local/share/Steam"}));
         home.makeFolder(".steam");
         link(home / ".local/share/Steam", home / ".steam/steam");
         layout.saves = home / (".steam/steam/" + ProtonDocuments + "Documents/" + SaveFiles);
         layout.game = home / (".steam/steam/" + SteamGameFolder);
         return layout;
     }},
    {"steamLibraryListedInLibraryFoldersWithMyDocuments",
     [](TempHome& home, const TempFolder& elsewhere, const std::string& exe) {
         home.write(".local/share/Steam/steamapps/libraryfolders.vdf",
                    libraryFolders({home / ".local/share/Steam", elsewhere / "Games disk/SteamLibrary"}));
         return steamGameIn(elsewhere, "Games disk/SteamLibrary", exe, "My Documents");
     }},
    {"flatpakSteamWithAnOldLibraryFoldersFileStartsThroughFlatpak",
     [](TempHome& home, const TempFolder& elsewhere, const std::string& exe) {
         home.write(".var/app/com.valvesoftware.Steam/data/Steam/steamapps/libraryfolders.vdf",
                    "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1\"\n\t\"1\"\t\t\"" +
                        elsewhere / "lib" + "\"\n}\n");
         Layout layout = steamGameIn(elsewhere, "lib", exe);
         layout.onPath = {"flatpak", "steam", "wine", "xdg-open"};
         layout.startedBy = "flatpak";
         layout.arguments = {"run", "com.valvesoftware.Steam", "-applaunch", "12120"};
         return layout;
     }},
    {"flatpakSteamWithoutFlatpakGoesToItsLink",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         Layout layout = steamGameIn(home, ".var/app/com.valvesoftware.Steam/data/Steam", exe);
         layout.onPath = {"steam", "wine", "xdg-open"};
         layout.startedBy = "xdg-open";
         layout.arguments = {"steam://rungameid/12120"};
         return layout;
     }},
    {"steamWithoutSteamOnPathGoesToItsLink",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         Layout layout = steamGameIn(home, ".local/share/Steam", exe);
         layout.onPath = {"flatpak", "wine", "xdg-open"};
         layout.startedBy = "xdg-open";
         layout.arguments = {"steam://rungameid/12120"};
         return layout;
     }},
    {"windowsSteamInAPrefixRunsWineThere",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         const std::string steam = ".wine/drive_c/Program Files (x86)/Steam/";
         home.write(steam + "steamapps/appmanifest_12120.acf", Manifest);
         Layout layout = wineGameIn(home, ".wine", exe, "Program Files (x86)/Steam/" + SteamGameFolder);
         layout.onPath = {"flatpak", "steam", "wine", "xdg-open"};
         return layout;
     }},
    {"steamGameUnknownToItsLibraryRunsWine",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         Layout layout = steamGameIn(home, ".local/share/Steam", exe);
         QFile::remove(QString::fromStdString(home / ".local/share/Steam/steamapps/appmanifest_12120.acf"));
         layout.startedBy = "wine";
         layout.arguments = {"<exe>"};
         return layout;
     }},
    {"brokenLibraryFoldersFilesAndTheDefaultWinePrefix",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         home.write(".steam/steam/steamapps/libraryfolders.vdf",
                    "\"libraryfolders\" { \"0\" { \"path\" \"/nowhere");
         home.write(".local/share/Steam/steamapps/libraryfolders.vdf", "");
         home.write(".var/app/com.valvesoftware.Steam/data/Steam/steamapps/libraryfolders.vdf", "}}} \"\\");
         return wineGameIn(home, ".wine", exe);
     }},
    {"defaultWinePrefixWithItsDocumentsLinkedIntoTheHome",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         Layout layout = wineGameIn(home, ".wine", exe, "Program Files/Rockstar Games/GTA San Andreas");
         QDir(QString::fromStdString(home / ".wine/drive_c/users/player/Documents")).removeRecursively();
         home.write("Documents/" + SaveFiles + "/GTASAsf1.b", "slot 1");
         link(home / "Documents", home / ".wine/drive_c/users/player/Documents");
         return layout;
     }},
    {"prefixOfWinePrefixBeforeTheDefault",
     [](TempHome& home, const TempFolder& elsewhere, const std::string& exe) {
         wineGameIn(home, ".wine", "other.exe");
         home.set("WINEPREFIX", elsewhere / "prefix");
         return wineGameIn(elsewhere, "prefix", exe);
     }},
    {"wineUserFoundByItsFolderWithoutUSER",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         home.set("USER", std::nullopt);
         home.write(".wine/drive_c/users/Public/Documents/" + SaveFiles + "/GTASAsf1.b", "slot 1");
         return wineGameIn(home, ".wine", exe, "Program Files (x86)/Rockstar Games/GTA San Andreas",
                           "someone");
     }},
    {"usersOwnFolderBeforeTheOthers",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         home.write(".wine/drive_c/users/another/Documents/" + SaveFiles + "/GTASAsf1.b", "slot 1");
         return wineGameIn(home, ".wine", exe);
     }},
    {"lutrisPrefix",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         home.makeFolder("Games/another game");
         return wineGameIn(home, "Games/gta-san-andreas", exe);
     }},
    {"bottlesPrefix",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         return wineGameIn(home, ".local/share/bottles/bottles/GTA", exe);
     }},
    {"nothingFoundOpensTheWorkingFolder",
     [](TempHome&, const TempFolder& elsewhere, const std::string& exe) {
         elsewhere.write("saves/GTASAsf1.b", "slot 1");
         elsewhere.write("game/" + exe, "exe");
         return Layout{"", "", {"steam", "wine"}, "wine", {"<exe>"}, std::nullopt, {}, ""};
     }},
    {"noCommandForASteamGameIsReported",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         Layout layout = steamGameIn(home, ".local/share/Steam", exe);
         layout.onPath = {"wine"};
         layout.startedBy = "";
         layout.message = "Steam could not be started: xdg-open is not installed" + SteamNotStarted;
         return layout;
     }},
    {"steamLinkThatNothingTakesIsReported",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         Layout layout = steamGameIn(home, ".local/share/Steam", exe);
         layout.onPath = {"wine"};
         layout.failing = {"xdg-open"};
         layout.startedBy = "";
         layout.message = "Steam could not be started: xdg-open ended with exit status 3" + SteamNotStarted;
         return layout;
     }},
    {"steamThatFailsAtOnceIsReported",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         Layout layout = steamGameIn(home, ".local/share/Steam", exe);
         layout.onPath = {"wine", "xdg-open"};
         layout.failing = {"steam"};
         layout.startedBy = "";
         layout.message = "Steam could not be started: steam ended with exit status 3" + SteamNotStarted;
         return layout;
     }},
    {"wineGameWithoutWineStartsNothing",
     [](TempHome& home, const TempFolder&, const std::string& exe) {
         Layout layout = wineGameIn(home, ".wine", exe);
         layout.onPath = {"steam", "xdg-open"};
         layout.startedBy = "";
         layout.message =
             "Wine is not installed: the game " + layout.game + "/" + exe + " lies in the Wine prefix " +
             home / ".wine" +
             ", and only wine can start it there.\nThe MOD is installed; install Wine (or put wine "
             "on your PATH), then launch again.";
         return layout;
     }},
};

class GameLocations : public ::testing::TestWithParam<Row> {
protected:
    // Declared before the program, so it is made first and outlives it: the program sees only this
    // home folder.
    TempHome home;
    TempFolder elsewhere;
    TestProgram program;
};

// The player accepts each preset name in the folder the dialog opened in; the
// game's file has its own name in lower case, typed in upper case. A launcher
// hands the start on: its process is not the game's.
TEST_P(GameLocations, DialogsOpenWhereTheGameIsThePresetFindsItsFileAndTheGameStartsItsWay)
{
    const std::string exe = "gta_sa.exe";
    const Layout layout = GetParam().lay(home, elsewhere, exe);
    const std::string saves = layout.saves.empty() ? elsewhere / "saves" : layout.saves;
    const std::string game = layout.game.empty() ? elsewhere / "game" : layout.game;
    completeTheGame(program, game);
    StandInPrograms programs(true);
    for (const std::string& name : layout.onPath)
        programs.addRecorder(name);
    for (const std::string& name : layout.failing)
        programs.addFailing(name, 3);
    program.dialogs->answerOpen(saves + "/GTASAsf1.b");
    program.dialogs->answerOpen(game + "/" + upper(exe));

    const auto form = program.start();

    const auto in = [](const std::string& folder) { return folder.empty() ? "" : " | in " + folder; };
    EXPECT_EQ(
        program.dialogs->shown,
        (std::vector<std::string>{"open: Where save files are located?? |  | GTASAsf1.b" + in(layout.saves),
                                  "open: Where EXE file is located?? |  | GTA_SA.EXE" + in(layout.game)}));
    EXPECT_EQ(form->game().saveFolder, saves + "/");
    EXPECT_EQ(form->game().exeFile, game + "/" + exe);
    ASSERT_EQ(partsOf(*form).modList->count(), 1);

    ListBox& list = *partsOf(*form).modList;
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());

    if (layout.startedBy.empty()) {
        EXPECT_EQ(program.dialogs->shown.back(), "message: " + layout.message);
        for (const std::string& name : layout.onPath)
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(programs.recordOf(name))))
                << name << " ran";
        return;
    }
    StartRecord expected{canonical(game), layout.winePrefix, layout.arguments};
    for (std::string& argument : expected.arguments)
        if (argument == "<exe>")
            argument = game + "/" + exe;
    EXPECT_EQ(waitForRecord(programs.recordOf(layout.startedBy)), expected);
    EXPECT_EQ(form->startedGame().pid == 0, layout.startedBy != "wine") << "pid " << form->startedGame().pid;
    // The program does not wait for the game, yet a game that ended leaves
    // no process behind.
    if (form->startedGame().pid != 0) {
        const QString process = QString("/proc/%1").arg(form->startedGame().pid);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(process); }, 10000))
            << "the ended game is left a zombie";
    }
}

INSTANTIATE_TEST_SUITE_P(, GameLocations, ::testing::ValuesIn(Rows),
                         [](const auto& row) { return std::string(row.param.name); });

// Qt's own dialog opens in a hidden folder that was found and takes the
// preset name for the file named so in lower case.
TEST(GameLocationsQtDialog, OpensInTheFoundFolderAndTakesThePresetForItsFile)
{
    TempHome home;
    TestProgram program("Quorvane", false);
    const Layout layout = wineGameIn(home, ".wine", "gta_sa.exe");
    completeTheGame(program, layout.game);
    QString saveFolder, gameFolder, second;
    ModalDriver driver;
    driver.chooseFile(QString::fromStdString(layout.saves + "/GTASAsf1.b"), nullptr, &saveFolder)
        .chooseFile(QString::fromStdString(layout.game + "/GTA_SA.EXE"), &second, &gameFolder);

    const auto form = program.start();

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(saveFolder.toStdString(), layout.saves);
    EXPECT_EQ(gameFolder.toStdString(), layout.game);
    EXPECT_EQ(second.toStdString(), "Where EXE file is located?? | gta_sa.exe")
        << "the file the preset finds is selected";
    EXPECT_EQ(form->game().exeFile, layout.game + "/gta_sa.exe");
}

// Steam's save folder holding slot 2 alone, and the game in Steam's library:
// each question opens where its answer lies with a file there selected, and
// Open takes it with the mouse.
TEST(GameLocationsQtDialog, EachQuestionOpensWhereItsAnswerIsWithAFileThereForTheMouse)
{
    TempHome home;
    TestProgram program("Quorvane", false);
    const Layout layout = steamGameIn(home, ".local/share/Steam", "gta_sa.exe");
    ASSERT_TRUE(QFile::rename(QString::fromStdString(layout.saves + "/GTASAsf1.b"),
                              QString::fromStdString(layout.saves + "/GTASAsf2.b")));
    completeTheGame(program, layout.game);
    QString saveFolder, gameFolder, first, second;
    ModalDriver driver;
    driver.clickOpen(&first, &saveFolder).clickOpen(&second, &gameFolder);

    const auto form = program.start();

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(saveFolder.toStdString(), layout.saves);
    EXPECT_EQ(first.toStdString(), "Where save files are located?? | GTASAsf2.b");
    EXPECT_EQ(gameFolder.toStdString(), layout.game);
    EXPECT_EQ(second.toStdString(), "Where EXE file is located?? | gta_sa.exe");
    EXPECT_EQ(form->game().saveFolder, layout.saves + "/");
    EXPECT_EQ(form->game().exeFile, layout.game + "/gta_sa.exe");
}

// The saves found and the game not: the game's question opens in the
// working folder, not in the save folder where the first question ended.
TEST(GameLocationsQtDialog, AGameNotFoundIsAskedForInTheWorkingFolder)
{
    TempHome home;
    TestProgram program("Quorvane", false);
    const std::string saves = wineGameIn(home, ".wine", "gta_sa.exe").saves;
    QDir(QString::fromStdString(home / ".wine/drive_c/Program Files (x86)")).removeRecursively();
    TempFolder elsewhere;
    const std::string exe = elsewhere.write("game/gta_sa.exe", "exe");
    completeTheGame(program, elsewhere / "game");
    QString saveFolder, gameFolder;
    ModalDriver driver;
    driver.chooseFile(QString::fromStdString(saves + "/GTASAsf1.b"), nullptr, &saveFolder)
        .chooseFile(QString::fromStdString(exe), nullptr, &gameFolder);

    const auto form = program.start();

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(saveFolder.toStdString(), saves);
    EXPECT_EQ(gameFolder.toStdString(), QDir::currentPath().toStdString());
    EXPECT_EQ(form->game().exeFile, exe);
}

// Two files whose names differ only in case are the user's to tell apart.
TEST(FileIgnoringCase, TakesTheOneFileMatchingWithoutRegardToCase)
{
    TempFolder dir;
    dir.write("game/gta_sa.exe", "");
    dir.write("twins/gta_sa.exe", "");
    dir.write("twins/Gta_Sa.exe", "");
    dir.write("exact/GTA_SA.EXE", "");
    dir.write("exact/gta_sa.exe", "");
    dir.makeFolder("folder/GTA_SA.exe");
    const struct {
        std::string asked, chosen;
    } cases[] = {{dir / "game/GTA_SA.EXE", dir / "game/gta_sa.exe"},
                 {dir / "twins/GTA_SA.EXE", dir / "twins/GTA_SA.EXE"},
                 {dir / "exact/GTA_SA.EXE", dir / "exact/GTA_SA.EXE"},
                 {dir / "folder/GTA_SA.EXE", dir / "folder/GTA_SA.EXE"},
                 {dir / "game/GTA_SA.EX", dir / "game/GTA_SA.EX"},
                 {dir / "missing/GTA_SA.EXE", dir / "missing/GTA_SA.EXE"}};
    for (const auto& c : cases)
        EXPECT_EQ(fileIgnoringCase(c.asked), c.chosen) << c.asked;
}

} // namespace
