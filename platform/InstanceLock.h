#pragma once

#include <string>

// An advisory lock on the file `path`, made when absent, held while the object
// lives. The system releases it when the process ends in any way, so a crash
// never leaves it held; the file itself stays, empty. Programs this process
// starts do not inherit it.
class TInstanceLock {
public:
    explicit TInstanceLock(const std::string& path);
    ~TInstanceLock();
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    // True only when another holder has the lock. Where the file cannot be
    // made or locked at all, nothing can be told and nobody is refused.
    bool HeldElsewhere() const { return heldElsewhere_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};
