// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCopies.h"

#include "AtomicReplace.h"
#include "FileDescriptor.h"
#include "Paths.h"
#include "Progress.h"
#include "SameContent.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Copies with the kernel's offload where it can, falling back to plain writes;
// in chunks small enough for the progress shown to move.
bool copyContent(int from, int to)
{
    for (;;) {
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 24, 0);
        if (n == 0)
            return true;
        if (n > 0) {
            currentProgress().advance(static_cast<std::uint64_t>(n));
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return false;
        break;
    }
    return readChunks(from, [to](std::string_view chunk) {
        currentProgress().advance(chunk.size());
        return writeAll(to, chunk);
    });
}

// Pending: the new content is in a temporary, to be flushed and renamed.
enum class CopyOutcome { Failed, Made, AlreadyThere, Pending };

struct Copied {
    CopyOutcome outcome;
    int error = 0;                        // why it failed
    std::string target;                   // the file written, links followed
    bool wasThere = false;                // whether the target stood when checked
    std::vector<std::string> keptIn = {}; // the folders keeping the old target changed
};

Copied copyFailed(int error)
{
    return {CopyOutcome::Failed, error, {}};
}

// Like the plain copy, fails where source and destination are one file:
// replacing it by itself would pass for a backup of it. Only regular files
// are copied, each opened without blocking so that a pipe never waits for a
// writer or reader. A destination that already holds the source's bytes is
// left untouched, write-protected or not; a write goes through a link to the
// file it names, into `temporary` unless no temporary can be made there.
Copied writeCopy(const FileCopy& copy, Temporary& temporary)
{
    const std::string& source = copy.source;
    const std::string& destination = copy.destination;
    Fd from(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st { };
    if (!from.ok() || ::fstat(from.get(), &st) != 0)
        return copyFailed(errno);
    if (!S_ISREG(st.st_mode))
        return copyFailed(notRegularError(st));
    std::string target;
    if (const int error = writeTarget(destination, target))
        return copyFailed(error);
    struct stat old { };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return copyFailed(notRegularError(old));
    if (exists && old.st_dev == st.st_dev && old.st_ino == st.st_ino)
        return copyFailed(EINVAL);
    // A copy found needless leaves both files, so nothing is lost if the
    // file system were wrong about its blocks.
    if (exists && holdsSameBytes(from.get(), st, target, Compare::BlocksOrBytes))
        return {CopyOutcome::AlreadyThere, 0, {}};
    if (exists && hasNoWriteBit(old))
        return copyFailed(EACCES);
    // The copy keeps the source's time of change, the game's save time for a
    // slot; a file system that refuses to set it does not fail the copy.
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    const auto fill = [&](int to) { return copyContent(from.get(), to) && (::futimens(to, times), true); };
    // A new file is the user's to write, as the game writes its slots.
    const mode_t newMode = (st.st_mode & 0777 & ~currentUmask()) | S_IWUSR;
    int error = 0;
    switch (writeTemporary(target, newMode, fill, temporary, error)) {
    case Replacement::Done:
        return {CopyOutcome::Pending, 0, target, exists};
    case Replacement::Failed:
        return copyFailed(error);
    case Replacement::NoTemporary:
        break;
    }
    // A missing file cannot be rewritten: the folder's refusal is the reason;
    // nor can one whose old content must be kept.
    if (!exists || !copy.keepAs.empty())
        return copyFailed(error);
    if (const int rewrite = rewriteInPlace(target, fill))
        return copyFailed(rewrite);
    return {CopyOutcome::Made, 0, target};
}

// What the copies will copy at most, for the progress shown.
std::uint64_t sizeOfSources(const std::vector<FileCopy>& copies)
{
    std::uint64_t bytes = 0;
    for (const FileCopy& copy : copies) {
        struct stat st { };
        if (::stat(copy.source.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            bytes += static_cast<std::uint64_t>(st.st_size);
    }
    return bytes;
}

} // namespace

// In three rounds, so that the flushes of a batch come together: every
// temporary written, then each flushed and renamed over its destination, then
// each folder flushed once, which puts all the renames into it on disk at once.
std::vector<int> copyFiles(const std::vector<FileCopy>& copies, AfterFailedCopy after, FolderFlush flush)
{
    std::vector<Copied> results;
    std::vector<Temporary> temporaries(copies.size());
    const ProgressBatch batch(static_cast<int>(copies.size()), sizeOfSources(copies));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        results.push_back(writeCopy(copies[i], temporaries[i]));
        currentProgress().fileDone();
        if (results.back().outcome == CopyOutcome::Failed && after == AfterFailedCopy::Stop)
            break;
    }
    for (std::size_t i = 0; i < results.size(); ++i)
        if (results[i].outcome == CopyOutcome::Pending)
            awaitContent(temporaries[i].fd.get());
    bool failed = false;
    for (std::size_t i = 0; i < results.size(); ++i) {
        Copied& result = results[i];
        if (result.outcome == CopyOutcome::Pending) {
            if (failed && after == AfterFailedCopy::Stop) {
                dropTemporary(temporaries[i]);
                result = copyFailed(0);
                continue;
            }
            result.outcome = putTemporaryInPlace(temporaries[i], result.target, result.error,
                                                 copies[i].keepAs, result.wasThere, result.keptIn)
                                 ? CopyOutcome::Made
                                 : CopyOutcome::Failed;
        }
        failed = failed || result.outcome == CopyOutcome::Failed;
    }
    // A file kept is on disk before what replaced it, whichever the flush: it
    // may be the only copy of its bytes. A copy whose folders could not be
    // flushed may not be on disk: it counts as failed, like any other.
    std::vector<std::vector<std::string>> keptIn;
    std::set<std::string> destinations;
    for (const Copied& result : results) {
        keptIn.push_back(result.keptIn);
        if (result.outcome == CopyOutcome::Made && flush == FolderFlush::Flushed)
            destinations.insert(folderOf(result.target));
    }
    const std::map<std::string, int> keptFailed = flushKeptFolders(keptIn, destinations);
    std::map<std::string, int> flushed;
    std::vector<int> errors;
    for (const Copied& result : results) {
        int error = result.error;
        if (result.outcome == CopyOutcome::Made)
            error = keptFolderError(result.keptIn, keptFailed);
        if (result.outcome == CopyOutcome::Made && flush == FolderFlush::Flushed) {
            const std::string folder = folderOf(result.target);
            const auto [at, first] = flushed.try_emplace(folder, 0);
            if (first)
                at->second = syncFolder(folder);
            error = error != 0 ? error : at->second;
        }
        errors.push_back(error);
    }
    if (after == AfterFailedCopy::Stop)
        for (std::size_t i = 0; i < errors.size(); ++i)
            if (errors[i] != 0 || results[i].outcome == CopyOutcome::Failed) {
                errors.resize(i + 1);
                break;
            }
    return errors;
}

bool flushFolder(const std::string& folder)
{
    return syncFolder(folder) == 0;
}

void removeCopyTemporaries(const std::string& folder)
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
