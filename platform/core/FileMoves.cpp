// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileMoves.h"

#include "AtomicReplace.h"
#include "DiskCalls.h"
#include "FileDescriptor.h"
#include "Paths.h"
#include "SameContent.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <set>
#include <unistd.h>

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
    if (holdsSameBytes(from.get(), ends.source, move.destination, Compare::Bytes))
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
    if (const int error = flushToDisk(pending.from.get()))
        pending.result = {MoveOutcome::NotMoved, error};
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
