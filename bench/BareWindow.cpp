// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt 6 program does to show a window of Quorvane's size: the
// yardstick for Quorvane's start.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(386, 300);
    window.show();
    return QApplication::exec();
}
