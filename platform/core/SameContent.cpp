// SPDX-License-Identifier: GPL-3.0-or-later
#include "SameContent.h"

#include "FileDescriptor.h"
#include "SharedBlocks.h"

#include <cstring>
#include <fcntl.h>

bool holdsSameBytes(int from, const struct stat& source, const std::string& destination, Compare how)
{
    Fd to(::open(destination.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st { };
    if (!to.ok() || ::fstat(to.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != source.st_size)
        return false;
    if (how == Compare::BlocksOrBytes &&
        shareAllDataBlocks(from, to.get(), static_cast<std::uint64_t>(st.st_size)))
        return true;
    // On the stack, as the copy's own buffer: memory fresh from the system for
    // each file would cost more in page faults than the comparison itself.
    char ours[1 << 16];
    char theirs[1 << 16];
    // A small first read: files that differ mostly do so from their start
    // (the kept versions a new one is told apart from).
    for (off_t at = 0, chunk = 4096;; chunk = sizeof ours) {
        const auto size = static_cast<std::size_t>(chunk);
        const ssize_t n = readAt(from, ours, size, at);
        if (n < 0 || readAt(to.get(), theirs, size, at) != n ||
            std::memcmp(ours, theirs, static_cast<std::size_t>(n)) != 0)
            return false;
        if (n == 0)
            return true;
        at += n;
    }
}

bool sameBytes(const std::string& path, const std::string& other, Compare how)
{
    Fd from(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st { };
    return from.ok() && ::fstat(from.get(), &st) == 0 && S_ISREG(st.st_mode) &&
           holdsSameBytes(from.get(), st, other, how);
}
