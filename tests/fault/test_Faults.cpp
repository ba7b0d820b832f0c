// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "DiskFaults.h"
#include "FileTransfer.h"
#include "FirstRunSetup.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "ListBox.h"
#include "Paths.h"
#include "RecordingGameStarter.h"
#include "SettingsInteger.h"
#include "SettingsText.h"
#include "TestMount.h"
#include "TestProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

enum class Operation { Launch, Setup, Import };

// What goes wrong, at the case's target.
enum class Fault {
    None,
    ReadOnlyFile, // the file has no write permission bit left
    ReadOnlyDisk, // the folder is a tmpfs of its own, remounted read-only
    FullDisk,     // the folder is a tmpfs of its own, filled to the last page
    OtherDisk,    // the folder is a tmpfs of its own, another file system than the rest
    Missing,      // the folder is gone
    FileInPlace,  // a file stands where the folder belongs
    Folder,       // a folder stands where the file belongs
    Unreadable,   // the file is there but cannot be read
    Unrecorded,   // the settings file holds no value for the key
    SaveFolder,   // the key holds the save folder itself, spelled another way
    Leftover,     // a copy cut short left its temporary in the folder
    Empty,        // the settings file holds the key with nothing after "="
    Unflushed,    // a flush of the folder fails with EIO, after `flushes` that succeed
    ReadFails,    // once the window is up, the next read of the file fails with `readError`
};

