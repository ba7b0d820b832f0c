#include "Application.h"
#include "Dialogs.h"
#include "Exception.h"
#include "QtDialogs.h"
#include "Text.h"
#include "principal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TQtDialogs dialogs;
    SetDialogs(&dialogs);
    Application.SetExeName(FromQString(QCoreApplication::applicationFilePath()));
    Application.Guard([] {
        TForm1 Form1;
        Form1.Show();
        if (!Application.Terminated())
            QApplication::exec();
    });
    return 0;
}
