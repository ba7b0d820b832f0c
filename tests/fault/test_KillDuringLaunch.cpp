#include "Application.h"
#include "FileTransfer.h"
#include "ListBox.h"
#include "RecordingShell.h"
#include "SettingsText.h"
#include "SlotVersions.h"
#include "TestProgram.h"
#include "launchchild/FileVersion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

namespace {

// Enough for each run in CI; a long run by hand sets QUORVANE_KILLS.
int Kills()
{
    const char* kills = std::getenv("QUORVANE_KILLS");
    return kills != nullptr ? std::stoi(kills) : 60;
}

// The newest generation of every slot of every entry, slots counted from 1.
using Generations = std::array<std::array<int, KillSlots + 1>, KillEntries>;

std::string ReadBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

bool HoldsCopyTemporaries(const std::string& folder)
{
    return !QDir(QString::fromStdString(folder))
                .entryList({".quorvane-copy-*"}, QDir::Files | QDir::Hidden)
                .isEmpty();
}

// The read and write calls that process `pid` has made so far: how far its
// work has got, whatever the speed of the machine.
long IoCalls(qint64 pid)
{
    QFile io(QString("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    long calls = 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("syscr:") || line.startsWith("syscw:"))
            calls += line.mid(6).trimmed().toLong();
    return calls;
}

unsigned Seed()
{
    const char* fixed = std::getenv("QUORVANE_KILL_SEED");
    return fixed != nullptr ? static_cast<unsigned>(std::stoul(fixed)) : std::random_device{}();
}

// What a killed child said before it died.
struct ChildReport {
    bool diedInLaunch = false;
    bool diedInBringBack = false;
    int bringBacks = 0;
    std::vector<std::string> shown;
};

// A configured program with three entries whose files are large, entry 0
// installed; a child launches entries, and brings back versions of entries
// not installed, until it is killed, and the program, started again here,
// must then find every slot whole and with its entry.
class KillDuringLaunch : public ::testing::Test {
protected:
    void SetUp() override
    {
        saves = outside.MakeFolder("saves") + "/";
        scripts = outside.MakeFolder("game/data/script") + "/";
        exe = outside.Write("game/gta_sa.exe", "game");
        for (int e = 0; e < KillEntries; ++e) {
            folders[e] = program.Dir.MakeFolder(e == 0 ? "original" : "mod" + std::to_string(e)) + "/";
            for (const std::string file : {"main.scm", "script.img"})
                WriteBytes(folders[e] + file, VersionBytes({ScriptTag(e, file), 0}, ScriptSize));
            for (int s = 1; s <= KillSlots; ++s)
                WriteBytes(folders[e] + SaveSlotName(s), VersionBytes({SlotTag(e, s), 0}, SlotSize));
        }
        for (const std::string file : {"main.scm", "script.img"})
            WriteBytes(scripts + file, ReadBytes(folders[0] + file));
        for (int s = 1; s <= KillSlots; ++s)
            WriteBytes(saves + SaveSlotName(s), ReadBytes(folders[0] + SaveSlotName(s)));
        screenshot = program.Dir.Write("shot.bmp", BitmapBytes(4, 4, Qt::red));
        program.WriteSettings(SettingsWith(0));
    }

    // The settings file as the program leaves it with `lastMod` launched last.
    std::string SettingsWith(int lastMod) const
    {
        SettingsText text;
        text.Game(saves, exe, scripts).LastMod(std::to_string(lastMod));
        for (int e = 0; e < KillEntries; ++e)
            text.Entry(e, "entry " + std::to_string(e), "d", screenshot, folders[e], folders[e]);
        return text;
    }

    // A later start of the program, which finishes a launch cut short.
    void StartHere()
    {
        form.reset();
        program.Restart();
        program.Dialogs->Shown.clear();
        form = program.Start();
        ASSERT_EQ(form->ModList->Count(), KillEntries);
    }

    // Entry `k` launched as the user does, in the program started last.
    void LaunchHere(int k)
    {
        program.Dialogs->Shown.clear();
        form->ModList->SetItemIndex(k);
        ASSERT_TRUE(WaitForGameToQuit(exe, form->StartedGame)) << "the game the child started still runs";
        Application.Guard([&] { form->ModListDblClick(); });
    }

    // The generation of every slot in `folder`, which must each be whole and
    // belong to `entry`.
    std::map<int, int> SlotsOf(const std::string& folder, int entry) const
    {
        std::map<int, int> found;
        for (int s = 1; s <= 8; ++s) {
            const std::string path = folder + SaveSlotName(s);
            if (!QFileInfo(QString::fromStdString(path)).isFile())
                continue;
            const auto version = VersionOf(ReadBytes(path));
            EXPECT_TRUE(version && version->tag == SlotTag(entry, s))
                << path << " holds " << (version ? version->tag : "a torn file");
            if (version && version->tag == SlotTag(entry, s))
                found[s] = version->generation;
        }
        return found;
    }

    // The kept versions of each entry's slots: each whole and of its slot,
    // and every one kept before still there, unless ten newer ones are.
    void ExpectEveryVersionKept()
    {
        for (int e = 0; e < KillEntries; ++e)
            for (int s = 1; s <= KillSlots; ++s) {
                const std::vector<std::string> now = SlotVersions(folders[e], s);
                for (const std::string& version : now) {
                    const auto held = VersionOf(ReadBytes(version));
                    EXPECT_TRUE(held && held->tag == SlotTag(e, s))
                        << version << " holds " << (held ? held->tag : "a torn file");
                }
                for (const std::string& before : keptVersions[e][s]) {
                    // A kill between a keep and its pruning leaves one more.
                    const auto tenth = static_cast<std::size_t>(KeptVersionsPerSlot) - 1;
                    const bool beyondTheNewest = now.size() > tenth && before < now[tenth];
                    EXPECT_TRUE(beyondTheNewest || std::find(now.begin(), now.end(), before) != now.end())
                        << "the kept version " << before << " is lost";
                }
                keptVersions[e][s] = now;
            }
    }

    void ExpectWholeScripts() const
    {
        for (const std::string file : {"main.scm", "script.img"}) {
            const auto version = VersionOf(ReadBytes(scripts + file));
            EXPECT_TRUE(version && version->tag.ends_with("/" + file))
                << file << " holds " << (version ? version->tag : "a torn file");
        }
    }

    // Whatever moment the kill struck: the settings file is whole, every slot
    // is whole and with the entry it belongs to, the save folder holds only
    // slots of the entry that LASTMOD names and newer than that entry's own
    // copies, and no slot is older than its newest known save. `newest` then
    // becomes what the folders hold.
    void ExpectNothingTornOrMixed()
    {
        int lastMod = -1;
        for (int m = 0; m < KillEntries; ++m)
            if (program.Settings() == SettingsWith(m))
                lastMod = m;
        ASSERT_NE(lastMod, -1) << "torn settings file:\n" << program.Settings();
        const std::map<int, int> saved = SlotsOf(saves, lastMod);
        for (int e = 0; e < KillEntries; ++e) {
            std::map<int, int> own = SlotsOf(folders[e], e);
            for (int s = 1; s <= KillSlots; ++s) {
                const bool live = e == lastMod && saved.contains(s);
                ASSERT_TRUE(live || own.contains(s)) << "slot " << s << " of entry " << e << " is lost";
                if (live && own.contains(s)) {
                    EXPECT_GE(saved.at(s), own[s]) << "slot " << s << " of entry " << e;
                }
                const int present = live ? saved.at(s) : own[s];
                EXPECT_GE(present, newest[e][s]) << "slot " << s << " of entry " << e << " went back";
                newest[e][s] = present;
            }
        }
        ExpectWholeScripts();
        ExpectEveryVersionKept();
    }

    // Once the program has started again: the game is wholly the entry that
    // LASTMOD names, its every slot and both script files, and the journal is
    // gone; a launch finished here said so.
    void ExpectFullySwitched() const
    {
        int lastMod = -1;
        for (int m = 0; m < KillEntries; ++m)
            if (program.Settings() == SettingsWith(m))
                lastMod = m;
        ASSERT_NE(lastMod, -1) << "torn settings file:\n" << program.Settings();
        EXPECT_EQ(SlotsOf(saves, lastMod).size(), static_cast<std::size_t>(KillSlots)) << "the save folder";
        for (const std::string file : {"main.scm", "script.img"}) {
            const auto version = VersionOf(ReadBytes(scripts + file));
            EXPECT_TRUE(version && version->tag == ScriptTag(lastMod, file))
                << file << " holds " << (version ? version->tag : "a torn file");
        }
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(program.Dir / "Quorvane.LAUNCH")));
        const std::string finished =
            "message: The last launch was cut short and has now been finished: entry " +
            std::to_string(lastMod) + " is installed.";
        if (!program.Dialogs->Shown.empty()) {
            EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{finished});
        }
    }

