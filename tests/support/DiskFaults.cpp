// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiskFaults.h"

#include "DiskCalls.h"
#include "FileDescriptor.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file or folder the tests make fail, found by its identity, how many of
// its uses still succeed, and the reason the failing one gives.
struct InjectedFault {
    dev_t device = 0;
    ino_t inode = 0;
    int successes = -1;
    int error = 0;

    // A negative count, or a path where nothing stands, clears the fault.
    void set(const std::string& path, int successesFirst, int reason)
    {
        struct stat st { };
        if (successesFirst < 0 || ::stat(path.c_str(), &st) != 0)
            *this = {};
        else
            *this = {st.st_dev, st.st_ino, successesFirst, reason};
    }

    // Whether this use of the open file fails.
    bool strikes(int fd)
    {
        struct stat st { };
        return successes >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == device && st.st_ino == inode &&
               successes-- == 0;
    }
};
InjectedFault flushFault;
InjectedFault readFault;

} // namespace

void failFolderFlush(const std::string& folder, int successesFirst)
{
    flushFault.set(folder, successesFirst, EIO);
}

void failFileRead(const std::string& file, int successesFirst, int error)
{
    readFault.set(file, successesFirst, error);
}

int flushToDisk(int fd)
{
    if (flushFault.strikes(fd))
        return flushFault.error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

int readToEnd(int fd, std::size_t size, std::string& bytes)
{
    if (readFault.strikes(fd))
        return readFault.error;
    return readRest(fd, size, bytes);
}