// The launch chooses B while A is installed; the setup is a first start; the
// import adds "C" to the launch's catalogue. Targets and texts name paths by
// placeholders: {prog} the program folder, {ini} the settings file, {saves}
// and {scripts} the game's folders, {A} and {B} the entries' folders, {in}
// the import's sources and {src} the folder of its script files.
struct Case {
    const char* name;
    Operation operation;
    Fault fault;
    std::string target;
    // The messages and errors shown, in order; prompts are left out.
    std::vector<std::string> shown;
    // Whether the operation recorded its result in the settings file.
    bool recorded;
    int flushes = 0;
    int readError = 0;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// A failed copy's message: its source, and the system's reason on a second line.
std::string copy(const std::string& source, const std::string& reason)
{
    return "message: Couldn't copy file " + source + "\n" + reason;
}

std::string missing(const std::string& folder)
{
    return "message: The folder " + folder +
           " cannot be found: its disk may not be mounted. Bring it back, then launch again.\nCan\u00B4t go "
           "further, sorry...";
}

const std::string NoSpace = "No space left on device";
const std::string ReadOnlyFs = "Read-only file system";
const std::string NoSuchFile = "No such file or directory";
const std::string NotAFolder = "Not a directory";
const std::string IsAFolder = "Is a directory";
const std::string Denied = "Permission denied";
const std::string IoError = "Input/output error";

const std::string WriteFailed = "error: Unable to write to {ini}.";

std::string readFailed(const std::string& reason)
{
    return "error: Unable to read {ini}\n" + reason + ".";
}
const std::string NotDeleted =
    "message: The save games in the save folder could not be deleted.\nCan\u00B4t go further, sorry...";
const std::string ReadOnlyProgramFolder =
    "message: The program's folder {prog} cannot be written to. Copy the folder to a place you can write to, "
    "or install the package.\nRead-only file system\nCan\u00B4t go further, sorry...";

// The one message of a backup that is not whole, naming the copies that failed.
std::string backupNotWhole(const std::vector<std::string>& sources, const std::string& reason)
{
    std::string lines;
    for (const std::string& source : sources)
        lines += "Couldn't copy file " + source + "\n" + reason + "\n";
    return "message: The unmodded game could not be backed up into {prog}/original. Nothing was recorded.\n" +
           lines + "Can\u00B4t go further, sorry...";
}

std::string wholeBackupFailed(const std::string& reason)
{
    return backupNotWhole({"{prog}/original.bmp", "{scripts}main.scm", "{scripts}script.img",
                           "{saves}GTASAsf1.b", "{saves}GTASAsf3.b"},
                          reason);
}

const std::string NoSaveGameFolder =
    "message: A MOD in the list has no savegame folder recorded.\nCan\u00B4t go further, sorry...";

const std::string SaveGameFolderIsSaveFolder =
    "message: The savegame folder of A is the game's save folder itself, {saves}./: its save games cannot be "
    "kept apart from the game's. Give it its own SAVEGAME folder in the settings file; until then it cannot "
    "be launched.";
// An import's answer refused when it is given: the question comes back, and is cancelled.
const std::string NoScreenshot =
    "message: You need to point out where screenshot is.\nCan\u00B4t add a mod...";
const std::string NoDescription =
    "message: You need to point out where description file is.\nCan\u00B4t add a mod...";
const std::string NoModdedFiles =
    "message: You need to point out where modded files are.\nCan\u00B4t add a mod...";

const Operation Launch = Operation::Launch;
const Operation Setup = Operation::Setup;
const Operation Import = Operation::Import;

const Case Cases[] = {
    {"LaunchUnfaulted", Launch, Fault::None, "", {}, true},
    {"LaunchReadOnlySettingsFile", Launch, Fault::ReadOnlyFile, "{ini}", {WriteFailed}, false},
    // Refused at the start, before anything.
    {"LaunchReadOnlyProgramFolder", Launch, Fault::ReadOnlyDisk, "{prog}", {ReadOnlyProgramFolder}, false},
    {"LaunchReadOnlySaveFolder", Launch, Fault::ReadOnlyDisk, "{saves}", {NotDeleted}, false},
    {"LaunchMissingSaveFolder", Launch, Fault::Missing, "{saves}", {missing("{saves}")}, false},
    {"LaunchMissingChosenModFolder", Launch, Fault::Missing, "{B}", {missing("{B}")}, false},
    {"LaunchMissingLastModFolder",
     Launch,
     Fault::Missing,
     "{A}",
     {copy("{saves}GTASAsf1.b", NoSuchFile), copy("{saves}GTASAsf2.b", NoSuchFile)},
     false},
    {"LaunchScriptSourceIsAFolder",
     Launch,
     Fault::Folder,
     "{B}main.scm",
     {copy("{B}main.scm", IsAFolder)},
     true},
    // A folder is no slot to back up: the launch is refused, naming it.
    {"LaunchFolderNamedLikeASlot",
     Launch,
     Fault::Folder,
     "{saves}GTASAsf7.b",
     {copy("{saves}GTASAsf7.b", IsAFolder)},
     false},
    // Slot 1 is moved before slot 2 is refused: it is moved back.
    {"LaunchFolderNamedLikeASlotOfTheLastMod",
     Launch,
     Fault::Folder,
     "{A}GTASAsf2.b",
     {copy("{saves}GTASAsf2.b", IsAFolder)},
     false},
    {"LaunchUnreadableSlotInTheSaveFolder",
     Launch,
     Fault::Unreadable,
     "{saves}GTASAsf2.b",
     {copy("{saves}GTASAsf2.b", Denied)},
     false},
    {"LaunchUnreadableSlotOfTheChosenMod",
     Launch,
     Fault::Unreadable,
     "{B}GTASAsf3.b",
     {copy("{B}GTASAsf3.b", Denied)},
     true},
    {"LaunchFullProgramDisk",
     Launch,
     Fault::FullDisk,
     "{prog}",
     {copy("{saves}GTASAsf1.b", NoSpace), copy("{saves}GTASAsf2.b", NoSpace)},
     false},
    {"LaunchFullSaveDisk", Launch, Fault::FullDisk, "{saves}", {copy("{B}GTASAsf4.b", NoSpace)}, true},
    // Slot 1 would replace A's stored copy, which cannot be kept: slot 2,
    // already moved, goes back.
    {"LaunchVersionsFolderCannotBeMade",
     Launch,
     Fault::FileInPlace,
     "{A}versions",
     {copy("{saves}GTASAsf1.b", NotAFolder)},
     false},
    {"LaunchFullScriptsDisk",
     Launch,
     Fault::FullDisk,
     "{scripts}",
     {copy("{B}main.scm", NoSpace), copy("{B}script.img", NoSpace)},
     true},
    // Slots cannot be moved between file systems: they are copied and deleted.
    {"LaunchSaveFolderOnAnotherDisk", Launch, Fault::OtherDisk, "{saves}", {}, true},
    {"LaunchLastModFolderOnAnotherDisk", Launch, Fault::OtherDisk, "{A}", {}, true},
    {"LaunchLastModFolderOnAFullDisk",
     Launch,
     Fault::FullDisk,
     "{A}",
     {copy("{saves}GTASAsf1.b", NoSpace), copy("{saves}GTASAsf2.b", NoSpace)},
     false},
    {"LaunchChosenModWithoutSaveGameFolder",
     Launch,
     Fault::Unrecorded,
     "SAVEGAME2",
     {NoSaveGameFolder},
     false},
    {"LaunchLastModWithoutSaveGameFolder", Launch, Fault::Unrecorded, "SAVEGAME1", {NoSaveGameFolder}, false},
    {"LaunchLastModSavesInTheSaveFolder",
     Launch,
     Fault::SaveFolder,
     "SAVEGAME1",
     // Said at the start, and again at the launch it refuses.
     {SaveGameFolderIsSaveFolder, SaveGameFolderIsSaveFolder},
     false},
    {"LaunchLeftoverInProgramFolder", Launch, Fault::Leftover, "{prog}", {}, true},
    {"LaunchLeftoverInSaveFolder", Launch, Fault::Leftover, "{saves}", {}, true},
    {"LaunchLeftoverInScriptsFolder", Launch, Fault::Leftover, "{scripts}", {}, true},
    {"LaunchLeftoverInLastModFolder", Launch, Fault::Leftover, "{A}", {}, true},
    {"LaunchChosenModWithEmptySaveGameFolder", Launch, Fault::Empty, "SAVEGAME2", {NoSaveGameFolder}, false},
    {"LaunchLastModWithEmptySaveGameFolder", Launch, Fault::Empty, "SAVEGAME1", {NoSaveGameFolder}, false},
    {"LaunchUnflushedBackup",
     Launch,
     Fault::Unflushed,
     "{A}",
     {copy("{saves}GTASAsf1.b", IoError), copy("{saves}GTASAsf2.b", IoError)},
     false},
    {"LaunchUnflushedDeletes", Launch, Fault::Unflushed, "{saves}", {NotDeleted}, false},
    // The new settings file is in place, but may not be on disk.
    {"LaunchUnflushedLastMod", Launch, Fault::Unflushed, "{prog}", {WriteFailed}, true, 1},
    {"LaunchUnflushedRecord",
     Launch,
     Fault::Unflushed,
     "{prog}",
     {"error: Unable to write to {prog}/Quorvane.LAUNCH."},
     false},
    // Past LASTMOD the program folder is not flushed: the record's removal
    // needs none, since finishing a record that a power cut brings back
    // backs up the game's saves first.
    {"LaunchProgramFolderUnflushedAfterLastMod", Launch, Fault::Unflushed, "{prog}", {}, true, 2},
    // Read as its default, LASTMOD would file the save folder's slots under ORIGINAL.
    {"LaunchSettingsFileReadFails", Launch, Fault::ReadFails, "{ini}", {readFailed(IoError)}, false, 0, EIO},
    // The install flushes neither the save folder nor the script folder: until
    // its record is removed, a crash has the next start make it again.
    {"LaunchSaveFolderUnflushedAfterItsEmptying", Launch, Fault::Unflushed, "{saves}", {}, true, 1},
    {"LaunchScriptsFolderUnflushed", Launch, Fault::Unflushed, "{scripts}", {}, true},

    {"SetupUnfaulted", Setup, Fault::None, "", {}, true},
    {"SetupReadOnlySettingsFile", Setup, Fault::ReadOnlyFile, "{ini}", {WriteFailed}, false},
    {"SetupReadOnlyProgramFolder", Setup, Fault::ReadOnlyDisk, "{prog}", {ReadOnlyProgramFolder}, false},
    {"SetupReadOnlySaveFolder", Setup, Fault::ReadOnlyDisk, "{saves}", {}, true},
    {"SetupMissingSaveFolder", Setup, Fault::Missing, "{saves}", {}, true},
    // What stands where the backup folder belongs is kept aside, like an earlier backup.
    {"SetupFileWhereTheBackupFolderBelongs",
     Setup,
     Fault::FileInPlace,
     "{prog}/original",
     {"message: The earlier backup of the unmodded game is kept in {kept}."},
     true},
    {"SetupScriptSourceIsAFolder",
     Setup,
     Fault::Folder,
     "{scripts}main.scm",
     {backupNotWhole({"{scripts}main.scm"}, IsAFolder)},
     false},
    {"SetupUnreadableSlot",
     Setup,
     Fault::Unreadable,
     "{saves}GTASAsf3.b",
     {backupNotWhole({"{saves}GTASAsf3.b"}, Denied)},
     false},
    {"SetupFullProgramDisk", Setup, Fault::FullDisk, "{prog}", {wholeBackupFailed(NoSpace)}, false},
    {"SetupLeftoverInBackupFolder", Setup, Fault::Leftover, "{prog}/original", {}, true},
    {"SetupUnflushedBackup", Setup, Fault::Unflushed, "{prog}/original", {wholeBackupFailed(IoError)}, false},
    {"SetupUnflushedSettingsFile", Setup, Fault::Unflushed, "{prog}", {WriteFailed}, true},
    // Read as defaults, it would set the program up again over its own state.
    {"SetupSettingsFileIsAFolder", Setup, Fault::Folder, "{ini}", {readFailed(IsAFolder)}, false},
    {"SetupUnreadableSettingsFile", Setup, Fault::Unreadable, "{ini}", {readFailed(Denied)}, false},

    {"ImportUnfaulted", Import, Fault::None, "", {}, true},
    {"ImportReadOnlySettingsFile", Import, Fault::ReadOnlyFile, "{ini}", {WriteFailed}, false},
    {"ImportReadOnlyProgramFolder", Import, Fault::ReadOnlyDisk, "{prog}", {ReadOnlyProgramFolder}, false},
    {"ImportReadOnlySaveFolder", Import, Fault::ReadOnlyDisk, "{saves}", {}, true},
    {"ImportMissingSaveFolder", Import, Fault::Missing, "{saves}", {}, true},
    {"ImportMissingModdedFolder",
     Import,
     Fault::Missing,
     "{src}",
     {"message: The folder {src} has no main.scm. A MOD's script files, main.scm and script.img, come "
      "together from one folder: choose a folder that holds both.",
      NoModdedFiles},
     false},
    {"ImportDescriptionIsAFolder",
     Import,
     Fault::Folder,
     "{in}/about.txt",
     {"error: Cannot open file {in}/about.txt.", NoDescription},
     false},
    {"ImportUnreadableScreenshot",
     Import,
     Fault::Unreadable,
     "{in}/shot.bmp",
     {"error: Cannot open file {in}/shot.bmp.", NoScreenshot},
     false},
    {"ImportFullProgramDisk", Import, Fault::FullDisk, "{prog}", {copy("{in}/shot.bmp", NoSpace)}, false},
    {"ImportSettingsFileReadFails",
     Import,
     Fault::ReadFails,
     "{ini}",
     {readFailed(Denied)},
     false,
     0,
     EACCES},
    {"ImportUnflushedSettingsFile", Import, Fault::Unflushed, "{prog}", {WriteFailed}, true},
};

// A small tmpfs mounted on a folder, so that the folder can become read-only
// or full for root too.
class Tmpfs {
public:
    // "" once mounted, otherwise why it could not be.
    std::string mount(const std::string& folder)
    {
        return mount_.mount({"-t", "tmpfs", "-o", "size=1m", "tmpfs"}, folder);
    }