    // After a launch that ran to its end: every entry's folder holds its newest
    // slots, the save folder those of entry `k`, and no temporary is left.
    void ExpectLaunched(int k) const
    {
        EXPECT_EQ(program.Dialogs->Shown, std::vector<std::string>{});
        EXPECT_EQ(program.Settings(), SettingsWith(k));
        for (int e = 0; e < KillEntries; ++e) {
            std::map<int, int> expected;
            for (int s = 1; s <= KillSlots; ++s)
                expected[s] = newest[e][s];
            EXPECT_EQ(SlotsOf(folders[e], e), expected) << "entry " << e;
            if (e == k) {
                EXPECT_EQ(SlotsOf(saves, k), expected) << "the save folder";
            }
            EXPECT_FALSE(HoldsCopyTemporaries(folders[e]));
            for (int s = 1; s <= KillSlots; ++s)
                EXPECT_FALSE(HoldsCopyTemporaries(SlotVersionsFolder(folders[e], s)));
        }
        EXPECT_EQ(VersionOf(ReadBytes(scripts + "main.scm")), (FileVersion{ScriptTag(k, "main.scm"), 0}));
        for (const std::string& folder : {program.Dir.Path(), saves, scripts})
            EXPECT_FALSE(HoldsCopyTemporaries(folder)) << folder;
    }

