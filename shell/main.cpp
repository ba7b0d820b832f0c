// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "CommandLine.h"
#include "ConsoleProgress.h"
#include "ConsolePrompts.h"
#include "Folders.h"
#include "Fonts.h"
#include "InstanceLock.h"
#include "MainWindow.h"
#include "Paths.h"
#include "ProgressDialog.h"
#include "Prompts.h"
#include "QtPrompts.h"
#include "Settings.h"
#include "Text.h"

#include <QApplication>

namespace {

// The folder the program's files are kept in, made where the program is
// installed and `make` asks for it; false, after saying why, when that folder
// cannot be had.
bool findProgramFolder(bool make)
{
    return application.guard([make] {
        const std::string exe = application.exeName();
        const std::string folder = chooseProgramFolder(exe);
        if (make)
            makeProgramFolder(folder, exe);
        application.setProgramFolder(folder);
    });
}

// Ends with 0 only when the window started up and ran: a refused second
// start, a first start cancelled or failed, and a start-up that stopped on
// an error tell a launcher so.
int runWindow()
{
    // A second copy on the same folder would launch and import against the
    // same entries' folders and save folder at the same time.
    const InstanceLock lock(instanceLockFileName());
    if (startRefused(lock))
        return 1;
    bool startedUp = false;
    application.guard([&] {
        MainWindow window;
        window.showAndActivate();
        if (!application.terminated())
            QApplication::exec();
        startedUp = window.startedUp();
    });
    return startedUp && !application.terminated() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine line(argc, argv);
    if (!line.needsWidgets()) {
        // Without a display: the messages go to standard error.
        const QCoreApplication app(argc, argv);
        ConsolePrompts dialogs;
        setPrompts(&dialogs);
        ConsoleProgress progress;
        setProgress(&progress);
        application.setExeName(fromQString(QCoreApplication::applicationFilePath()));
        installTranslations(folderOf(application.exeName()));
        // Read again now that its refusals can be put in the user's language.
        if (line.asked == CommandLine::Form::Wrong)
            return runCommandLine(CommandLine(argc, argv));
        // --help and wrong arguments need no folder; --version and --list
        // only read it.
        if (line.asked != CommandLine::Form::Help && !findProgramFolder(line.writes()))
            return 1;
        return runCommandLine(line);
    }
    // Loaded while Qt connects to the display, which takes longer.
    const FontConfigLoading fonts;
    QApplication app(argc, argv);
    // The desktop entry's name, so that the desktop tells this window is its.
    QGuiApplication::setDesktopFileName("quorvane");
    useProgramIcon();
    QtPrompts dialogs;
    setPrompts(&dialogs);
    application.setExeName(fromQString(QCoreApplication::applicationFilePath()));
    installTranslations(folderOf(application.exeName()));
    if (!findProgramFolder(line.writes()))
        return 1;
    if (line.asked != CommandLine::Form::Window) {
        ConsoleProgress progress;
        setProgress(&progress);
        return runCommandLine(line);
    }
    ProgressDialog progress;
    setProgress(&progress);
    return runWindow();
}
