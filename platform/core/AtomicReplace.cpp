// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicReplace.h"

#include "DiskCalls.h"
#include "Folders.h"
#include "Paths.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>

namespace {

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

// Renames `from` to `to` unless something stands at `to`, errno set when not.
bool renameNoReplace(const std::string& from, const std::string& to)
{
    const int error = renameWithoutReplacing(from, to);
    errno = error;
    return error == 0;
}

} // namespace

int syncFolder(const std::string& folder)
{
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.ok() ? flushToDisk(dir.get()) : errno;
}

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

int keptFolderError(const std::vector<std::string>& folders, const std::map<std::string, int>& failed)
{
    for (const std::string& folder : folders)
        if (const auto found = failed.find(folder); found != failed.end())
            return found->second;
    return 0;
}

bool putInPlace(const std::string& from, const std::string& to, bool replaces)
{
    return replaces ? ::rename(from.c_str(), to.c_str()) == 0 : renameNoReplace(from, to);
}

void undoKeep(Keeping kept, const std::string& destination, const std::string& keepAs)
{
    if (kept == Keeping::Kept)
        renameNoReplace(keepAs, destination);
}

Replacement writeTemporary(const std::string& destination, mode_t newMode, const Fill& fill,
                           Temporary& temporary, int& error)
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

void awaitContent(int fd)
{
    ::sync_file_range(fd, 0, 0,
                      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
}

void dropTemporary(Temporary& temporary)
{
    temporary.fd.close();
    ::unlink(temporary.path.c_str());
}

bool replaceFile(const std::string& destination, mode_t newMode, const Fill& fill)
{
    Temporary temporary;
    int error = 0;
    std::vector<std::string> keptIn;
    return writeTemporary(destination, newMode, fill, temporary, error) == Replacement::Done &&
           putTemporaryInPlace(temporary, destination, error, "", true, keptIn) &&
           syncFolder(folderOf(destination)) == 0;
}

int rewriteInPlace(const std::string& destination, const Fill& fill)
{
    Fd to(::open(destination.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!to.ok())
        return errno;
    if (const int error = regularFileError(to.get()))
        return error;
    return ::ftruncate(to.get(), 0) == 0 && fill(to.get()) && ::fsync(to.get()) == 0 && to.close() ? 0
                                                                                                   : errno;
}
