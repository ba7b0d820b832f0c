// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the game in tests and in the demo: started the way the
// launcher starts the game, it records where it ran and which script files it
// found installed, and plays "the player saved a game" when a test asked for
// it. With "fakegame.demo" in its folder it also opens a small game window
// for a person to save from; with "fakegame.stay" there it goes on running,
// as a game does until the player quits, until that file is removed.

#include "DemoWindow.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QString>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Appends "<working folder>\t<main.scm>\t<script.img>\n" to fakegame.log in
// one write, so a test that sees the line sees all of it.
void recordLaunch()
{
    const QByteArray line = QDir::currentPath().toUtf8() + '\t' + readAll("data/script/main.scm") + '\t' +
                            readAll("data/script/script.img") + '\n';
    QFile log("fakegame.log");
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        log.write(line);
}

// fakegame.save holds "<save folder>\n<slot number>\n<content>": the slot file
// GTASAsf<n>.b is written there with the content and the request is removed.
void saveRequestedGame()
{
    QFile request("fakegame.save");
    if (!request.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> parts = request.readAll().split('\n');
    request.close();
    if (parts.size() < 3)
        return;
    const QString slot = "GTASAsf" + QString::fromUtf8(parts[1]) + ".b";
    QFile save(QDir(QString::fromUtf8(parts[0])).filePath(slot));
    if (save.open(QIODevice::WriteOnly | QIODevice::Truncate))
        save.write(parts.mid(2).join('\n'));
    save.close();
    request.remove();
}

void playGame()
{
    recordLaunch();
    saveRequestedGame();
}

// fakegame.demo names the save folder on its first line. Only the demo
// writes it, so the tests never need a display.
int runDemo(int argc, char** argv)
{
    QFile marker("fakegame.demo");
    if (!marker.open(QIODevice::ReadOnly))
        return 0;
    const QString saveFolder = QString::fromUtf8(marker.readLine()).trimmed();
    QApplication app(argc, argv);
    DemoWindow window(saveFolder);
    window.show();
    return QApplication::exec();
}

const QString StayMarker = "fakegame.stay";

// Watches the folder rather than polling it; a removal before the watch
// began is seen by the second look.
int stayWhileAsked(int argc, char** argv)
{
    if (!QFile::exists(StayMarker))
        return 0;
    QCoreApplication app(argc, argv);
    QFileSystemWatcher watcher({QDir::currentPath()});
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, [] {
        if (!QFile::exists(StayMarker))
            QCoreApplication::quit();
    });
    return QFile::exists(StayMarker) ? QCoreApplication::exec() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    playGame();
    if (QFile::exists("fakegame.demo"))
        return runDemo(argc, argv);
    return stayWhileAsked(argc, argv);
}
