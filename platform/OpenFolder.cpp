/*
 * Hands a folder to the opener that was set, or to xdg-open when none is, and turns failure into
 * an exception.
 */
#include "OpenFolder.h"

#include "Exception.h"
#include "Messages.h"
#include "Text.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

std::function<bool(const std::string&)>& Opener()
{
    // Built at the first call, so it is ready even for a caller running during static
    // initialisation.
    static std::function<bool(const std::string&)> opener;
    return opener;
}

// Whether the test's opener, or else xdg-open, took the folder.
bool Opened(const std::string& folder)
{
    if (Opener())
        return Opener()(folder);
    const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
    // Started detached: true means that xdg-open started, not that it showed the folder.
    return !xdgOpen.isEmpty() && QProcess::startDetached(xdgOpen, {ToQString(folder)});
}

} // namespace

void OpenFolder(const std::string& folder)
{
    if (!Opened(folder))
        throw Exception(Format(SFolderOpenError, folder));
}

void SetFolderOpener(std::function<bool(const std::string& folder)> opener)
{
    Opener() = std::move(opener);
}