    void setReadOnly(bool readOnly) const
    {
        EXPECT_EQ(mount_.remount(readOnly ? "remount,ro" : "remount,rw"), "");
    }

    void fill() const
    {
        QFile filler(fillerPath());
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) { }
    }

    void empty() const { QFile::remove(fillerPath()); }

private:
    QString fillerPath() const { return QString::fromStdString(mount_.folder()) + "/filler"; }

    TestMount mount_;
};

bool holdsCopyTemporaries(const std::string& folder)
{
    return !QDir(QString::fromStdString(folder))
                .entryList({".quorvane-copy-*"}, QDir::Files | QDir::Hidden)
                .isEmpty();
}

void removeAll(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (QFileInfo(name).isDir() && !QFileInfo(name).isSymLink())
        QDir(name).removeRecursively();
    else
        QFile::remove(name);
}

class FaultMatrix : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        const Case& c = GetParam();
        prog = program.dir.path();
        saves = outside.makeFolder("saves") + "/";
        scripts = outside / "game/data/script/";
        exe = outside / "game/gta_sa.exe";
        in = outside / "in";
        folders = {prog + "/original/"};
        if (c.operation != Operation::Setup)
            folders.insert(folders.end(), {prog + "/mod1/", prog + "/mod2/", prog + "/mod3/"});
        installed = c.operation == Operation::Setup ? 0 : 1;
        if (c.fault == Fault::ReadOnlyDisk || c.fault == Fault::FullDisk || c.fault == Fault::OtherDisk) {
            const std::string folder = expand(c.target);
            QDir().mkpath(QString::fromStdString(folder));
            if (const std::string why = disk.mount(folder.substr(0, folder.find_last_not_of('/') + 1));
                !why.empty())
                GTEST_SKIP() << "needs a tmpfs of its own, which only root can mount: " << why;
        }
        makeWorld(c.operation);
        applyFault();
        if (IsSkipped())
            return;
        before = program.settings();
        takeStock();
    }

    std::string expand(std::string text) const
    {
        const std::pair<std::string, std::string> names[] = {{"{prog}", prog},
                                                             {"{ini}", program.settingsPath()},
                                                             {"{saves}", saves},
                                                             {"{scripts}", scripts},
                                                             {"{A}", prog + "/mod1/"},
                                                             {"{B}", prog + "/mod2/"},
                                                             {"{in}", in},
                                                             {"{src}", in + "/src"},
                                                             {"{kept}", keptBackup()}};
        for (const auto& [name, value] : names)
            for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
                text.replace(at, name.size(), value);
        return text;
    }

    // The folder an earlier backup was kept in, "" while there is none.
    std::string keptBackup() const
    {
        const QStringList kept = QDir(QString::fromStdString(prog)).entryList({"original-*"});
        return kept.isEmpty() ? std::string() : prog + "/" + kept.front().toStdString();
    }

    // A game with its script files. For the setup, save slots 1 and 3 and the
    // picture beside the program. Otherwise three entries with slots of their
    // own, A installed with newer slots 1 and 2 in the save folder, and the
    // files of a mod to import.
    void makeWorld(Operation operation)
    {
        outside.write("game/data/script/main.scm", "main game");
        outside.write("game/data/script/script.img", "img game");
        outside.write("game/gta_sa.exe", "game");
        if (operation == Operation::Setup) {
            program.dir.write("original.bmp", bitmapBytes(4, 4, Qt::gray));
            putSlots(saves, {{1, "g1"}, {3, "g3"}});
            return;
        }
        // A's script files, as its launch installed them.
        outside.write("game/data/script/main.scm", "main A");
        outside.write("game/data/script/script.img", "img A");
        const std::string shot = program.dir.write("shot.bmp", bitmapBytes(4, 4, Qt::red));
        const std::vector<Slots> own = {{{2, "o2"}}, {{1, "a1 old"}}, {{1, "b1"}, {3, "b3"}, {4, "b4"}}};
        const char* names[] = {"ORIGINAL", "A", "B"};
        SettingsText settings;
        settings.game(saves, exe, scripts).lastMod("1");
        for (std::size_t e = 0; e < own.size(); ++e) {
            const std::string folder = folders[e].substr(prog.size() + 1);
            program.dir.write(folder + "main.scm", std::string("main ") + names[e]);
            program.dir.write(folder + "script.img", std::string("img ") + names[e]);
            putSlots(folders[e], own[e]);
            settings.entry(static_cast<int>(e), names[e], "about", shot, folders[e], folders[e]);
        }
        putSlots(saves, {{1, "a1 new"}, {2, "a2"}});
        program.writeSettings(settings);
        outside.write("in/shot.bmp", bitmapBytes(4, 4, Qt::green));
        outside.write("in/about.txt", "about C\n");
        outside.write("in/src/main.scm", "main C");
        outside.write("in/src/script.img", "img C");
    }

    void applyFault()
    {
        const Case& c = GetParam();
        const std::string target = expand(c.target);
        const QString path = QString::fromStdString(target);
        switch (c.fault) {
        case Fault::None:
            break;
        case Fault::ReadOnlyFile:
            if (!QFileInfo::exists(path))
                QFile(path).open(QIODevice::WriteOnly);
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            break;
        case Fault::ReadOnlyDisk:
            disk.setReadOnly(true);
            break;
        case Fault::FullDisk:
            disk.fill();
            break;
        case Fault::OtherDisk:
            break;
        case Fault::Missing:
            removeAll(target);
            break;
        case Fault::FileInPlace:
            removeAll(target);
            ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
            break;
        case Fault::Folder:
            removeAll(target);
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case Fault::Unreadable:
            removeAll(target);
            if (!makeUnreadableFile(target))
                GTEST_SKIP() << "needs a file that cannot be read, which this system does not offer";
            break;
        case Fault::Unrecorded:
            replaceSetting(c.target, "");
            break;
        case Fault::SaveFolder:
            replaceSetting(c.target, c.target + "=" + saves + "./\r\n");
            break;
        case Fault::Leftover:
            ASSERT_TRUE(QDir().mkpath(path));
            ASSERT_TRUE(QFile(QDir(path).filePath(".quorvane-copy-k3Xq9Z")).open(QIODevice::WriteOnly));
            break;
        case Fault::Empty:
            replaceSetting(c.target, c.target + "=\r\n");
            break;
        case Fault::Unflushed:
            ASSERT_TRUE(QDir().mkpath(path));
            failFolderFlush(target, c.flushes);
            break;
        case Fault::ReadFails:
            break; // armed by runOperation, once the activation has read the file
        }
    }

    // Puts `line` in place of the key's line, keeping its value for liftFault.
    void replaceSetting(const std::string& key, const std::string& line)
    {
        std::string settings = program.settings();
        const auto at = settings.find(key + "=");
        const auto end = settings.find("\r\n", at);
        recordedValue = settings.substr(at + key.size() + 1, end - at - key.size() - 1);
        settings.replace(at, end + 2 - at, line);
        program.writeSettings(settings);
    }

    // Undoes the fault, bringing back nothing that the fault took away.
    void liftFault()
    {
        const Case& c = GetParam();
        const std::string target = expand(c.target);
        const QString path = QString::fromStdString(target);
        switch (c.fault) {
        case Fault::None:
            break;
        case Fault::ReadOnlyFile:
            QFile::setPermissions(path,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            break;
        case Fault::ReadOnlyDisk:
            disk.setReadOnly(false);
            break;
        case Fault::FullDisk:
            disk.empty();
            break;
        case Fault::OtherDisk:
            break;
        case Fault::Missing:
        case Fault::FileInPlace:
            removeAll(target);
            QDir().mkpath(path);
            break;
        case Fault::Folder:
        case Fault::Unreadable:
            removeAll(target);
            break;
        case Fault::Leftover:
            break;
        case Fault::Unflushed:
            failFolderFlush(target, -1);
            break;
        case Fault::ReadFails:
            failFileRead(target, -1, 0);
            break;
        case Fault::Unrecorded:
        case Fault::SaveFolder:
        case Fault::Empty:
            IniFile(program.settingsPath()).writeString("MODS", c.target, recordedValue);
            break;
        }
    }

    // Every slot there is now: the newest of each entry is the one in the save
    // folder for the installed entry, otherwise the one in the entry's folder.
    void takeStock()
    {
        newest.assign(folders.size(), {});
        known.assign(folders.size(), {});
        for (std::size_t e = 0; e < folders.size(); ++e)
            for (const auto& slot : slotsIn(folders[e])) {
                newest[e].insert(slot);
                known[e].insert(slot);
            }
        for (const auto& [n, content] : slotsIn(saves)) {
            newest[installed][n] = content;
            known[installed].insert({n, content});
        }
    }

    void runOperation()
    {
        const Case& c = GetParam();
        switch (c.operation) {
        case Operation::Launch:
            form = program.start();
            if (application.terminated())
                break;
            armReadFault();
            ASSERT_EQ(partsOf(*form).modList->count(), 3);
            partsOf(*form).modList->setItemIndex(2);
            application.guard([&] { form->launchSelectedMod(); });
            break;
        case Operation::Setup:
            answerSetup();
            form = program.start();
            break;
        case Operation::Import:
            form = program.start();
            if (application.terminated())
                break;
            armReadFault();
            program.dialogs->answerInput("C");
            // A question whose answer is refused is asked again: that time cancelled.
            for (const std::string& file : {in + "/shot.bmp", in + "/about.txt", in + "/src/main.scm"}) {
                program.dialogs->answerOpen(file);
                if (expand(c.target) == file || expand(c.target) == folderOf(file)) {
                    program.dialogs->answerOpen(std::nullopt);
                    break;
                }
            }
            application.guard([&] { form->importMod(); });
            break;
        }
    }

    void armReadFault() const
    {
        const Case& c = GetParam();
        if (c.fault == Fault::ReadFails)
            failFileRead(expand(c.target), 0, c.readError);
    }

    void answerSetup() const
    {
        program.dialogs->answerOpen(saves + "GTASAsf1.b");
        program.dialogs->answerOpen(exe);
    }

    std::vector<std::string> messagesShown() const
    {
        std::vector<std::string> shown;
        for (const std::string& line : program.dialogs->shown)
            if (line.starts_with("message: ") || line.starts_with("error: "))
                shown.push_back(line);
        return shown;
    }

    std::string settingsRecorded() const
    {
        switch (GetParam().operation) {
        case Operation::Launch: {
            std::string settings = before;
            return settings.replace(settings.find("LASTMOD=1"), 9, "LASTMOD=2");
        }
        case Operation::Setup:
            return SettingsText()
                .game(saves, exe, scripts)
                .lastMod("0")
                .entry(0, "ORIGINAL", "Play original GTA San Andreas unmodded game",
                       folders[0] + "original.bmp", folders[0], folders[0]);
        case Operation::Import:
            return SettingsText(before, "MODS")
                .entry(3, "C", "about C", folders[3] + "sshot.bmp", folders[3], folders[3]);
        }
        return {};
    }

    // As the next start finds them: the save folder holds only the newest
    // slots of the entry that LASTMOD names, each entry's folder only slots
    // of its own, and every slot's newest content is in one of the two.
    void expectEverySlotWithItsEntry() const
    {
        const IniFile settings(program.settingsPath());
        const QFileInfo file(QString::fromStdString(program.settingsPath()));
        if ((file.exists() && !(file.isFile() && file.isReadable())) ||
            setupNeeded(readGameFolders(settings))) {
            // The backup may have been made before the failed write: a copy
            // that the next setup makes again. A settings file that cannot be
            // read records nothing either.
            EXPECT_EQ(slotsIn(saves), newest[0]) << "nothing recorded, nothing moved";
            for (const auto& slot : slotsIn(folders[0]))
                EXPECT_TRUE(newest[0].contains(slot.first) && newest[0].at(slot.first) == slot.second);
            return;
        }
        const auto lastMod = static_cast<std::size_t>(
            parseSettingsInteger(settings.readString("DESCRIPTION", "LASTMOD", "0")));
        ASSERT_LT(lastMod, folders.size());
        const Slots live = slotsIn(saves);
        for (const auto& [n, content] : live)
            EXPECT_TRUE(newest[lastMod].contains(n) && newest[lastMod].at(n) == content)
                << "slot " << n << " in the save folder is not the newest of entry " << lastMod;
        for (std::size_t e = 0; e < folders.size(); ++e) {
            const Slots own = slotsIn(folders[e]);
            for (const auto& slot : own)
                EXPECT_TRUE(known[e].contains(slot))
                    << "slot " << slot.first << " of another entry in entry " << e;
            for (const auto& [n, content] : newest[e]) {
                const bool kept = (e == lastMod && live.contains(n) && live.at(n) == content) ||
                                  (own.contains(n) && own.at(n) == content);
                EXPECT_TRUE(kept) << "the newest slot " << n << " of entry " << e << " is lost";
            }
        }
    }

    // With the fault gone, a later start launches ORIGINAL: every entry's
    // folder then holds exactly its newest slots, and the save folder ORIGINAL's.
    void expectTheNextLaunchRight()
    {
        const Case& c = GetParam();
        liftFault();
        const bool launchLeft = QFile::exists(QString::fromStdString(prog + "/Quorvane.LAUNCH"));
        form.reset();
        program.restart();
        if (setupNeeded(readGameFolders(IniFile(program.settingsPath()))))
            answerSetup();
        form = program.start();
        // A launch left by a failed install is finished at the next start,
        // once the fault is gone: a file that it took away stays missing.
        const bool finished = !QFile::exists(QString::fromStdString(prog + "/Quorvane.LAUNCH"));
        if (launchLeft && (c.fault == Fault::FullDisk || c.fault == Fault::Unflushed)) {
            EXPECT_TRUE(finished) << "the launch left is finished at the next start";
        }
        if (launchLeft && finished) {
            EXPECT_EQ(outside.read("game/data/script/main.scm"), "main B");
            EXPECT_EQ(slotsIn(saves), slotsIn(folders[2])) << "B's slots installed whole";
        }
        if (partsOf(*form).modList->count() == 0) {
            // Entry 0 lacks its picture and is not listed, so nothing can be
            // launched: its slots must still be where they were.
            EXPECT_EQ(slotsIn(saves), newest[0]) << "the save folder";
            return;
        }
        // Every entry recorded is listed: none was recorded in part.
        const IniFile settings(program.settingsPath());
        int recorded = 0;
        while (settings.readString("MODS", "NAME" + std::to_string(recorded), "VAZIO") != "VAZIO")
            ++recorded;
        EXPECT_EQ(partsOf(*form).modList->count(), recorded) << "entries listed";
        partsOf(*form).modList->setItemIndex(0);
        application.guard([&] { form->launchSelectedMod(); });
        EXPECT_EQ(slotsIn(saves), newest[0]) << "the save folder";
        for (std::size_t e = 0; e < folders.size(); ++e)
            EXPECT_EQ(slotsIn(folders[e]), newest[e]) << "entry " << e;
    }

    TestProgram program;
    RecordingGameStarter shell;
    TempFolder outside;
    Tmpfs disk;
    std::unique_ptr<MainWindow> form;
    std::string prog, saves, scripts, exe, in, before, recordedValue;
    std::vector<std::string> folders; // each entry's folder, by index
    std::size_t installed = 0;
    std::vector<Slots> newest;
    std::vector<std::set<std::pair<int, std::string>>> known;
};

