#include "OpenFolder.h"

#include "Text.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

std::function<bool(const std::string&)>& Opener()
{
    static std::function<bool(const std::string&)> opener;
    return opener;
}

} // namespace

bool OpenFolder(const std::string& folder)
{
    if (Opener())
        return Opener()(folder);
    const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
    return !xdgOpen.isEmpty() && QProcess::startDetached(xdgOpen, {ToQString(folder)});
}

void SetFolderOpener(std::function<bool(const std::string& folder)> opener)
{
    Opener() = std::move(opener);
}
