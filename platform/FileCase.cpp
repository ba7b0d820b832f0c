/*
 * Finds a file whose name may differ in case from the one on disk, giving the path back unchanged
 * when there is no single answer. Only the last part is matched loosely; the folders must be
 * exact.
 */
#include "FileCase.h"

#include "Files.h"
#include "Paths.h"
#include "Text.h"

#include <QDir>

std::string FileIgnoringCase(const std::string& path)
{
    if (FileExists(path))
        return path;
    const std::string folder = ExtractFileDir(path);
    const QString name = ToQString(ExtractFileName(path));
    if (name.isEmpty())
        return path;
    const QStringList files =
        QDir(ToQString(folder.empty() ? "." : folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
    std::string found;
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // With both "A.txt" and "a.TXT" there, neither is preferred for "a.txt".
        if (!found.empty())
            return path;
        found = FromQString(file);
    }
    if (found.empty())
        return path;
    // The root already ends in the separator, so none is added.
    return folder.empty() ? found : (folder == PathSep ? folder : folder + PathSep) + found;
}
