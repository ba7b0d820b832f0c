#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// True only for an existing regular file (a folder of that name is absent).
bool isRegularFile(const std::string& path);

// True when anything stands at the path: a file, a folder, a pipe.
bool pathExists(const std::string& path);

// True only for an existing folder, or a link to one.
bool isFolder(const std::string& path);

// True when both paths name one existing file or folder, under any spelling.
bool samePlace(const std::string& path, const std::string& other);

// The size and the time of the last change (seconds since 1970) of a
// regular file; Exists is false for anything else.
struct FileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
};
FileStamp stampOf(const std::string& path);

// The names of the regular files in `folder`, sorted by byte value, leaving
// out hidden ones (the temporaries of copies among them); none for a folder
// that cannot be read.
std::vector<std::string> fileNamesIn(const std::string& folder);

// The names of everything in `folder`, whatever it is, sorted by byte value;
// none for a folder that cannot be read.
std::vector<std::string> namesIn(const std::string& folder);

// True when both are regular files holding exactly the same bytes. With
// Compare::BlocksOrBytes the file system is first asked whether both share
// every data block (SharedBlocks.h), as a copy and what it copied do on file
// systems that clone, which tells it without reading either.
enum class Compare { Bytes, BlocksOrBytes };
bool sameBytes(const std::string& path, const std::string& other, Compare how = Compare::Bytes);

// Deletes one file; the result says whether it is gone.
bool deleteFile(const std::string& path);

// Makes one folder; false when it could not be made (it may exist already).
bool createDir(const std::string& path);

struct FileCopy {
    std::string source;
    std::string destination;
    // Where a destination holding other bytes is renamed to just before it
    // is replaced, its folders made when missing, so that its bytes are kept
    // rather than lost: a rename on the destination's own file system, never
    // over a file that is there. "" replaces it outright. A destination that
    // was not there when the copy was checked is never replaced: a file found
    // there by then is left as it is, and the copy fails. The kept file may be
    // the only copy of its bytes: its folder, and the folder of each folder
    // made for it, is flushed before the destination's, whatever the flush
    // asked, and a copy or move whose kept file cannot be put on disk so
    // fails (is Unflushed) with the reason.
    std::string keepAs = {};
};

// Copies each source to its destination, in order, replacing the destination.
// Only regular files are copied: a source or destination that is anything
// else (a folder, a pipe) fails the copy, and no file is opened in a way that
// waits for a pipe's other end. Each copy goes to a temporary file beside its
// destination, is flushed to disk and then renamed over it, so a destination
// is always either its old content or the whole new one; a failed copy leaves
// it untouched and no temporary behind. Every temporary is written before the
// first is flushed, and all are flushed and renamed before the folders are
// flushed, so that the system records them together. Where its folder takes
// no new file, an existing destination is rewritten in place instead, as a
// plain copy would. Each destination folder is flushed once, after the last
// copy: all the copies are on disk when the call returns, and a copy whose
// folder cannot be flushed counts as failed. With FolderFlush::LeftToTheSystem
// the folders are not flushed, for copies that a record of the work makes
// again after a crash: each is then whole, or not made. A destination that
// already holds exactly the source's bytes is left as it is (not written,
// flushed nor renamed), even write-protected, and counts as copied; any other
// write-protected one fails.
// A destination that is a symbolic link stays one: the file it names is
// replaced, in that file's folder; a link that names nothing or loops fails.
// A destination keeps its permissions and, where the copier may give it, its
// owner; a new one gets the source's permissions less the umask, and the
// owner's write permission. A copy whose old destination cannot be kept as
// its `keepAs` asks fails, the destination as it was; so does one that could
// only rewrite it in place. A copy whose destination is its source itself,
// under any spelling of the path, fails. Gives, in the same order, 0 for each
// copy made and the system's error number for each that failed (EISDIR for a
// folder, ENOTSUP for anything else that is not a regular file, EINVAL for a
// copy onto itself, EACCES for a write-protected destination); with
// AfterFailedCopy::Stop the copies after a failed one are not made, and the
// result ends with the failed one.
enum class AfterFailedCopy { GoOn, Stop };
enum class FolderFlush { Flushed, LeftToTheSystem };
std::vector<int> copyFiles(const std::vector<FileCopy>& copies, AfterFailedCopy after = AfterFailedCopy::GoOn,
                           FolderFlush flush = FolderFlush::Flushed);

