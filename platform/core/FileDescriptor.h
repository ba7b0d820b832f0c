// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

// What the file code shares below its public headers: an owned descriptor,
// the reasons given for what is not a regular file, and reads and writes
// that go on after a short or interrupted call.

// An open descriptor, closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) { }
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) { }
    Fd& operator=(Fd&& other) noexcept
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// The reason given for what is not a regular file: a folder is one, anything
// else (a pipe, a device) cannot be copied or read as a file.
int notRegularError(const struct stat& st);

// 0 for a regular file, otherwise why it is not one.
int regularFileError(int fd);

// No write permission bit for anyone: read-only for every user, root included.
bool hasNoWriteBit(const struct stat& st);
bool hasNoWriteBit(const std::string& path);

bool isSymbolicLink(const std::string& path);

// The file that a write to `path` replaces, in its own folder: the path
// itself, or the file a symbolic link there names, through any chain of
// links, so that the link stays a link. A link that names nothing, or loops,
// is refused (ENOENT, ELOOP): the file it named may be on a disk that is not
// mounted, and a new one made in its place would be hidden once it is.
int writeTarget(const std::string& path, std::string& target);

// Writes all of `bytes`; false when a write fails.
bool writeAll(int fd, std::string_view bytes);

// Hands the rest of the file's content to `take`, one buffer at a time; false
// when a read fails or `take` does.
template <typename Take>
bool readChunks(int fd, Take&& take)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0 && !take(std::string_view(buffer, static_cast<std::size_t>(n))))
            return false;
    }
}

// Reads up to `size` bytes at `offset`, fewer only at the end of the file; -1
// when a read fails.
ssize_t readAt(int fd, char* buffer, std::size_t size, off_t offset);

// The umask can only be read by setting it. The program makes its files from
// one thread, so none is made while it is briefly 0.
mode_t currentUmask();

// Reads the rest of the open file, `size` bytes long when it was opened, into
// `bytes`: 0, or the system's reason.
int readRest(int fd, std::size_t size, std::string& bytes);
