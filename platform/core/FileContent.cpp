// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileContent.h"

#include "AtomicReplace.h"
#include "DiskCalls.h"
#include "Exception.h"
#include "FileDescriptor.h"
#include "Messages.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

// Not blocking, as readWholeFile.
Fd openRegularFile(const std::string& path, struct stat& st)
{
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw Exception(format(SFOpenError, {path}));
    return fd;
}

} // namespace

FileHead readFileHead(const std::string& path, std::size_t count)
{
    struct stat st { };
    const Fd fd = openRegularFile(path, st);
    FileHead head{std::string(count, '\0'), static_cast<std::uint64_t>(st.st_size)};
    const ssize_t n = readAt(fd.get(), head.bytes.data(), count, 0);
    if (n < 0)
        throw Exception(format(SFOpenError, {path}));
    head.bytes.resize(static_cast<std::size_t>(n));
    // A file cut since it was looked at is as long as what could be read.
    if (head.bytes.size() < count && head.bytes.size() < head.size)
        head.size = head.bytes.size();
    return head;
}

namespace {

// 0 once `bytes` holds the whole content of the regular file, otherwise the
// system's reason. Opened without blocking, so that a pipe of that name is
// refused at once instead of waiting for a writer.
int readWholeFile(const std::string& path, std::string& bytes)
{
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st { };
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return notRegularError(st);
    return readToEnd(fd.get(), static_cast<std::size_t>(st.st_size), bytes);
}

// Nothing at all stands at the path, not even a link that names nothing.
bool isAbsent(const std::string& path)
{
    struct stat st { };
    return ::lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

std::string readFileBytes(const std::string& path)
{
    std::string bytes;
    if (readWholeFile(path, bytes) != 0)
        throw Exception(format(SFOpenError, {path}));
    return bytes;
}

int readFileIfPresent(const std::string& path, std::string& bytes)
{
    const int error = readWholeFile(path, bytes);
    if (error != 0 && isAbsent(path)) {
        bytes.clear();
        return 0;
    }
    return error;
}

bool writeFileBytes(const std::string& path, const std::string& bytes)
{
    std::string target;
    if (writeTarget(path, target) != 0 || hasNoWriteBit(target))
        return false;
    return replaceFile(target, 0644, [&](int to) { return writeAll(to, bytes); });
}
