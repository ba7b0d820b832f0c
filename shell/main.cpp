#include "Application.h"
#include "Dialogs.h"
#include "Exception.h"
#include "Fonts.h"
#include "InstanceLock.h"
#include "ProgramMessages.h"
#include "QtDialogs.h"
#include "Settings.h"
#include "Text.h"
#include "principal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Loaded while Qt connects to the display, which takes longer.
    const TFontConfigLoading fonts;
    QApplication app(argc, argv);
    // The desktop entry's name, so that the desktop tells this window is its.
    QGuiApplication::setDesktopFileName("quorvane");
    UseProgramIcon();
    TQtDialogs dialogs;
    SetDialogs(&dialogs);
    Application.SetExeName(FromQString(QCoreApplication::applicationFilePath()));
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
