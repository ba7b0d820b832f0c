// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDescriptor.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

int notRegularError(const struct stat& st)
{
    return S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;
}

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

int readRest(int fd, std::size_t size, std::string& bytes)
{
    // Reserved to the file's size, so that reading it whole never moves it,
    // and filled from a small buffer, so that each of its pages is written
    // once: fresh memory costs most where it is first touched (fifty
    // screenshots at start-up).
    bytes.clear();
    bytes.reserve(size);
    const auto append = [&bytes](std::string_view chunk) {
        bytes.append(chunk);
        return true;
    };
    return readChunks(fd, append) ? 0 : errno;
}
