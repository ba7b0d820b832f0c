#include "InstanceLock.h"
#include "TempFolder.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(InstanceLock, OneHolderAtATimeAndFreeOnceItGoes)
{
    TempFolder dir;
    const std::string path = dir / "Quorvane.lock";
    {
        const TInstanceLock first(path);
        EXPECT_FALSE(first.HeldElsewhere());
        const TInstanceLock second(path);
        EXPECT_TRUE(second.HeldElsewhere());
    }
    const TInstanceLock again(path);
    EXPECT_FALSE(again.HeldElsewhere());
}

// The game the program starts may outlive it: holding the lock, it would keep
// every later start of the program out.
TEST(InstanceLock, AStartedProgramDoesNotHoldIt)
{
    TempFolder dir;
    const std::string path = dir / "Quorvane.lock";
    QProcess started;
    {
        const TInstanceLock lock(path);
        started.start("sleep", {"infinity"});
        ASSERT_TRUE(started.waitForStarted());
    }
    const TInstanceLock next(path);
    EXPECT_FALSE(next.HeldElsewhere());
    started.kill();
    started.waitForFinished();
}

TEST(InstanceLock, AFolderWhereNoLockCanBeMadeRefusesNobody)
{
    TempFolder dir;
    const TInstanceLock lock(dir / "missing/Quorvane.lock");
    EXPECT_FALSE(lock.HeldElsewhere());
}

// A pipe would hold the open up until something writes into it. Told apart
// from a lock held elsewhere, so that the player hears what to remove.
TEST(InstanceLock, AnythingButAPlainFileAtItsPathIsRefusedAtOnce)
{
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(dir / "folder")));
    for (const char* name : {"pipe", "folder"}) {
        const TInstanceLock lock(dir / name);
        EXPECT_TRUE(lock.NotAFile()) << name;
        EXPECT_FALSE(lock.HeldElsewhere()) << name;
    }
    const TInstanceLock plain(dir / "Quorvane.lock");
    EXPECT_FALSE(plain.NotAFile());
}

} // namespace
