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

std::vector<std::vector<std::string>> NamesIgnoringCase(const std::string& folder,
                                                        const std::vector<std::string>& names)
{
    std::vector<QString> wanted;
    for (const std::string& name : names)
        wanted.push_back(ToQString(name));
    std::vector<std::vector<std::string>> found(names.size());
    for (const std::string& there : NamesIn(folder)) {
        const QString name = ToQString(there);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (name.compare(wanted[i], Qt::CaseInsensitive) != 0)
                continue;
            std::vector<std::string>& matches = found[i];
            // Sorted already: only the name itself moves to the front.
            matches.insert(there == names[i] ? matches.begin() : matches.end(), there);
        }
    }
    return found;
}
