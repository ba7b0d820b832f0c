// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInGame.h"

#include "Paths.h"

#include <QFile>
#include <QList>
#include <gtest/gtest.h>

namespace {

QString logPath(const std::string& game)
{
    return QString::fromStdString(joinPath(game, "fakegame.log"));
}

QString requestPath(const std::string& game)
{
    return QString::fromStdString(joinPath(game, "fakegame.save"));
}

} // namespace

std::vector<GameRun> gameRunsIn(const std::string& game)
{
    QFile log(logPath(game));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = log.readAll().split('\n');
    lines.removeLast(); // what follows the last line break: nothing, or a line still being written
    std::vector<GameRun> runs;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 3)
            runs.push_back({parts[0].toStdString(), parts[1].toStdString(), parts[2].toStdString()});
    }
    return runs;
}

void requestSave(const std::string& game, const std::string& saves, int n, const std::string& content)
{
    QFile request(requestPath(game));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly | QIODevice::Truncate));
    request.write(QByteArray::fromStdString(saves + "\n" + std::to_string(n) + "\n" + content));
}

bool saveRequested(const std::string& game)
{
    return QFile::exists(requestPath(game));
}
