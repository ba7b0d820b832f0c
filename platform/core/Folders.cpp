// SPDX-License-Identifier: GPL-3.0-or-later
#include "Folders.h"

#include "Application.h"
#include "Clock.h"
#include "Exception.h"
#include "Files.h"
#include "Messages.h"
#include "Paths.h"
#include "SettingsInteger.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string done(bool done)
{
    return done ? std::string() : systemReason(errno);
}

const std::string InstalledName = "quorvane";

// XDG_DATA_HOME counts only when it is an absolute path; without a home, the
// folder is below the root, never below the working folder.
std::string dataHome()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == PathDelim)
        return data;
    const std::string home = homeFolder();
    return joinPath(home.empty() ? RootFolder : home, ".local/share");
}

} // namespace

std::string folderWriteError(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    // A file system, or a kernel, without unnamed files says so only once a
    // read-only mount and the folder's permissions have been looked at; the
    // system's own judgement of write access then stands in.
    if (errno != EOPNOTSUPP && errno != EISDIR)
        return systemReason(errno);
    return done(::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0);
}

int renameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot refuse to replace: looked at first. The
    // program's own files are not raced.
    if (pathExists(to))
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool makeFolders(const std::string& folder, std::vector<std::string>& made)
{
    if (isFolder(folder))
        return true;
    const std::string parent = folderOf(folder);
    if (!parent.empty() && parent != folder)
        makeFolders(parent, made);
    if (createDir(folder)) {
        made.push_back(folder);
        return true;
    }
    return isFolder(folder);
}

bool makeFolders(const std::string& folder)
{
    std::vector<std::string> made;
    if (!makeFolders(folder, made))
        return false;
    for (const std::string& one : made)
        if (!flushFolder(folderOf(one)))
            return false;
    return true;
}

std::string datedFreeName(const std::string& before, const std::string& after)
{
    const std::string dated = before + localTimeStamp();
    std::string name = dated + after;
    for (int n = 2; pathExists(name); ++n)
        name = dated + "-" + intToStr(n) + after;
    return name;
}

std::string makeDatedFolder(const std::string& parent)
{
    const std::string folder = datedFreeName(withTrailingSeparator(parent), "");
    return makeFolders(folder) ? folder : std::string();
}

bool isEmptyFolder(const std::string& path)
{
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr)
        return false;
    bool empty = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

bool removeEmptyFolder(const std::string& folder)
{
    return ::rmdir(folder.c_str()) == 0;
}

std::string folderIdentity(const std::string& folder)
{
    struct stat st { };
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return "@" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    std::string spelled = folder;
    while (spelled.size() > 1 && spelled.back() == PathDelim)
        spelled.pop_back();
    return spelled;
}

std::string chooseProgramFolder(const std::string& exeFile)
{
    const std::string own = folderOf(exeFile);
    if (isRegularFile(joinPath(own, OriginalPicture)))
        return own;
    return joinPath(dataHome(), InstalledName);
}

bool isPortableFolder(const std::string& folder, const std::string& exeFile)
{
    return folder == folderOf(exeFile);
}

void makeProgramFolder(const std::string& folder, const std::string& exeFile)
{
    if (isPortableFolder(folder, exeFile))
        return;
    if (!makeFolders(folder))
        throw Exception(format(SCreateDirError, {folder}));
    const std::string picture = joinPath(folder, OriginalPicture);
    if (isRegularFile(picture))
        return;
    const std::string installed =
        joinPath(joinPath(joinPath(folderOf(folderOf(exeFile)), "share"), InstalledName), OriginalPicture);
    if (copyFiles({{installed, picture}}).front() != 0)
        throw Exception(format(SFOpenError, {installed}));
}
