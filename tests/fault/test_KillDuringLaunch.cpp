// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "FileTransfer.h"
#include "ListBox.h"
#include "RecordingGameStarter.h"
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
#include <optional>
#include <random>
#include <sstream>
#include <thread>

namespace {

// Enough for each run in CI; a long run by hand sets QUORVANE_KILLS.
int killCount()
{
    const char* kills = std::getenv("QUORVANE_KILLS");
    return kills != nullptr ? std::stoi(kills) : 60;
}

// The newest generation of every slot of every entry, slots counted from 1.
using Generations = std::array<std::array<int, KillSlots + 1>, KillEntries>;

std::string readBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

bool holdsCopyTemporaries(const std::string& folder)
{
    return !QDir(QString::fromStdString(folder))
                .entryList({".quorvane-copy-*"}, QDir::Files | QDir::Hidden)
                .isEmpty();
}

// The read and write calls that process `pid` has made so far: how far its
// work has got, whatever the speed of the machine.
long ioCalls(qint64 pid)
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

unsigned killSeed()
{
    const char* fixed = std::getenv("QUORVANE_KILL_SEED");
    return fixed != nullptr ? static_cast<unsigned>(std::stoul(fixed)) : std::random_device{}();
}

// What a killed child said before it died.
struct ChildReport {
    bool diedInLaunch = false;
    // The bring-back under way when the kill struck: entry, slot and the
    // version's generation, which the next start then brings back.
    std::optional<std::array<int, 3>> diedInBringBack;
    // The save the game was writing when the kill struck, slot and state file.
    std::optional<std::array<int, 3>> diedInSave;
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
        saves = outside.makeFolder("saves") + "/";
        scripts = outside.makeFolder("game/data/script") + "/";
        cleo = outside.makeFolder("game/cleo/cleo_saves") + "/";
        exe = outside.write("game/gta_sa.exe", "game");
        for (int e = 0; e < KillEntries; ++e) {
            folders[e] = program.dir.makeFolder(e == 0 ? "original" : "mod" + std::to_string(e)) + "/";
            for (const std::string file : {"main.scm", "script.img"})
                writeBytes(folders[e] + file, versionBytes({scriptTag(e, file), 0}, ScriptSize));
            for (int s = 1; s <= KillSlots; ++s) {
                writeBytes(folders[e] + saveSlotName(s), versionBytes({slotTag(e, s), 0}, SlotSize));
                writeBytes(companionOf(folders[e] + saveSlotName(s)),
                           versionBytes({companionTag(e, s), 0}, CompanionSize));
            }
        }
        for (const std::string file : {"main.scm", "script.img"})
            writeBytes(scripts + file, readBytes(folders[0] + file));
        for (int s = 1; s <= KillSlots; ++s) {
            writeBytes(saves + saveSlotName(s), readBytes(folders[0] + saveSlotName(s)));
            writeBytes(gameCompanion(s), readBytes(companionOf(folders[0] + saveSlotName(s))));
        }
        screenshot = program.dir.write("shot.bmp", bitmapBytes(4, 4, Qt::red));
        program.writeSettings(settingsWith(0));
    }

    // The settings file as the program leaves it with `lastMod` launched last.
    std::string settingsWith(int lastMod) const
    {
        SettingsText text;
        text.game(saves, exe, scripts).lastMod(std::to_string(lastMod));
        for (int e = 0; e < KillEntries; ++e)
            text.entry(e, "entry " + std::to_string(e), "d", screenshot, folders[e], folders[e]);
        return text;
    }

    // A later start of the program, which finishes a launch cut short.
    void startHere()
    {
        form.reset();
        program.restart();
        program.dialogs->shown.clear();
        form = program.start();
        ASSERT_EQ(partsOf(*form).modList->count(), KillEntries);
    }