TEST_P(FaultMatrix, ShowsTheFaultAndKeepsEverySlotWithItsEntry)
{
    const Case& c = GetParam();
    runOperation();

    std::vector<std::string> shown;
    for (const std::string& text : c.shown)
        shown.push_back(expand(text));
    EXPECT_EQ(messagesShown(), shown);
    EXPECT_EQ(program.settings(), c.recorded ? settingsRecorded() : before);
    expectEverySlotWithItsEntry();
    if (c.operation == Operation::Launch) {
        // Whatever went wrong, the game is not started on it.
        EXPECT_EQ(shell.started.empty(), !c.shown.empty()) << "the game started after a fault";
        if (!c.recorded) {
            EXPECT_FALSE(QFile::exists(QString::fromStdString(prog + "/Quorvane.LAUNCH")))
                << "a refused launch left its record for the next start to carry out";
        }
    }
    for (const std::string& folder : {prog, saves, scripts})
        EXPECT_FALSE(holdsCopyTemporaries(folder)) << "a failed copy left its temporary in " << folder;
    for (const std::string& folder : folders)
        EXPECT_FALSE(holdsCopyTemporaries(folder)) << "a failed copy left its temporary in " << folder;
    expectTheNextLaunchRight();
}

INSTANTIATE_TEST_SUITE_P(, FaultMatrix, ::testing::ValuesIn(Cases),
                         [](const auto& row) { return std::string(row.param.name); });

