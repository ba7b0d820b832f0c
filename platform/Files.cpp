#include "Files.h"

#include "Exception.h"
#include "Messages.h"
#include "Paths.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view TemporaryPrefix = ".quorvane-copy-";

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool IsRegularFile(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool HasNoWriteBit(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Copies with the kernel's offload where it can, falling back to plain writes.
bool CopyContent(int from, int to)
{
    for (;;) {
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (n == 0)
            return true;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return false;
        break;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno != EINTR)
                return false;
            if (w > 0)
                done += w;
        }
    }
}

bool WriteAll(int fd, std::string_view bytes)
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

void SyncFolder(const std::string& folder)
{
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.ok())
        ::fsync(dir.get());
}

// Gives `destination` the content that `fill` writes: into a temporary beside
// it, flushed to disk and renamed over it, so that a crash at any moment
// leaves the old file or the whole new one. Anything failing removes the
// temporary and leaves the destination as it was. The renaming is on disk
// once the destination's folder is flushed.
template <typename Fill>
bool ReplaceFileLeavingFolder(const std::string& destination, mode_t mode, Fill&& fill)
{
    const std::string folder = ExtractFileDir(destination);
    std::string temporary = (folder.empty() ? std::string() : folder + PathSep) +
                            std::string(TemporaryPrefix) + "XXXXXX";
    Fd to(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!to.ok())
        return false;
    const bool done = fill(to.get()) && ::fchmod(to.get(), mode) == 0 && ::fsync(to.get()) == 0 &&
                      to.close() && ::rename(temporary.c_str(), destination.c_str()) == 0;
    if (!done)
        ::unlink(temporary.c_str());
    return done;
}

template <typename Fill>
bool ReplaceFile(const std::string& destination, mode_t mode, Fill&& fill)
{
    if (!ReplaceFileLeavingFolder(destination, mode, std::forward<Fill>(fill)))
        return false;
    SyncFolder(ExtractFileDir(destination));
    return true;
}

bool CopyLeavingFolder(const std::string& source, const std::string& destination)
{
    Fd from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!from.ok() || !IsRegularFile(from.get()) || HasNoWriteBit(destination))
        return false;
    return ReplaceFileLeavingFolder(destination, 0644, [&](int to) { return CopyContent(from.get(), to); });
}

// The permissions a rewritten file keeps; a new one gets the usual ones.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
}

} // namespace

bool FileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PathExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool DeleteFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool CreateDir(const std::string& path)
{
    return ::mkdir(path.c_str(), 0777) == 0;
}

std::vector<bool> CopyFiles(const std::vector<FileCopy>& copies)
{
    std::vector<bool> copied;
    std::set<std::string> folders;
    for (const FileCopy& copy : copies) {
        copied.push_back(CopyLeavingFolder(copy.source, copy.destination));
        if (copied.back())
            folders.insert(ExtractFileDir(copy.destination));
    }
    for (const std::string& folder : folders)
        SyncFolder(folder);
    return copied;
}

void RemoveCopyTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, TemporaryPrefix.size()) == TemporaryPrefix)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

std::string ReadFileBytes(const std::string& path)
{
    // Not blocking, so that a pipe of that name is refused at once instead of
    // waiting for a writer.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw Exception(Format(SFOpenError, path));
    // Reserved to the file's size, so that reading it whole never moves it,
    // and filled from a small buffer, so that each of its pages is written
    // once: fresh memory costs most where it is first touched (fifty
    // screenshots at start-up).
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0)
            return bytes;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Exception(Format(SFOpenError, path));
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
    if (HasNoWriteBit(path))
        return false;
    return ReplaceFile(path, ModeOf(path), [&](int to) { return WriteAll(to, bytes); });
}
