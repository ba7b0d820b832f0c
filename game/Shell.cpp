#include "Shell.h"

#include "Text.h"
#include "WineAndSteam.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool IsWindowsProgram(const QString& file)
{
    return file.endsWith(".exe", Qt::CaseInsensitive);
}

// On NTFS and FAT mounts every file has the executable bit, so a Windows
// program is told by its name, not by that bit. A game in a Wine prefix runs
// with wine in that prefix, even in the folder of a Windows Steam installed
// there: the Linux Steam would run another copy. A game of a Linux Steam
// library is started by the Steam that lists it, so that it runs under
// Steam's Proton, in Steam's prefix for it.
class TProcessShell : public TShell {
public:
    std::optional<long> ShellExecuteOpen(const std::string& file, const std::string& folder) override
    {
        const QString path = ToQString(file);
        const QString workingFolder = ToQString(folder);
        const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
        if (IsWindowsProgram(path)) {
            const QString wine = QStandardPaths::findExecutable("wine");
            const std::optional<std::string> prefix = WinePrefixOf(file);
            if (!prefix)
                if (const auto steam = SteamGameOf(file))
                    return StartThroughSteam(*steam, workingFolder, xdgOpen);
            if (!wine.isEmpty())
                return Start(wine, {path}, workingFolder, prefix);
        } else if (const QFileInfo info(path); info.isFile() && info.isExecutable()) {
            return Start(path, {}, workingFolder);
        }
        if (xdgOpen.isEmpty())
            return std::nullopt;
        return HandOn(xdgOpen, {path}, workingFolder);
    }

private:
    static std::optional<long> StartThroughSteam(const TSteamGame& game, const QString& folder,
                                                 const QString& xdgOpen)
    {
        const QString id = ToQString(game.AppId);
        const QString steam = QStandardPaths::findExecutable("steam");
        if (!game.Flatpak && !steam.isEmpty())
            return HandOn(steam, {"-applaunch", id}, folder);
        const QString flatpak = QStandardPaths::findExecutable("flatpak");
        if (game.Flatpak && !flatpak.isEmpty())
            return HandOn(flatpak, {"run", "com.valvesoftware.Steam", "-applaunch", id}, folder);
        // Whichever Steam the desktop knows takes its own link.
        if (xdgOpen.isEmpty())
            return std::nullopt;
        return HandOn(xdgOpen, {"steam://rungameid/" + id}, folder);
    }

    // A launcher hands the start on and may stay for long after (Steam
    // started by it is the client itself): its process is not the game's.
    static std::optional<long> HandOn(const QString& program, const QStringList& arguments,
                                      const QString& folder)
    {
        if (!Start(program, arguments, folder))
            return std::nullopt;
        return 0;
    }

    static std::optional<long> Start(const QString& program, const QStringList& arguments,
                                     const QString& folder,
                                     const std::optional<std::string>& winePrefix = std::nullopt)
    {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setWorkingDirectory(folder);
        if (winePrefix) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("WINEPREFIX", ToQString(*winePrefix));
            process.setProcessEnvironment(environment);
        }
        qint64 pid = 0;
        if (!process.startDetached(&pid))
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

std::optional<TStartedGame> ShellExecuteOpen(const std::string& file, const std::string& folder)
{
    const std::optional<long> pid = Shell().ShellExecuteOpen(file, folder);
    if (!pid)
        return std::nullopt;
    if (*pid == 0)
        return TStartedGame{};
    return TStartedGame{*pid, StartTimeOf(*pid)};
}
