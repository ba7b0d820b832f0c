#include "Shell.h"

#include "Text.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool IsWindowsProgram(const QString& file)
{
    return file.endsWith(".exe", Qt::CaseInsensitive);
}

// On NTFS and FAT mounts every file has the executable bit, so a Windows
// program is told by its name, not by that bit.
class TProcessShell : public TShell {
public:
    bool ShellExecuteOpen(const std::string& file, const std::string& folder) override
    {
        const QString path = ToQString(file);
        const QString workingFolder = ToQString(folder);
        if (IsWindowsProgram(path)) {
            const QString wine = QStandardPaths::findExecutable("wine");
            if (!wine.isEmpty())
                return QProcess::startDetached(wine, {path}, workingFolder);
        } else if (const QFileInfo info(path); info.isFile() && info.isExecutable()) {
            return QProcess::startDetached(path, {}, workingFolder);
        }
        const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
        return !xdgOpen.isEmpty() && QProcess::startDetached(xdgOpen, {path}, workingFolder);
    }
};

TShell* current = nullptr;

} // namespace

TShell& Shell()
{
    static TProcessShell processShell;
    return current != nullptr ? *current : processShell;
}

void SetShell(TShell* shell)
{
    current = shell;
}

bool ShellExecuteOpen(const std::string& file, const std::string& folder)
{
    return Shell().ShellExecuteOpen(file, folder);
}
