// SPDX-License-Identifier: GPL-3.0-or-later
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
        const InstanceLock first(path);
        EXPECT_FALSE(first.heldElsewhere());
        const InstanceLock second(path);
        EXPECT_TRUE(second.heldElsewhere());
    }
    const InstanceLock again(path);
    EXPECT_FALSE(again.heldElsewhere());
}

// The game the program starts may outlive it: holding the lock, it would keep
// every later start of the program out.
TEST(InstanceLock, AStartedProgramDoesNotHoldIt)
{
    TempFolder dir;
    const std::string path = dir / "Quorvane.lock";
    QProcess started;
    {
        const InstanceLock lock(path);
        started.start("sleep", {"infinity"});
        ASSERT_TRUE(started.waitForStarted());
    }
    const InstanceLock next(path);
    EXPECT_FALSE(next.heldElsewhere());
    started.kill();
    started.waitForFinished();
}

TEST(InstanceLock, AFolderWhereNoLockCanBeMadeRefusesNobody)
{
    TempFolder dir;
    const InstanceLock lock(dir / "missing/Quorvane.lock");
    EXPECT_FALSE(lock.heldElsewhere());
}

// A pipe would hold the open up until something writes into it. Told apart
// from a lock held elsewhere, so that the player hears what to remove.
TEST(InstanceLock, AnythingButAPlainFileAtItsPathIsRefusedAtOnce)
{
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(dir / "folder")));
    for (const char* name : {"pipe", "folder"}) {
        const InstanceLock lock(dir / name);
        EXPECT_TRUE(lock.notAFile()) << name;
        EXPECT_FALSE(lock.heldElsewhere()) << name;
    }
    const InstanceLock plain(dir / "Quorvane.lock");
    EXPECT_FALSE(plain.notAFile());
}

} // namespace
