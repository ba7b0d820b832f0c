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

} // namespace

void ShellExecuteOpen(const std::string& file, const std::string& folder)
{
    const QString path = ToQString(file);
    const QString workingFolder = ToQString(folder);
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable()) {
        QProcess::startDetached(path, {}, workingFolder);
        return;
    }
    const QString wine = QStandardPaths::findExecutable("wine");
    if (IsWindowsProgram(path) && !wine.isEmpty()) {
        QProcess::startDetached(wine, {path}, workingFolder);
        return;
    }
    QProcess::startDetached("xdg-open", {path}, workingFolder);
}
