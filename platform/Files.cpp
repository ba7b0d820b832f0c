#include "Files.h"

#include "Exception.h"
#include "Folders.h"
#include "Messages.h"
#include "Paths.h"
#include "Progress.h"
#include "SharedBlocks.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view TemporaryPrefix = ".quorvane-copy-";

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

// The file that a write to `path` replaces, in its own folder: the path
// itself, or the file a symbolic link there names, through any chain of
// links, so that the link stays a link. A link that names nothing, or loops,
// is refused (ENOENT, ELOOP): the file it named may be on a disk that is not
// mounted, and a new one made in its place would be hidden once it is.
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

bool flushFaulted(int fd)
{
    struct stat st { };
    return ::fstat(fd, &st) == 0 && flushFault.strikes(st);
}

// 0 once the folder's entries are on disk, otherwise the system's reason.
int syncFolder(const std::string& folder)
{
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.ok() && !flushFaulted(dir.get()) && ::fsync(dir.get()) == 0 ? 0 : errno;
}

// Errors that say no file can be made in the folder at all, as opposed to
// those that would fail a rewrite in place as well (a full disk, a folder
// that is gone).
bool cannotCreateIn(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// The owner where the copier may give it, or else at least the group; where
// neither may be given the file is the copier's, as with cp.
bool keepOwner(int fd, const struct stat& old)
{
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// A rewritten file keeps its permissions and owner; a new one gets `newMode`.
// `destination` is the file itself, never a link to it.
bool keepAttributes(int fd, const std::string& destination, mode_t newMode)
{
    struct stat old { };
    if (::stat(destination.c_str(), &old) != 0)
        return ::fchmod(fd, newMode) == 0;
    // Before the mode: a change of owner clears the set-user-ID bits.
    keepOwner(fd, old);
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

enum class Replacement { Done, Failed, NoTemporary };

// Renames `from` to `to` unless something stands at `to`, errno set when not.
bool renameNoReplace(const std::string& from, const std::string& to)
{
    const int error = renameWithoutReplacing(from, to);
    errno = error;
    return error == 0;
}

enum class Keeping { Failed, NothingThere, Kept };

// Moves the regular file at `destination`, if any, to `keepAs` before it is
// replaced, making the folders `keepAs` lies in where they are missing. The
// folders whose entries the keeping changed are added to `changed`: the
// kept file may be the only copy of its bytes, so they are flushed before the
// destination's folder puts the replacement on disk.
Keeping keepReplaced(const std::string& destination, const std::string& keepAs,
                     std::vector<std::string>& changed)
{
    struct stat st { };
    if (keepAs.empty())
        return Keeping::NothingThere;
    if (::lstat(destination.c_str(), &st) != 0)
        return errno == ENOENT ? Keeping::NothingThere : Keeping::Failed;
    if (!S_ISREG(st.st_mode)) {
        errno = notRegularError(st);
        return Keeping::Failed;
    }
    const std::string folder = folderOf(keepAs);
    bool kept = renameNoReplace(destination, keepAs);
    if (!kept) {
        std::vector<std::string> made;
        makeFolders(folder, made);
        for (const std::string& one : made)
            changed.push_back(folderOf(one));
        kept = renameNoReplace(destination, keepAs);
    }
    if (kept)
        changed.push_back(folder);
    return kept ? Keeping::Kept : Keeping::Failed;
}

// Flushes, once each, the folders that keeping replaced files changed, but
// for those in `flushedAfter`, which are flushed after them anyway. Gives the
// system's reason for each folder that could not be flushed.
std::map<std::string, int> flushKeptFolders(const std::vector<std::vector<std::string>>& changed,
                                            const std::set<std::string>& flushedAfter)
{
    std::set<std::string> flushed;
    std::map<std::string, int> failed;
    for (const std::vector<std::string>& folders : changed)
        for (const std::string& folder : folders)
            if (!flushedAfter.contains(folder) && flushed.insert(folder).second)
                if (const int error = syncFolder(folder))
                    failed[folder] = error;
    return failed;
}

// The reason the first of `folders` that could not be flushed gives, 0 when
// each was.
int keptFolderError(const std::vector<std::string>& folders, const std::map<std::string, int>& failed)
{
    for (const std::string& folder : folders)
        if (const auto found = failed.find(folder); found != failed.end())
            return found->second;
    return 0;
}

// Renames `from` to `to`, replacing only what the caller chose to replace: a
// destination that stood there when the copy was checked and is not kept.
// One that was not there, or was moved aside to be kept, is never replaced by
// whatever took its place since, which is someone else's.
bool putInPlace(const std::string& from, const std::string& to, bool replaces)
{
    return replaces ? ::rename(from.c_str(), to.c_str()) == 0 : renameNoReplace(from, to);
}

// Puts a kept destination back after its replacement failed.
void undoKeep(Keeping kept, const std::string& destination, const std::string& keepAs)
{
    if (kept == Keeping::Kept)
        renameNoReplace(keepAs, destination);
}

// A destination's new content, written into a temporary beside it and not yet
// flushed nor renamed over it.
struct Temporary {
    std::string path;
    Fd fd{-1};
};

// Writes what `fill` writes into a new temporary beside `destination`, with
// the destination's permissions and owner, and starts putting it on disk, so
// that the flushes of a batch of temporaries, made one after the other, find
// most of their work done. Anything failing removes the temporary and gives
// the system's reason in `error`.
template <typename Fill>
Replacement writeTemporary(const std::string& destination, mode_t newMode, Fill&& fill, Temporary& temporary,
                           int& error)
{
    const std::string folder = folderOf(destination);
    temporary.path =
        (folder.empty() ? std::string() : folder + PathSep) + std::string(TemporaryPrefix) + "XXXXXX";
    temporary.fd = Fd(::mkostemp(temporary.path.data(), O_CLOEXEC));
    if (!temporary.fd.ok()) {
        error = errno;
        return cannotCreateIn(error) ? Replacement::NoTemporary : Replacement::Failed;
    }
    if (fill(temporary.fd.get()) && keepAttributes(temporary.fd.get(), destination, newMode)) {
        ::sync_file_range(temporary.fd.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
        return Replacement::Done;
    }
    error = errno;
    ::unlink(temporary.path.c_str());
    return Replacement::Failed;
}

// Flushes the temporary's content to disk and renames it over `destination`,
// keeping the old one as `keepAs` asks: a crash at any moment leaves the old
// file or the whole new one. Anything failing removes the temporary, leaves
// the destination as it was and gives the system's reason in `error`. The
// renaming is on disk once the destination's folder is flushed.
bool putTemporaryInPlace(Temporary& temporary, const std::string& destination, int& error,
                         const std::string& keepAs, bool wasThere, std::vector<std::string>& keptIn)
{
    const bool flushed = ::fsync(temporary.fd.get()) == 0 && temporary.fd.close();
    const Keeping kept = flushed ? keepReplaced(destination, keepAs, keptIn) : Keeping::Failed;
    if (kept != Keeping::Failed && putInPlace(temporary.path, destination, wasThere && keepAs.empty()))
        return true;
    error = errno;
    undoKeep(kept, destination, keepAs);
    ::unlink(temporary.path.c_str());
    return false;
}

// Waits until the content of a file whose writing was started is on disk. A
// batch waited for before any of its flushes gets the space of all its files
// recorded in the first flush, and the others then find nothing left to record.
void awaitContent(int fd)
{
    ::sync_file_range(fd, 0, 0,
                      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
}

// Leaves the temporary of a copy that is not to be made.
void dropTemporary(Temporary& temporary)
{
    temporary.fd.close();
    ::unlink(temporary.path.c_str());
}

// Gives `destination` the content that `fill` writes, as a copy does, its
// folder flushed.
template <typename Fill>
bool replaceFile(const std::string& destination, mode_t newMode, Fill&& fill)
{
    Temporary temporary;
    int error = 0;
    std::vector<std::string> keptIn;
    return writeTemporary(destination, newMode, std::forward<Fill>(fill), temporary, error) ==
               Replacement::Done &&
           putTemporaryInPlace(temporary, destination, error, "", true, keptIn) &&
           syncFolder(folderOf(destination)) == 0;
}

// Where no temporary can be made beside the destination (a folder the user
// may not write to, holding files they may: a shared install's scripts), the
// file's own content is rewritten, as a plain copy does. A crash during it can
// leave the file torn; a missing file is not made. Opened without blocking,
// since a FIFO would wait for a reader. 0 once rewritten, otherwise the
// system's reason.
template <typename Fill>
int rewriteInPlace(const std::string& destination, Fill&& fill)
{
    Fd to(::open(destination.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!to.ok())
        return errno;
    if (const int error = regularFileError(to.get()))
        return error;
    return ::ftruncate(to.get(), 0) == 0 && fill(to.get()) && ::fsync(to.get()) == 0 && to.close() ? 0
                                                                                                   : errno;
}

// The umask can only be read by setting it. The program makes its files from
// one thread, so none is made while it is briefly 0.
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

// How a destination is found to hold the source's bytes already: by reading
// both, or first by asking the file system whether they share every data
// block, as a copy and what it copied do on file systems that clone.
enum class Telling { ByBytes, ByBlocksOrBytes };

// Whether the destination is a regular file holding exactly the source's
// bytes. Most of a launch's copies are of that kind (slots the game has not
// touched, the script files of a relaunch), and reading both costs far less
// than writing and flushing a new file.
bool holdsSameBytes(int from, const struct stat& source, const std::string& destination, Telling telling)
{
    Fd to(::open(destination.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st { };
    if (!to.ok() || ::fstat(to.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != source.st_size)
        return false;
    if (telling == Telling::ByBlocksOrBytes &&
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
    if (exists && holdsSameBytes(from.get(), st, target, Telling::ByBlocksOrBytes))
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

} // namespace

bool isRegularFile(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool pathExists(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0;
}

FileStamp stampOf(const std::string& path)
{
    struct stat st { };
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, static_cast<std::uint64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtime)};
}

std::vector<std::string> fileNamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st { };
        if (entry->d_name[0] != '.' && ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 &&
            S_ISREG(st.st_mode))
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool isFolder(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool samePlace(const std::string& path, const std::string& other)
{
    struct stat a { };
    struct stat b { };
    return ::stat(path.c_str(), &a) == 0 && ::stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool deleteFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool createDir(const std::string& path)
{
    return ::mkdir(path.c_str(), 0777) == 0;
}

namespace {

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

bool sameBytes(const std::string& path, const std::string& other, Compare how)
{
    Fd from(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st { };
    return from.ok() && ::fstat(from.get(), &st) == 0 && S_ISREG(st.st_mode) &&
           holdsSameBytes(from.get(), st, other,
                          how == Compare::BlocksOrBytes ? Telling::ByBlocksOrBytes : Telling::ByBytes);
}

namespace {

// What a move found of its two ends when it was checked.
struct MoveEnds {
    struct stat source { };
    struct stat destination { };
    bool destinationThere = false;

    bool destinationWriteProtected() const { return destinationThere && hasNoWriteBit(destination); }
};

// The source opened for a move, when the move is one a copy would make as it
// is: a regular file, not a link to one, that can be read, going to another
// file than itself (under any spelling of its path, a hard link included) and
// not to a link (a copy writes through it), in a folder on the source's file
// system. Otherwise `error` says why not.
Fd openForMove(const FileCopy& move, MoveEnds& ends, int& error)
{
    Fd from(::open(move.source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const struct stat& st = ends.source;
    const struct stat& old = ends.destination;
    struct stat folder { };
    const std::string to = folderOf(move.destination);
    if (!from.ok() || ::fstat(from.get(), &ends.source) != 0) {
        error = errno;
        return Fd(-1);
    }
    ends.destinationThere = ::lstat(move.destination.c_str(), &ends.destination) == 0;
    if (!S_ISREG(st.st_mode))
        error = notRegularError(st);
    else if (ends.destinationThere && S_ISLNK(old.st_mode))
        error = ENOTSUP;
    else if (ends.destinationThere && !S_ISREG(old.st_mode))
        error = notRegularError(old);
    else if (ends.destinationThere && old.st_dev == st.st_dev && old.st_ino == st.st_ino)
        error = EINVAL;
    else if (::stat(to.empty() ? "." : to.c_str(), &folder) != 0)
        error = errno;
    else if (folder.st_dev != st.st_dev)
        error = EXDEV;
    else
        return from;
    return Fd(-1);
}

// A move checked and its source's content on its way to disk, or the outcome
// that makes it no move.
struct PendingMove {
    MoveResult result;
    Fd from{-1};
    bool wasThere = false; // whether the destination stood when checked
};

PendingMove checkMove(const FileCopy& move)
{
    MoveEnds ends;
    int error = 0;
    Fd from = openForMove(move, ends, error);
    if (!from.ok())
        return {{MoveOutcome::NotMoved, error}};
    // Such a file needs no move: the destination is left as it is, so its
    // folder needs no flush, where a move would need one. The source of a
    // move found needless is deleted later, so its bytes are read to tell.
    if (holdsSameBytes(from.get(), ends.source, move.destination, Telling::ByBytes))
        return {{MoveOutcome::AlreadyThere, 0}};
    if (ends.destinationWriteProtected())
        return {{MoveOutcome::NotMoved, EACCES}};
    ::sync_file_range(from.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return {{MoveOutcome::Moved, 0}, std::move(from), ends.destinationThere};
}

// The game wrote the file without a flush: renamed over the stored copy
// before its content is on disk, a power cut could leave neither.
void flushMoved(PendingMove& pending)
{
    if (flushFaulted(pending.from.get()) || ::fsync(pending.from.get()) != 0)
        pending.result = {MoveOutcome::NotMoved, errno};
}

MoveResult moveOne(const FileCopy& move, bool wasThere, std::vector<std::string>& keptIn)
{
    const Keeping kept = keepReplaced(move.destination, move.keepAs, keptIn);
    if (kept == Keeping::Failed)
        return {MoveOutcome::NotMoved, errno};
    if (!putInPlace(move.source, move.destination, wasThere && move.keepAs.empty())) {
        const int error = errno;
        undoKeep(kept, move.destination, move.keepAs);
        return {MoveOutcome::NotMoved, error};
    }
    return {MoveOutcome::Moved, 0};
}

} // namespace

bool canMoveFile(const FileCopy& move)
{
    MoveEnds ends;
    int error = 0;
    return openForMove(move, ends, error).ok() && !ends.destinationWriteProtected();
}

// In rounds, so that the flushes of the files to move come together, and
// their renames into one folder are put on disk by one flush of it.
std::vector<MoveResult> moveFiles(const std::vector<FileCopy>& moves)
{
    std::vector<PendingMove> pending;
    for (const FileCopy& move : moves)
        pending.push_back(checkMove(move));
    for (PendingMove& move : pending)
        if (move.result.outcome == MoveOutcome::Moved)
            awaitContent(move.from.get());
    for (PendingMove& move : pending)
        if (move.result.outcome == MoveOutcome::Moved)
            flushMoved(move);
    std::vector<MoveResult> results;
    std::vector<std::vector<std::string>> keptIn(moves.size());
    std::set<std::string> folders;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        results.push_back(pending[i].result.outcome == MoveOutcome::Moved
                              ? moveOne(moves[i], pending[i].wasThere, keptIn[i])
                              : pending[i].result);
        if (results.back().outcome == MoveOutcome::Moved)
            folders.insert(folderOf(moves[i].destination));
    }
    // As for copies: what was kept is on disk before what replaced it.
    const std::map<std::string, int> keptFailed = flushKeptFolders(keptIn, folders);
    std::map<std::string, int> unflushed;
    for (const std::string& folder : folders)
        if (const int error = syncFolder(folder))
            unflushed[folder] = error;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].outcome != MoveOutcome::Moved)
            continue;
        if (const int error = keptFolderError(keptIn[i], keptFailed))
            results[i] = {MoveOutcome::Unflushed, error};
        else if (const auto found = unflushed.find(folderOf(moves[i].destination)); found != unflushed.end())
            results[i] = {MoveOutcome::Unflushed, found->second};
    }
    return results;
}

bool flushFolder(const std::string& folder)
{
    return syncFolder(folder) == 0;
}

void failFolderFlush(const std::string& folder, int successesFirst)
{
    flushFault.set(folder, successesFirst, EIO);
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

namespace {

// Not blocking, as readWholeFile.
Fd openRegularFile(const std::string& path, struct stat& st)
{
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw Exception(format(SFOpenError, path));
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
        throw Exception(format(SFOpenError, path));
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
    if (readFault.strikes(st))
        return errno;
    // Reserved to the file's size, so that reading it whole never moves it,
    // and filled from a small buffer, so that each of its pages is written
    // once: fresh memory costs most where it is first touched (fifty
    // screenshots at start-up).
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    const auto append = [&bytes](std::string_view chunk) {
        bytes.append(chunk);
        return true;
    };
    return readChunks(fd.get(), append) ? 0 : errno;
}

// Nothing at all stands at the path, not even a link that names nothing.
bool isAbsent(const std::string& path)
{
    struct stat st { };
    return ::lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

void failFileRead(const std::string& file, int successesFirst, int error)
{
    readFault.set(file, successesFirst, error);
}

std::string readFileBytes(const std::string& path)
{
    std::string bytes;
    if (readWholeFile(path, bytes) != 0)
        throw Exception(format(SFOpenError, path));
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
