/*
 * Takes an exclusive lock on a file without waiting and holds it through the open descriptor.
 */
#include "InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TInstanceLock::TInstanceLock(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644))
{
    // Other errors than EWOULDBLOCK leave heldElsewhere_ false.
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        heldElsewhere_ = errno == EWOULDBLOCK;
}

TInstanceLock::~TInstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}