    // Entry `k` launched as the user does, in the program started last.
    void launchHere(int k)
    {
        program.dialogs->shown.clear();
        partsOf(*form).modList->setItemIndex(k);
        ASSERT_TRUE(waitForGameToQuit(exe, form->startedGame())) << "the game the child started still runs";
        application.guard([&] { form->launchSelectedMod(); });
    }

    // The generation of every slot in `folder`, which must each be whole and
    // belong to `entry`.
    std::map<int, int> slotsOf(const std::string& folder, int entry) const
    {
        std::map<int, int> found;
        for (int s = 1; s <= 8; ++s) {
            const std::string path = folder + saveSlotName(s);
            if (!QFileInfo(QString::fromStdString(path)).isFile())
                continue;
            const auto version = versionOf(readBytes(path));
            EXPECT_TRUE(version && version->tag == slotTag(entry, s))
                << path << " holds " << (version ? version->tag : "a torn file");
            if (version && version->tag == slotTag(entry, s))
                found[s] = version->generation;
        }
        return found;
    }

    std::string gameCompanion(int s) const { return cleo + "cs" + std::to_string(s - 1) + ".sav"; }

    // The CLEO state file beside each whole slot of `entry` in `folder`
    // (`companion` gives its path) is whole and of the same save: never
    // another save's.
    template <typename Companion>
    void expectPairs(const std::string& folder, int entry, Companion companion) const
    {
        for (int s = 1; s <= KillSlots; ++s) {
            const auto slot = versionOf(readBytes(folder + saveSlotName(s)));
            if (!slot || slot->tag != slotTag(entry, s))
                continue;
            const auto state = versionOf(readBytes(companion(s)));
            EXPECT_EQ(state, (FileVersion{companionTag(entry, s), slot->generation}))
                << companion(s) << " is not the state of " << folder + saveSlotName(s);
        }
    }

    // The game, killed between a slot and its state file, would have written
    // both: the state file is written here for a slot written already.
    void finishGameSave(const std::array<int, 3>& save) const
    {
        const auto [e, s, g] = save;
        if (versionOf(readBytes(saves + saveSlotName(s))) == FileVersion{slotTag(e, s), g})
            writeBytes(gameCompanion(s), versionBytes({companionTag(e, s), g}, CompanionSize));
    }

    void expectGamePairs(int entry) const
    {
        expectPairs(saves, entry, [&](int s) { return gameCompanion(s); });
    }

    void expectEntryPairs(int entry) const
    {
        expectPairs(folders[entry], entry,
                    [&](int s) { return companionOf(folders[entry] + saveSlotName(s)); });
    }