// Read as defaults at start-up, a configured program's settings would ask the
// first-start questions and back the installed mod up as the unmodded game.
TEST(StartUpFault, ASettingsFileThatCannotBeReadAsksNothingAndChangesNothing)
{
    TestProgram program;
    TempFolder outside;
    const std::string saves = outside.makeFolder("saves") + "/";
    const std::string exe = outside.write("game/gta_sa.exe", "game");
    const std::string scripts = outside / "game/data/script/";
    outside.write("game/data/script/main.scm", "main of the mod installed");
    putSlots(saves, {{1, "mod's slot"}});
    const std::string original = program.dir / "original/";
    program.dir.write("original/main.scm", "main unmodded");
    program.dir.write("original/original.bmp", bitmapBytes(4, 4, Qt::gray));
    putSlots(original, {{1, "unmodded slot"}});
    program.writeSettings(
        SettingsText()
            .game(saves, exe, scripts)
            .lastMod("0")
            .entry(0, "ORIGINAL", "unmodded", original + "original.bmp", original, original));
    const std::string settings = program.settings();
    const auto before = filesUnder(original);

    failFileRead(program.settingsPath(), 0, EIO);
    const auto form = program.start();
    failFileRead(program.settingsPath(), -1, 0);

    EXPECT_EQ(program.dialogs->shown,
              std::vector<std::string>{"error: Unable to read " + program.settingsPath() +
                                       "\nInput/output error."});
    EXPECT_EQ(program.settings(), settings);
    EXPECT_EQ(filesUnder(original), before);
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "mod's slot"}}));
}

} // namespace
