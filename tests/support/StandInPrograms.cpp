// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInPrograms.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void writeScript(const std::string& path, const std::string& body)
{
    QFile script(QString::fromStdString(path));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
    script.write(QByteArray::fromStdString("#!/bin/sh\n" + body));
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) << path;
}

// Single quotes keep every character but the single quote as it is.
std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

StandInPrograms::StandInPrograms(bool alone)
    : hadPath_(qEnvironmentVariableIsSet("PATH")),
      path_(qgetenv("PATH"))
{
    const QByteArray folder = QByteArray::fromStdString(dir_.path());
    qputenv("PATH", alone || path_.isEmpty() ? folder : folder + ":" + path_);
}

StandInPrograms::~StandInPrograms()
{
    // Keeps a PATH that was set but empty apart from one that was not set.
    if (hadPath_)
        qputenv("PATH", path_);
    else
        qunsetenv("PATH");
}

void StandInPrograms::addRunner(const std::string& name) const
{
    writeScript(dir_ / name, "exec \"$@\"\n");
}

void StandInPrograms::addRecorder(const std::string& name) const
{
    writeRecorder(dir_ / name, recordOf(name));
}

void StandInPrograms::addFailing(const std::string& name, int status) const
{
    writeScript(dir_ / name, "exit " + std::to_string(status) + "\n");
}

std::string StandInPrograms::recordOf(const std::string& name) const
{
    return dir_ / (name + ".started");
}

void PrintTo(const StartRecord& record, std::ostream* os)
{
    *os << "in " << record.folder << ", WINEPREFIX " << record.winePrefix.value_or("unset") << ", arguments:";
    for (const std::string& argument : record.arguments)
        *os << " [" << argument << "]";
}

void writeRecorder(const std::string& path, const std::string& record)
{
    // Shell built-ins only, since PATH may hold nothing but the stand-ins. The
    // closing "." line tells a whole record from one being written.
    writeScript(path, "{ pwd -P; if [ -n \"${WINEPREFIX:-}\" ]; then printf '=%s\\n' \"$WINEPREFIX\"; "
                      "else echo -; fi; for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done; "
                      "echo .; } >" +
                          shellQuoted(record) + "\n");
}

StartRecord waitForRecord(const std::string& record)
{
    QByteArray bytes;
    const bool whole = QTest::qWaitFor(
        [&] {
            QFile file(QString::fromStdString(record));
            bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return bytes.endsWith("\n.\n");
        },
        10000);
    EXPECT_TRUE(whole) << "nothing was started that records into " << record;
    if (!whole)
        return {};
    bytes.chop(3);
    QList<QByteArray> lines = bytes.split('\n');
    StartRecord started;
    started.folder = lines.takeFirst().toStdString();
    if (const QByteArray prefix = lines.takeFirst(); prefix.startsWith('='))
        started.winePrefix = prefix.mid(1).toStdString();
    for (const QByteArray& line : lines)
        started.arguments.push_back(line.toStdString());
    return started;
}
