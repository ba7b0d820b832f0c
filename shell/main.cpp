#include "Application.h"
#include "Exception.h"
#include "Text.h"
#include "principal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Application.SetExeName(FromQString(QCoreApplication::applicationFilePath()));
    Application.Guard([] {
        TForm1 Form1;
        Form1.Show();
        if (!Application.Terminated())
            QApplication::exec();
    });
    return 0;
}