    // The kept versions of each entry's slots: each whole and of its slot,
    // and every one kept before still there, unless ten newer ones are.
    void expectEveryVersionKept()
    {
        for (int e = 0; e < KillEntries; ++e)
            for (int s = 1; s <= KillSlots; ++s) {
                const std::vector<std::string> now = slotVersions(folders[e], s);
                for (const std::string& version : now) {
                    const auto held = versionOf(readBytes(version));
                    EXPECT_TRUE(held && held->tag == slotTag(e, s))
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

    void expectWholeScripts() const
    {
        for (const std::string file : {"main.scm", "script.img"}) {
            const auto version = versionOf(readBytes(scripts + file));
            EXPECT_TRUE(version && version->tag.ends_with("/" + file))
                << file << " holds " << (version ? version->tag : "a torn file");
        }
    }

    // Whatever moment the kill struck: the settings file is whole, every slot
    // is whole and with the entry it belongs to, the save folder holds only
    // slots of the entry that LASTMOD names and newer than that entry's own
    // copies, and no slot is older than its newest known save. `newest` then
    // becomes what the folders hold.
    void expectNothingTornOrMixed()
    {
        int lastMod = -1;
        for (int m = 0; m < KillEntries; ++m)
            if (program.settings() == settingsWith(m))
                lastMod = m;
        ASSERT_NE(lastMod, -1) << "torn settings file:\n" << program.settings();
        const std::map<int, int> saved = slotsOf(saves, lastMod);
        for (int e = 0; e < KillEntries; ++e) {
            std::map<int, int> own = slotsOf(folders[e], e);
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
        expectWholeScripts();
        expectEveryVersionKept();
    }

    // Once the program has started again: the game is wholly the entry that
    // LASTMOD names, its every slot and both script files, and the launch record is
    // gone; a launch finished here said so.
    void expectFullySwitched() const
    {
        int lastMod = -1;
        for (int m = 0; m < KillEntries; ++m)
            if (program.settings() == settingsWith(m))
                lastMod = m;
        ASSERT_NE(lastMod, -1) << "torn settings file:\n" << program.settings();
        EXPECT_EQ(slotsOf(saves, lastMod).size(), static_cast<std::size_t>(KillSlots)) << "the save folder";
        for (const std::string file : {"main.scm", "script.img"}) {
            const auto version = versionOf(readBytes(scripts + file));
            EXPECT_TRUE(version && version->tag == scriptTag(lastMod, file))
                << file << " holds " << (version ? version->tag : "a torn file");
        }
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(program.dir / "Quorvane.LAUNCH")));
        expectGamePairs(lastMod);
        // A bring-back cut short is finished first, then a launch.
        std::vector<std::string> shown = program.dialogs->shown;
        if (!shown.empty() && shown.front().starts_with("message: The last bring-back of slot ") &&
            shown.front().ends_with(" was cut short and has now been finished."))
            shown.erase(shown.begin());
        const std::string finished =
            "message: The last launch was cut short and has now been finished: entry " +
            std::to_string(lastMod) + " is installed.";
        if (!shown.empty()) {
            EXPECT_EQ(shown, std::vector<std::string>{finished});
        }
    }

    // After a launch that ran to its end: every entry's folder holds its newest
    // slots, the save folder those of entry `k`, and no temporary is left.
    void expectLaunched(int k) const
    {
        EXPECT_EQ(program.dialogs->shown, std::vector<std::string>{});
        EXPECT_EQ(program.settings(), settingsWith(k));
        for (int e = 0; e < KillEntries; ++e) {
            std::map<int, int> expected;
            for (int s = 1; s <= KillSlots; ++s)
                expected[s] = newest[e][s];
            EXPECT_EQ(slotsOf(folders[e], e), expected) << "entry " << e;
            if (e == k) {
                EXPECT_EQ(slotsOf(saves, k), expected) << "the save folder";
            }
            EXPECT_FALSE(holdsCopyTemporaries(folders[e]));
            for (int s = 1; s <= KillSlots; ++s)
                EXPECT_FALSE(holdsCopyTemporaries(slotVersionsFolder(folders[e], s)));
        }
        EXPECT_EQ(versionOf(readBytes(scripts + "main.scm")), (FileVersion{scriptTag(k, "main.scm"), 0}));
        expectGamePairs(k);
        expectEntryPairs(k);
        for (const std::string& folder : {program.dir.path(), saves, scripts, cleo})
            EXPECT_FALSE(holdsCopyTemporaries(folder)) << folder;
    }

    // Starts a child that launches entry after entry, and kills it once it has
    // made `calls` more reads and writes after listing the catalogue.
    ChildReport killChildAfter(long calls, int firstGeneration)
    {
        QProcess child;
        child.start(QString::fromLocal8Bit(std::getenv("QUORVANE_LAUNCH_CHILD")),
                    {QString::fromStdString(program.dir / "Quorvane"), QString::number(firstGeneration)});
        QByteArray output;
        while (!output.contains("ready\n") && child.waitForReadyRead(10000))
            output += child.readAllStandardOutput();
        EXPECT_TRUE(output.contains("ready\n"))
            << "the child never listed the catalogue: " << output.toStdString();
        const long target = ioCalls(child.processId()) + calls;
        QDeadlineTimer bound(60000);
        while (ioCalls(child.processId()) < target && child.state() == QProcess::Running &&
               !bound.hasExpired())
            std::this_thread::yield();
        EXPECT_EQ(child.state(), QProcess::Running) << "the child ended by itself: " << output.toStdString();
        EXPECT_FALSE(bound.hasExpired()) << "the child made no progress";
        child.kill();
        child.waitForFinished();
        output += child.readAllStandardOutput();
        return read(output.toStdString());
    }

    // Takes in the saves the child's game made, which the program must keep.
    ChildReport read(const std::string& output)
    {
        ChildReport report;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string word;
            words >> word;
            report.diedInLaunch = word == "launch";
            report.diedInBringBack.reset();
            report.diedInSave.reset();
            if (int e, s, g; word == "saving" && words >> e >> s >> g)
                report.diedInSave = {e, s, g};
            if (int e, s, g; word == "saved" && words >> e >> s >> g)
                newest[e][s] = std::max(newest[e][s], g);
            // From here the slot may hold the older version brought back.
            if (int e, s, g; word == "bring" && words >> e >> s >> g) {
                newest[e][s] = std::min(newest[e][s], g);
                report.diedInBringBack = {e, s, g};
                ++report.bringBacks;
            }
            if (word == "shown")
                report.shown.push_back(line);
        }
        return report;
    }

    TestProgram program;
    RecordingGameStarter shell;
    TempFolder outside;
    std::unique_ptr<MainWindow> form;
    std::string saves, scripts, cleo, exe, screenshot;
    std::array<std::string, KillEntries> folders;
    Generations newest{};
    std::array<std::array<std::vector<std::string>, KillSlots + 1>, KillEntries> keptVersions;
};

TEST_F(KillDuringLaunch, NoSlotIsTornLostOrMixedAndTheNextLaunchIsRight)
{
    const unsigned seed = killSeed();
    std::cout << "kill seed " << seed << " (QUORVANE_KILL_SEED repeats it)" << std::endl;
    SCOPED_TRACE("kill seed " + std::to_string(seed));
    std::mt19937 random(seed);

    // One start and launch here gives the reads and writes a launch makes at
    // most; kills fall within about three launches of the child's.
    const long before = ioCalls(QCoreApplication::applicationPid());
    startHere();
    launchHere(1);
    const long launchCalls = ioCalls(QCoreApplication::applicationPid()) - before;
    expectLaunched(1);
    ASSERT_GT(launchCalls, 0);
    std::uniform_int_distribution<long> calls(0, 3 * launchCalls);
    std::uniform_int_distribution<int> entry(0, KillEntries - 1);

    int inLaunch = 0;
    int inBringBack = 0;
    int bringBacks = 0;
    int leftTemporaries = 0;
    int finished = 0;
    const int kills = killCount();
    int kill = 1;
    for (; kill <= kills && !HasFatalFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const ChildReport report = killChildAfter(calls(random), kill * 1000);
        EXPECT_EQ(report.shown, std::vector<std::string>{});
        inLaunch += report.diedInLaunch;
        inBringBack += report.diedInBringBack.has_value();
        if (report.diedInSave)
            finishGameSave(*report.diedInSave);
        bringBacks += report.bringBacks;
        std::vector<std::string> written = {program.dir.path(), saves, scripts, cleo};
        for (int e = 0; e < KillEntries; ++e) {
            written.push_back(folders[e]);
            for (int s = 1; s <= KillSlots; ++s)
                written.push_back(slotVersionsFolder(folders[e], s));
        }
        for (const std::string& folder : written)
            if (holdsCopyTemporaries(folder)) {
                ++leftTemporaries;
                break;
            }
        expectNothingTornOrMixed();
        if (report.diedInBringBack) {
            const auto [e, s, g] = *report.diedInBringBack;
            newest[e][s] = std::min(newest[e][s], g);
        }
        startHere();
        expectFullySwitched();
        finished += !program.dialogs->shown.empty();
        expectNothingTornOrMixed();
        const int next = entry(random);
        launchHere(next);
        expectLaunched(next);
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
