// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCase.h"

#include "Files.h"
#include "Paths.h"
#include "Text.h"

#include <QDir>

std::string fileIgnoringCase(const std::string& path)
{
    if (isRegularFile(path))
        return path;
    const std::string folder = folderOf(path);
    const QString name = toQString(fileNameOf(path));
    if (name.isEmpty())
        return path;
    const QStringList files =
        QDir(toQString(folder.empty() ? "." : folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
    std::string found;
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!found.empty())
            return path;
        found = fromQString(file);
    }
    if (found.empty())
        return path;
    return joinPath(folder, found);
}

std::vector<std::vector<std::string>> namesIgnoringCase(const std::string& folder,
                                                        const std::vector<std::string>& names)
{
    std::vector<QString> wanted;
    for (const std::string& name : names)
        wanted.push_back(toQString(name));
    std::vector<std::vector<std::string>> found(names.size());
    for (const std::string& there : namesIn(folder)) {
        const QString name = toQString(there);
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
