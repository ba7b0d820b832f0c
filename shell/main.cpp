#include "Application.h"
#include "CommandLine.h"
#include "ConsoleDialogs.h"
#include "Dialogs.h"
#include "Folders.h"
#include "Fonts.h"
#include "InstanceLock.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "QtDialogs.h"
#include "Settings.h"
#include "Text.h"
#include "principal.h"

#include <QApplication>

namespace {

// The folder the program's files are kept in, made where the program is
// installed and `make` asks for it; false, after saying why, when that folder
// cannot be had.
bool FindProgramFolder(bool make)
{
    return Application.Guard([make] {
        const std::string exe = Application.ExeName();
        const std::string folder = ChooseProgramFolder(exe);
        if (make)
            MakeProgramFolder(folder, exe);
        Application.SetProgramFolder(folder);
    });
}

// Ends with 0 only when the window started up and ran: a refused second
// start, a first start cancelled or failed, and a start-up that stopped on
// an error tell a launcher so.
int RunWindow()
{
    // A second copy on the same folder would launch and import against the
    // same entries' folders and save folder at the same time.
    const TInstanceLock lock(InstanceLockFileName());
    if (StartRefused(lock))
        return 1;
    bool startedUp = false;
    Application.Guard([&] {
        TForm1 Form1;
        Form1.Show();
        if (!Application.Terminated())
            QApplication::exec();
        startedUp = Form1.StartedUp;
    });
    return startedUp && !Application.Terminated() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const TCommandLine line(argc, argv);
    if (!line.NeedsWidgets()) {
        // Without a display: the messages go to standard error.
        const QCoreApplication app(argc, argv);
        TConsoleDialogs dialogs;
        SetDialogs(&dialogs);
        Application.SetExeName(FromQString(QCoreApplication::applicationFilePath()));
        // --help and wrong arguments need no folder; --version and --list
        // only read it.
        if (line.Asked != TCommandLine::Form::Help && line.Asked != TCommandLine::Form::Wrong &&
            !FindProgramFolder(line.Writes()))
            return 1;
        return RunCommandLine(line);
    }
    // Loaded while Qt connects to the display, which takes longer.
    const TFontConfigLoading fonts;
    QApplication app(argc, argv);
    // The desktop entry's name, so that the desktop tells this window is its.
    QGuiApplication::setDesktopFileName("quorvane");
    UseProgramIcon();
    TQtDialogs dialogs;
    SetDialogs(&dialogs);
    Application.SetExeName(FromQString(QCoreApplication::applicationFilePath()));
    if (!FindProgramFolder(line.Writes()))
        return 1;
    return line.Asked == TCommandLine::Form::Window ? RunWindow() : RunCommandLine(line);
}
