// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiskCalls.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <unistd.h>

// Nothing else goes in this file: a definition of anything else here would be
// linked in beside a test's twin of it and clash with it.

int flushToDisk(int fd)
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

int readToEnd(int fd, std::size_t size, std::string& bytes)
{
    return readRest(fd, size, bytes);
}