// Whether MoveFiles would move the file: a regular file that can be read, not
// a link, going to another file than itself, neither a link nor
// write-protected, in a folder on the source's file system. The system may
// still refuse the move.
bool canMoveFile(const FileCopy& move);

// Moves each source to its destination by renaming it over it, in order: a
// crash at any moment leaves the file whole under one of the two names, the
// destination's old content replaced at once. Each file's content is flushed
// to disk before the renames, all flushes first. A file canMoveFile refuses,
// or whose flush or move the system refuses, is left where it was, NotMoved,
// with the reason; one whose destination already holds exactly its bytes is
// left too, AlreadyThere, since the move would only cost a flush. Each
// destination folder is flushed once, after the last move, and a move whose
// folder cannot be flushed is Unflushed, with the reason: the file is at its
// destination, perhaps not on disk. A destination is kept as its `keepAs`
// asks, as for a copy; one that cannot be is NotMoved. The sources' folders
// are left for the caller to flush. A moved file keeps its own permissions
// and owner.
enum class MoveOutcome { Moved, NotMoved, AlreadyThere, Unflushed };
struct MoveResult {
    MoveOutcome outcome;
    int error = 0; // the system's error number, for NotMoved and Unflushed
    bool operator==(const MoveResult&) const = default;
};
std::vector<MoveResult> moveFiles(const std::vector<FileCopy>& moves);

// Flushes the folder's entries (new, renamed and deleted files) to disk; false
// when the folder cannot be opened or flushed.
bool flushFolder(const std::string& folder);

// For the fault tests: after `successesFirst` more flushes of `folder` (found
// by its identity, under any spelling), its next flush fails with EIO; later
// ones succeed again. A negative count, or a folder that does not exist,
// clears the fault. A file given instead makes MoveFiles' flush of it fail.
void failFolderFlush(const std::string& folder, int successesFirst);

// For the fault tests: after `successesFirst` more reads of `file` (found by
// its identity, under any spelling), its next read fails with `error` (EIO,
// EACCES), as a flaky disk or a permission slip would; later ones succeed
// again. A negative count, or a file that does not exist, clears the fault.
void failFileRead(const std::string& file, int successesFirst, int error);

// Removes temporaries that an interrupted copy left in `folder`.
void removeCopyTemporaries(const std::string& folder);

// The whole content of a regular file; raises "Cannot open file %s" when it
// cannot be read, at once for a folder or a pipe.
std::string readFileBytes(const std::string& path);

// Reads the whole content of a regular file into `bytes`, as readFileBytes
// does; where nothing at all stands at the path (not even a link that names
// nothing), `bytes` is empty. 0 then, otherwise the system's error number:
// EISDIR for a folder, ENOTSUP for a pipe or anything else not a regular file.
int readFileIfPresent(const std::string& path, std::string& bytes);

// The first `count` bytes of a regular file (all of a shorter one) and the
// file's size on disk; raises as readFileBytes does.
struct FileHead {
    std::string bytes;
    std::uint64_t size = 0;
};
FileHead readFileHead(const std::string& path, std::size_t count);

// Replaces a file's content the way copyFiles replaces a destination, so a
// crash never leaves it torn, and through a symbolic link as a copy goes; it
// keeps its permissions and owner as a copy destination does, and a new file
// gets rw-r--r--. False when the file cannot be written, which includes a link
// that names nothing or loops, and a file without any write permission bit:
// such a file counts as read-only for every user, root included, like a
// read-only attribute.
bool writeFileBytes(const std::string& path, const std::string& bytes);