    // Starts a child that launches entry after entry, and kills it once it has
    // made `calls` more reads and writes after listing the catalogue.
    ChildReport KillChildAfter(long calls, int firstGeneration)
    {
        QProcess child;
        child.start(QString::fromLocal8Bit(std::getenv("QUORVANE_LAUNCH_CHILD")),
                    {QString::fromStdString(program.Dir / "Quorvane"), QString::number(firstGeneration)});
        QByteArray output;
        while (!output.contains("ready\n") && child.waitForReadyRead(10000))
            output += child.readAllStandardOutput();
        EXPECT_TRUE(output.contains("ready\n"))
            << "the child never listed the catalogue: " << output.toStdString();
        const long target = IoCalls(child.processId()) + calls;
        QDeadlineTimer bound(60000);
        while (IoCalls(child.processId()) < target && child.state() == QProcess::Running &&
               !bound.hasExpired())
            std::this_thread::yield();
        EXPECT_EQ(child.state(), QProcess::Running) << "the child ended by itself: " << output.toStdString();
        EXPECT_FALSE(bound.hasExpired()) << "the child made no progress";
        child.kill();
        child.waitForFinished();
        output += child.readAllStandardOutput();
        return Read(output.toStdString());
    }

    // Takes in the saves the child's game made, which the program must keep.
    ChildReport Read(const std::string& output)
    {
        ChildReport report;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string word;
            words >> word;
            report.diedInLaunch = word == "launch";
            report.diedInBringBack = word == "bring";
            if (int e, s, g; word == "saved" && words >> e >> s >> g)
                newest[e][s] = std::max(newest[e][s], g);
            // From here the slot may hold the older version brought back.
            if (int e, s, g; word == "bring" && words >> e >> s >> g) {
                newest[e][s] = std::min(newest[e][s], g);
                ++report.bringBacks;
            }
            if (word == "shown")
                report.shown.push_back(line);
        }
        return report;
    }

    TestProgram program;
    RecordingShell shell;
    TempFolder outside;
    std::unique_ptr<TForm1> form;
    std::string saves, scripts, exe, screenshot;
    std::array<std::string, KillEntries> folders;
    Generations newest{};
    std::array<std::array<std::vector<std::string>, KillSlots + 1>, KillEntries> keptVersions;
};

TEST_F(KillDuringLaunch, NoSlotIsTornLostOrMixedAndTheNextLaunchIsRight)
{
    const unsigned seed = Seed();
    std::cout << "kill seed " << seed << " (QUORVANE_KILL_SEED repeats it)" << std::endl;
    SCOPED_TRACE("kill seed " + std::to_string(seed));
    std::mt19937 random(seed);

    // One start and launch here gives the reads and writes a launch makes at
    // most; kills fall within about three launches of the child's.
    const long before = IoCalls(QCoreApplication::applicationPid());
    StartHere();
    LaunchHere(1);
    const long launchCalls = IoCalls(QCoreApplication::applicationPid()) - before;
    ExpectLaunched(1);
    ASSERT_GT(launchCalls, 0);
    std::uniform_int_distribution<long> calls(0, 3 * launchCalls);
    std::uniform_int_distribution<int> entry(0, KillEntries - 1);

    int inLaunch = 0;
    int inBringBack = 0;
    int bringBacks = 0;
    int leftTemporaries = 0;
    int finished = 0;
    const int kills = Kills();
    int kill = 1;
    for (; kill <= kills && !HasFatalFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const ChildReport report = KillChildAfter(calls(random), kill * 1000);
        EXPECT_EQ(report.shown, std::vector<std::string>{});
        inLaunch += report.diedInLaunch;
        inBringBack += report.diedInBringBack;
        bringBacks += report.bringBacks;
        std::vector<std::string> written = {program.Dir.Path(), saves, scripts};
        for (int e = 0; e < KillEntries; ++e) {
            written.push_back(folders[e]);
            for (int s = 1; s <= KillSlots; ++s)
                written.push_back(SlotVersionsFolder(folders[e], s));
        }
        for (const std::string& folder : written)
            if (HoldsCopyTemporaries(folder)) {
                ++leftTemporaries;
                break;
            }
        ExpectNothingTornOrMixed();
        StartHere();
        ExpectFullySwitched();
        finished += !program.Dialogs->Shown.empty();
        ExpectNothingTornOrMixed();
        const int next = entry(random);
        LaunchHere(next);
        ExpectLaunched(next);
    }
    std::size_t versions = 0;
    for (const auto& ofEntry : keptVersions)
        for (const auto& kept : ofEntry)
            versions += kept.size();
    std::cout << kill - 1 << " kills survived (" << launchCalls << " reads and writes a launch): " << inLaunch
              << " struck inside a launch, " << inBringBack << " inside a bring-back, " << finished
              << " finished at the next start, " << leftTemporaries << " left a copy's temporary behind; "
              << bringBacks << " bring-backs, " << versions << " versions kept" << std::endl;
}

} // namespace
