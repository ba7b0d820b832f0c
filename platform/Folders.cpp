#include "Folders.h"

#include "Application.h"
#include "Clock.h"
#include "Exception.h"
#include "Files.h"
#include "Messages.h"
#include "Paths.h"
#include "StrToInt.h"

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

std::string Done(bool done)
{
    return done ? std::string() : SystemReason(errno);
}

const std::string InstalledName = "quorvane";

// XDG_DATA_HOME counts only when it is an absolute path.
std::string DataHome()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == PathDelim)
        return data;
    return HomeFolder() + PathSep + ".local" + PathSep + "share";
}

} // namespace

std::string FolderWriteError(const std::string& folder)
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
        return SystemReason(errno);
    return Done(::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0);
}

int RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot refuse to replace: looked at first. The
    // program's own files are not raced.
    if (PathExists(to))
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool MakeFolders(const std::string& folder, std::vector<std::string>& made)
{
    if (DirectoryExists(folder))
        return true;
    const std::string parent = ExtractFileDir(folder);
    if (!parent.empty() && parent != folder)
        MakeFolders(parent, made);
    if (CreateDir(folder)) {
        made.push_back(folder);
        return true;
    }
    return DirectoryExists(folder);
}

bool MakeFolders(const std::string& folder)
{
    std::vector<std::string> made;
    if (!MakeFolders(folder, made))
        return false;
    for (const std::string& one : made)
        if (!FlushFolder(ExtractFileDir(one)))
            return false;
    return true;
}

std::string DatedFreeName(const std::string& before, const std::string& after)
{
    const std::string dated = before + LocalTimeStamp();
    std::string name = dated + after;
    for (int n = 2; PathExists(name); ++n)
        name = dated + "-" + IntToStr(n) + after;
    return name;
}

bool IsEmptyFolder(const std::string& path)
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

bool RemoveEmptyFolder(const std::string& folder)
{
    return ::rmdir(folder.c_str()) == 0;
}

std::string FolderIdentity(const std::string& folder)
{
    struct stat st { };
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return "@" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    std::string spelled = folder;
    while (spelled.size() > 1 && spelled.back() == PathDelim)
        spelled.pop_back();
    return spelled;
}

std::string ChooseProgramFolder(const std::string& exeFile)
{
    const std::string own = ExtractFileDir(exeFile);
    if (FileExists(own + PathSep + OriginalPicture))
        return own;
    return DataHome() + PathSep + InstalledName;
}

bool IsPortableFolder(const std::string& folder, const std::string& exeFile)
{
    return folder == ExtractFileDir(exeFile);
}

void MakeProgramFolder(const std::string& folder, const std::string& exeFile)
{
    if (IsPortableFolder(folder, exeFile))
        return;
    if (!MakeFolders(folder))
        throw Exception(Format(SCreateDirError, folder));
    const std::string picture = folder + PathSep + OriginalPicture;
    if (FileExists(picture))
        return;
    const std::string installed = ExtractFileDir(ExtractFileDir(exeFile)) + PathSep + "share" + PathSep +
                                  InstalledName + PathSep + OriginalPicture;
    if (CopyFiles({{installed, picture}}).front() != 0)
        throw Exception(Format(SFOpenError, installed));
}
