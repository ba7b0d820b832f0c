// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// An advisory lock on the file `path`, made when absent, held while the object
// lives. The system releases it when the process ends in any way, so a crash
// never leaves it held; the file itself stays, empty. Programs this process
// starts do not inherit it. Never waits: a pipe at `path` is opened without
// waiting for a writer, and refused as anything else that is no plain file.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True only when another holder has the lock. Where the file cannot be
    // made or locked at all, nothing can be told and nobody is refused.
    bool heldElsewhere() const { return heldElsewhere_; }
    // True when something other than a plain file stands at the path (a pipe,
    // a folder, a device): nothing is locked, and the program must not go on.
    bool notAFile() const { return notAFile_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    bool notAFile_ = false;
};
