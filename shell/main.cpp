#include "Application.h"
#include "CommandLine.h"
#include "ConsoleDialogs.h"
#include "Dialogs.h"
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

// The folder the program's files are kept in; false, after saying
// why, when that folder cannot be had.
bool FindProgramFolder()
{
    return Application.Guard(
        [] { Application.SetProgramFolder(ChooseProgramFolder(Application.ExeName())); });
}

int RunWindow()
{
    // A second copy on the same folder would launch and import against the
    // same entries' folders and save folder at the same time.
    const TInstanceLock lock(InstanceLockFileName());
    if (lock.HeldElsewhere()) {
        ShowMessage(MsgAlreadyRunning);
        return 0;
    }
    Application.Guard([] {
        TForm1 Form1;
        Form1.Show();
        if (!Application.Terminated())
            QApplication::exec();
    });
    return 0;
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
        // --help and wrong arguments need no folder.
        if (line.Asked != TCommandLine::Form::Help && line.Asked != TCommandLine::Form::Wrong &&
            !FindProgramFolder())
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
    if (!FindProgramFolder())
        return 1;
    return line.Asked == TCommandLine::Form::Window ? RunWindow() : RunCommandLine(line);
}
