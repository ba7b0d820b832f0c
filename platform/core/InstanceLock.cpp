// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock::InstanceLock(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644))
{
    struct stat status { };
    const bool found = fd_ >= 0 ? ::fstat(fd_, &status) == 0 : ::stat(path.c_str(), &status) == 0;
    if (found && !S_ISREG(status.st_mode)) {
        notAFile_ = true;
        return;
    }
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        heldElsewhere_ = errno == EWOULDBLOCK;
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}
