#include "FileDescriptor.h"

#include "Files.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

int notRegularError(const struct stat& st)
{
    return S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;
}

// 0 for a regular file, otherwise why it is not one.
int regularFileError(int fd)
{
    struct stat st { };
    if (::fstat(fd, &st) != 0)
        return errno;
    return S_ISREG(st.st_mode) ? 0 : notRegularError(st);
}

bool hasNoWriteBit(const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool hasNoWriteBit(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0 && hasNoWriteBit(st);
}

bool isSymbolicLink(const std::string& path)
{
    struct stat st { };
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int writeTarget(const std::string& path, std::string& target)
{
    if (!isSymbolicLink(path)) {
        target = path;
        return 0;
    }
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return errno;
    target = real;
    std::free(real);
    return 0;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t w = ::write(fd, bytes.data(), bytes.size());
        if (w < 0 && errno != EINTR)
            return false;
        if (w > 0)
            bytes.remove_prefix(static_cast<size_t>(w));
    }
    return true;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Reads up to `size` bytes at `offset`, fewer only at the end of the file; -1
// when a read fails.
ssize_t readAt(int fd, char* buffer, std::size_t size, off_t offset)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, buffer + got, size - got, offset + static_cast<off_t>(got));
        if (n == 0)
            break;
        if (n < 0 && errno != EINTR)
            return -1;
        if (n > 0)
            got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

namespace {

// A file or folder the fault tests make fail, found by its identity, how many
// of its uses still succeed, and the reason the failing one gives.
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

    // Whether this use of the file `st` fails, errno then set.
    bool strikes(const struct stat& st)
    {
        if (successes < 0 || st.st_dev != device || st.st_ino != inode || successes-- > 0)
            return false;
        errno = error;
        return true;
    }
};
InjectedFault flushFault;
InjectedFault readFault;

} // namespace

bool flushFaulted(int fd)
{
    struct stat st { };
    return ::fstat(fd, &st) == 0 && flushFault.strikes(st);
}

bool readFaulted(const struct stat& st)
{
    return readFault.strikes(st);
}

void failFolderFlush(const std::string& folder, int successesFirst)
{
    flushFault.set(folder, successesFirst, EIO);
}

void failFileRead(const std::string& file, int successesFirst, int error)
{
    readFault.set(file, successesFirst, error);
}
