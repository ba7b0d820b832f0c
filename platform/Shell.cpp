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
    std::optional<long> ShellExecuteOpen(const std::string& file, const std::string& folder) override
    {
        const QString path = ToQString(file);
        const QString workingFolder = ToQString(folder);
        if (IsWindowsProgram(path)) {
            const QString wine = QStandardPaths::findExecutable("wine");
            if (!wine.isEmpty())
                return Start(wine, {path}, workingFolder);
        } else if (const QFileInfo info(path); info.isFile() && info.isExecutable()) {
            return Start(path, {}, workingFolder);
        }
        const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
        if (xdgOpen.isEmpty())
            return std::nullopt;
        return Start(xdgOpen, {path}, workingFolder);
    }

private:
    static std::optional<long> Start(const QString& program, const QStringList& arguments,
                                     const QString& folder)
    {
        qint64 pid = 0;
        if (!QProcess::startDetached(program, arguments, folder, &pid))
            return std::nullopt;
        return static_cast<long>(pid);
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

std::optional<long> ShellExecuteOpen(const std::string& file, const std::string& folder)
{
    return Shell().ShellExecuteOpen(file, folder);
}
